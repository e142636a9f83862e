// The four Italian suit symbols. Each is designed in a box 20 units tall,
// centred on the origin, then scaled to the size asked for.
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

#include "artwork/ink.h"

namespace artwork {
namespace {

// Symbol coordinates run from about -10 at the top to 10 at the bottom, since y grows downwards.
// The gripOffset in SuitLook is a fraction of this height: 0.38 for swords is y 7.6, on the
// sword's grip.
constexpr qreal kDesignHeight = 20;

QBrush acrossGradient(qreal left, qreal right, const QColor& light, const QColor& dark) {
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

QBrush goldAcross(qreal left, qreal right) {
    return acrossGradient(left, right, colour::kGoldLight, colour::kGoldDark);
}

// Denari: a gold coin with a ring and a red boss; big coins get a beaded rim.
void drawCoin(QPainter& p, qreal ink, bool detailed) {
    // The highlight is centred up and left of the middle, so the light seems to fall from there.
    // Its radius of 15 exceeds the coin's 10 because the far edge lies further from that point.
    QRadialGradient shine(QPointF(-3.5, -3.5), 15);
    shine.setColorAt(0, colour::kGoldLight);
    shine.setColorAt(0.45, colour::kGold);
    shine.setColorAt(1, QColor(190, 128, 20));
    inked(p, ellipseAround({0, 0}, 10, 10), shine, QColor(105, 62, 8), ink);

    const QPen ring = inkPen(p, colour::kGoldDark, ink * 0.8);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 6.6, 6.6);

    // The details need a height of at least 24. Coins held by the court figures are 11 to 13 tall
    // and stay plain.
    if (detailed) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour::kGoldDark);
        for (int bead = 0; bead < 16; ++bead) {
            // Sixteen beads, 22.5 degrees apart, fill the band between the ring at 6.6 and the
            // edge at 10.
            const qreal angle = bead * M_PI / 8;
            p.drawEllipse(QPointF(8.3 * qCos(angle), 8.3 * qSin(angle)), 0.55, 0.55);
        }
        QPainterPath petals;
        for (int petal = 0; petal < 4; ++petal) {
            // The quarter turn of 45 degrees puts the petals on the diagonals. They reach from 2.4
            // to 4.8 off the centre, so the boss of radius 2.6, drawn last, covers their inner
            // ends.
            const qreal angle = petal * M_PI / 2 + M_PI / 4;
            petals.addEllipse(QPointF(3.6 * qCos(angle), 3.6 * qSin(angle)), 1.2, 1.2);
        }
        inked(p, petals, QColor(60, 140, 70), QColor(105, 62, 8), ink * 0.7);
    }
    inked(p, ellipseAround({0, 0}, 2.6, 2.6), QColor(190, 45, 35), QColor(105, 62, 8), ink);
}

// Spade: a straight steel sword, point up, with a blue hilt.
void drawSword(QPainter& p, qreal ink) {
    const QColor navy(25, 38, 75);
    QPainterPath blade;
    blade.moveTo(-1.4, 5);
    blade.lineTo(-1.4, -7);
    blade.lineTo(0, -10);
    blade.lineTo(1.4, -7);
    blade.lineTo(1.4, 5);
    blade.closeSubpath();
    inked(p, blade, acrossGradient(-1.4, 1.4, QColor(235, 242, 250), QColor(120, 140, 175)), navy,
          ink);

    const QPen fuller = inkPen(p, QColor(140, 155, 185), ink * 0.6);
    p.setPen(fuller);
    p.drawLine(QPointF(0, -6.5), QPointF(0, 4));

    QPainterPath guard;
    guard.addRoundedRect(QRectF(-4.6, 4.6, 9.2, 1.9), 0.9, 0.9);
    inked(p, guard, acrossGradient(-4.6, 4.6, QColor(90, 130, 210), QColor(35, 60, 140)), navy,
          ink);

    QPainterPath grip;
    grip.addRect(QRectF(-0.9, 6.5, 1.8, 2.3));
    inked(p, grip, QColor(45, 60, 110), navy, ink);
    inked(p, ellipseAround({0, 9.1}, 1.2, 1.0), QColor(120, 150, 215), navy, ink);
}

// Coppe: a red goblet on a gold stem and foot.
void drawCup(QPainter& p, qreal ink) {
    // Painted from the foot up, so each joint is hidden by the next part: the stem overlaps the
    // top of the foot, the bowl covers the top of the stem, and the gold rim covers the bowl's
    // flat upper edge.
    const QColor maroon(90, 20, 12);
    QPainterPath foot;
    foot.moveTo(-1.1, 5.8);
    foot.lineTo(1.1, 5.8);
    foot.quadTo(1.6, 8.0, 4.8, 8.6);
    foot.quadTo(5.3, 9.7, 0, 9.8);
    foot.quadTo(-5.3, 9.7, -4.8, 8.6);
    foot.quadTo(-1.6, 8.0, -1.1, 5.8);
    foot.closeSubpath();
    inked(p, foot, goldAcross(-5, 5), maroon, ink);

    QPainterPath stem;
    stem.addRect(QRectF(-1.0, -0.5, 2.0, 6.5));
    inked(p, stem, goldAcross(-1, 1), maroon, ink);
    inked(p, ellipseAround({0, 2.6}, 2.1, 1.2), goldAcross(-2, 2), maroon, ink);

    QPainterPath bowl;
    bowl.moveTo(-6.6, -8);
    bowl.cubicTo(-6.6, -1.5, -3.2, 0.3, 0, 0.3);
    bowl.cubicTo(3.2, 0.3, 6.6, -1.5, 6.6, -8);
    bowl.closeSubpath();
    inked(p, bowl, acrossGradient(-6.6, 6.6, QColor(235, 85, 75), QColor(140, 15, 22)), maroon,
          ink);
    inked(p, ellipseAround({0, -8}, 6.6, 1.6), goldAcross(-6.6, 6.6), maroon, ink);
}

QPainterPath leafShape(QPointF base, qreal degrees, qreal length) {
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // The leaf lies along the x axis with its base at the origin. Each side bulges by half its
    // control offset, 0.21 of the length, or about 1.2 for a length of 5.5.
    leaf.quadTo(length * 0.5, -length * 0.42, length, 0);
    leaf.quadTo(length * 0.5, length * 0.42, 0, 0);
    QTransform place;
    // Qt applies the later call first, so the leaf turns about its base and is then moved to
    // `base`. With y pointing down, negative angles point upwards: -65 leans right and -130 leans
    // left.
    place.translate(base.x(), base.y());
    place.rotate(degrees);
    return place.map(leaf);
}

// Bastoni: a knobbly wooden club with cut branch stubs sprouting leaves.
void drawBaton(QPainter& p, qreal ink) {
    const QColor bark(60, 34, 10);
    const QBrush wood = acrossGradient(-2.6, 2.6, QColor(200, 140, 75), QColor(115, 68, 28));

    // Both stubs share one path and are inked together. The leaves spring from their cut ends, so
    // their bases must follow any change here. The club comes afterwards, which keeps its outline
    // unbroken across the joints.
    QPainterPath stubs;
    stubs.moveTo(1.8, -2.0);
    stubs.lineTo(3.9, -4.6);
    stubs.lineTo(4.8, -3.7);
    stubs.lineTo(2.1, -0.6);
    stubs.closeSubpath();
    stubs.moveTo(-1.5, 3.6);
    stubs.lineTo(-3.4, 1.7);
    stubs.lineTo(-4.2, 2.6);
    stubs.lineTo(-1.6, 5.2);
    stubs.closeSubpath();
    inked(p, stubs, wood, bark, ink);

    const QColor leafGreen(75, 165, 60);
    const QColor leafInk(25, 80, 25);
    inked(p, leafShape({4.4, -4.2}, -65, 5.5), leafGreen, leafInk, ink * 0.8);
    inked(p, leafShape({-3.9, 2.0}, -130, 4.5), leafGreen, leafInk, ink * 0.8);

    QPainterPath club;
    club.moveTo(-1.1, 10);
    club.lineTo(1.1, 10);
    club.cubicTo(1.6, 2, 2.6, -4, 2.6, -7.5);
    club.quadTo(2.6, -10, 0, -10);
    club.quadTo(-2.6, -10, -2.6, -7.5);
    club.cubicTo(-2.6, -4, -1.6, 2, -1.1, 10);
    club.closeSubpath();
    inked(p, club, wood, bark, ink);

    const QPen grain = inkPen(p, QColor(110, 65, 25), ink * 0.6);
    p.setPen(grain);
    p.setBrush(QColor(215, 170, 110));
    p.drawEllipse(QPointF(0.6, -6.5), 0.8, 1.1);
    p.drawEllipse(QPointF(-0.4, 6.0), 0.5, 0.8);
}

}  // namespace

void drawSuit(QPainter& p, Suit suit, QPointF centre, qreal height) {
    const qreal scale = height / kDesignHeight;
    // This width is in the caller's pixels, because inkPen undoes the scaling below. A height of
    // 13 gives 0.52, raised to 0.6; 24 gives 0.96; 34 gives 1.36, cut to 1.1.
    const qreal ink = std::clamp(scale * 0.8, 0.6, 1.1);
    p.save();
    // The move comes before the scaling, so `centre` is read in the caller's units and not in
    // design units.
    p.translate(centre);
    p.scale(scale, scale);
    // In the order of Suit: coins, swords, cups, batons.
    using DrawSymbol = void (*)(QPainter&, qreal ink, qreal height);
    static const DrawSymbol draw[] = {
        [](QPainter& q, qreal width, qreal h) { drawCoin(q, width, h >= 24); },
        [](QPainter& q, qreal width, qreal) { drawSword(q, width); },
        [](QPainter& q, qreal width, qreal) { drawCup(q, width); },
        [](QPainter& q, qreal width, qreal) { drawBaton(q, width); },
    };
    draw[static_cast<int>(suit)](p, ink, height);
    // Brings back the caller's transform, pen and brush, so symbols can be drawn one after another
    // without their scales adding up.
    p.restore();
}

}  // namespace artwork
