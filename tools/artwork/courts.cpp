// The court figures, drawn in card pixels: the Fante stands, the Cavallo rides
// a horse and the Re wears a gold crown. Each holds the symbol of his suit in
// his right hand, on the right of the card, clear of the corner indices.
#include <QPen>
#include <initializer_list>

#include "artwork/card_parts.h"

namespace artwork {
namespace {

const QColor kHair(105, 62, 30);
const QColor kBoot(70, 45, 30);
const QColor kSteel(185, 195, 210);

// addPolygon leaves the outline open, so the subpath is closed to make the ink run along the last
// edge too, from the final corner back to the first.
QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

QPainterPath rectangle(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// The gradient spans the bounding box of `shape`, so the lightest tone sits at the top of the
// garment and the darkest at its bottom hem.
QBrush garmentShaded(const QPainterPath& shape, const QColor& base) {
    return shaded(shape, base.lighter(125), base.darker(120));
}

// Replaces the painter's pen and brush and leaves them so; the next shape has to set its own, as
// `inked` does.
void dot(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// Hair, then the face slightly lower so the hair frames it, then two eyes.
void drawHead(QPainter& p, QPointF face, qreal radius) {
    // The hair reaches 1.8 above the face but ends 0.2 short of the chin. For radius 4.8 it runs
    // from 6.6 above the face centre to 4.6 below it, while the face ends 4.8 below. The face must
    // come second to cover its middle.
    inked(p, ellipseAround(face - QPointF(0, 1), radius + 1, radius + 0.8), kHair);
    inked(p, ellipseAround(face, radius, radius), colour::kSkin);
    dot(p, face + QPointF(-1.7, -0.2), 0.55, colour::kInk);
    dot(p, face + QPointF(1.7, -0.2), 0.55, colour::kInk);
}

void drawHand(QPainter& p, QPointF centre) {
    inked(p, ellipseAround(centre, 1.8, 1.8), colour::kSkin);
}

// The suit symbol gripped by a hand at `hand`, the hand drawn over its grip.
void drawHeld(QPainter& p, Suit suit, QPointF hand, qreal height) {
    // gripOffset tells how far the grip lies below the symbol's centre, so the centre goes that
    // far above the hand. A sword 34 tall held at y 46.5 is centred at 46.5 - 0.38 * 34 = 33.58.
    drawSuit(p, suit, hand - QPointF(0, suitLook(suit).gripOffset * height), height);
    drawHand(p, hand);
}

// Symbol heights that look alike in a hand: long symbols are much taller.
qreal heldHeight(Suit suit, qreal roundHeight, qreal longHeight) {
    // Long symbols ignore their weight and take longHeight as it is; round ones are scaled by
    // weight. With 12 and 34, coins give 12, cups 12 * 1.15 = 13.8, swords and batons 34.
    const SuitLook& look = suitLook(suit);
    return look.isLong ? longHeight : roundHeight * look.weight;
}

// A figure's pair of boots: their centres, and the half width and half height of each.
struct Boots {
    QPointF left;
    QPointF right;
    qreal rx;
    qreal ry;
};

// These are drawn after the hose, which ends at y 86. The boots span 85.2 to 88.8 and so cover its
// lower edge.
const Boots kJackBoots{{23.4, 87}, {31.4, 87}, 3.5, 1.8};
// These are drawn before the robe, which reaches down to y 94, so just the lower part of each
// boot, down to 96.1, shows beneath it.
const Boots kKingBoots{{24, 94.5}, {33, 94.5}, 3.2, 1.6};

void drawBoots(QPainter& p, const Boots& boots) {
    for (QPointF centre : {boots.left, boots.right}) {
        inked(p, ellipseAround(centre, boots.rx, boots.ry), kBoot);
    }
}

// One step of a garment's outline: a line to `to`, or with `curved` a curve to `to` bent
// towards `control`.
struct Step {
    QPointF to;
    QPointF control = {};
    // A separate flag is needed because an unset control is (0, 0), which is also a valid point.
    // In a step list, `{{38, 60}}` sets `to` alone and so makes a straight line.
    bool curved = false;
};

// Takes the control point before the end point, the order quadTo uses, although Step stores them
// the other way round.
Step curve(QPointF control, QPointF to) { return {to, control, true}; }

// The closed outline from `start` through `steps`.
QPainterPath garment(QPointF start, std::initializer_list<Step> steps) {
    QPainterPath path;
    path.moveTo(start);
    for (const Step& step : steps) {
        if (step.curved) {
            path.quadTo(step.control, step.to);
        } else {
            path.lineTo(step.to);
        }
    }
    // Draws the last straight edge when the steps stop short of `start`, as the king's cape does;
    // a list that already returns to `start` gains nothing visible.
    path.closeSubpath();
    return path;
}

// Paints from back to front, each part hiding the raw edge of the one before: the hose starts at y
// 58, two pixels above the tunic's hem, so no gap shows between them. Moving a part means checking
// its neighbours' overlap.
void drawJack(QPainter& p, Suit suit) {
    const SuitColours c = suitColours(suit);
    inked(p, rectangle(21.5, 58, 4.5, 28), c.trim);
    inked(p, rectangle(28.5, 58, 4.5, 28), c.trim);
    drawBoots(p, kJackBoots);

    const QPainterPath tunic = garment({22, 30.5}, {{{33.5, 30.5}},
                                                    curve({36.5, 31}, {36.5, 35}),
                                                    {{38, 60}},
                                                    {{17, 60}},
                                                    {{18.5, 35}},
                                                    curve({18.5, 31}, {22, 30.5})});
    inked(p, tunic, garmentShaded(tunic, c.clothing));
    // The upper corners lie on the tunic's slanting sides. The right side runs from x 36.5 at y 35
    // to 38 at y 60, which gives 36.5 + 1.5 * 21.5 / 25 = 37.8 at y 56.5. A change to the tunic's
    // outline must be carried over here.
    inked(p, polygon({{17.2, 56.5}, {37.8, 56.5}, {38, 60}, {17, 60}}), c.trim);
    inked(p, rectangle(18.2, 44.5, 19, 2.4), QColor(95, 58, 25));
    inked(p, rectangle(26.5, 44.2, 2.4, 3), colour::kGold);

    inked(p, polygon({{18.6, 32}, {22, 33.5}, {18.5, 50}, {15.2, 49.2}}), c.clothing);
    drawHand(p, {16.8, 51});
    // The neck is a plain block whose ends are hidden afterwards, the lower by the collar and the
    // upper by the face.
    inked(p, rectangle(26, 26.5, 3, 4.5), colour::kSkin);
    inked(p, ellipseAround({27.5, 31}, 4.2, 1.5), c.trim);
    drawHead(p, {27.5, 23.5}, 4.8);

    // The feather goes on before the cap, whose ellipse covers the quill end near (31, 19). Both
    // follow the head, so the cap also hides the top of the hair.
    QPainterPath feather;
    feather.moveTo(31, 18.5);
    feather.quadTo(35, 17, 38.5, 10);
    feather.quadTo(36.5, 16.5, 31.5, 20);
    feather.closeSubpath();
    inked(p, feather, c.trim);
    inked(p, ellipseAround({26.8, 18.6}, 6.6, 2.6), garmentShaded(tunic, c.clothing));

    inked(p, polygon({{33.5, 32}, {36.5, 32.5}, {42.5, 45}, {39.5, 46.5}}), c.clothing);
    drawHeld(p, suit, {41.3, 46.5}, heldHeight(suit, 12, 34));
}

void drawHorse(QPainter& p, const QColor& saddleCloth, const QColor& saddleTrim) {
    const QColor coat(200, 140, 85);
    const QColor mane(85, 48, 25);

    QPainterPath tail;
    tail.moveTo(41.5, 59.5);
    tail.cubicTo(48, 59.5, 49, 69, 46.5, 79);
    tail.lineTo(44, 77.5);
    tail.cubicTo(45.5, 70, 44.5, 65, 40.5, 63);
    tail.closeSubpath();
    inked(p, tail, mane);

    QPainterPath head;
    head.moveTo(10, 40.5);
    head.quadTo(15, 41, 16.2, 46);
    head.lineTo(8.5, 56.5);
    head.quadTo(4, 57.5, 3, 54);
    head.lineTo(7.8, 43);
    head.closeSubpath();

    // The body, neck, head, ear and legs are merged into one path before inking. The outline then
    // follows the whole silhouette with no seams at the joints, and one gradient runs from the ear
    // to the feet. A new part must overlap the others, or it stays a separate island.
    QPainterPath horse = ellipseAround({28, 63.5}, 14.5, 7.5);
    horse = horse.united(polygon({{14.5, 62}, {9, 47}, {15.5, 43}, {24.5, 57.5}}));
    horse = horse.united(head);
    horse = horse.united(polygon({{11, 41.5}, {12.3, 36.5}, {14.2, 41.5}}));
    horse = horse.united(polygon({{15, 66}, {19, 68}, {18.3, 88}, {15.6, 88}}));
    horse = horse.united(polygon({{20.5, 68}, {24, 68}, {23.3, 88}, {20.8, 88}}));
    horse = horse.united(polygon({{33.5, 68}, {37.5, 68}, {37.2, 88}, {34.6, 88}}));
    horse = horse.united(polygon({{38.5, 67}, {42.5, 64}, {42.2, 88}, {39.6, 88}}));
    inked(p, horse, shaded(horse, coat.lighter(115), coat.darker(125)));

    inked(p, polygon({{10.5, 41.5}, {15.5, 43}, {24.5, 57.3}, {21, 58.5}, {14, 46}}), mane);
    // Each x matches the foot of one leg above, starting 0.1 or 0.2 to its left. The hooves begin
    // at y 87.5 and overlap the legs, which end at 88, so a leg and its hoof have to move
    // together.
    for (qreal x : {15.4, 20.6, 34.5, 39.5}) {
        inked(p, rectangle(x, 87.5, 3, 2.5), mane.darker(130));
    }
    dot(p, {10.6, 45.5}, 0.7, colour::kInk);

    QPainterPath cloth;
    cloth.moveTo(20, 56);
    cloth.lineTo(37.5, 56);
    cloth.lineTo(39.5, 71);
    // Six scallops, from right to left: x goes from 39.5 down to 22 and the last curve ends at
    // 18.5. The control point at y 74 pulls each one down to 72.5 in the middle. Steps of 3.5 are
    // exact in binary, so rounding cannot add a seventh.
    for (qreal x = 39.5; x > 18.5; x -= 3.5) {
        cloth.quadTo(x - 1.75, 74, x - 3.5, 71);
    }
    cloth.closeSubpath();
    inked(p, cloth, garmentShaded(cloth, saddleCloth));
    const QPen hem = inkPen(p, saddleTrim, 1.2);
    p.setPen(hem);
    p.drawLine(QPointF(20.5, 58), QPointF(37.3, 58));

    const QPen reins = inkPen(p, QColor(60, 35, 20), 0.7);
    p.setPen(reins);
    // The right end lies under the rider's hand, which drawKnight later paints at (22.8, 51.2);
    // moving one means moving the other.
    p.drawLine(QPointF(6, 52.5), QPointF(22.5, 50.5));
}

void drawKnight(QPainter& p, Suit suit) {
    const SuitColours c = suitColours(suit);
    // The horse comes first so that the rider sits over it. The saddle cloth is a darker shade of
    // the rider's own colour, which keeps his garment distinct from it.
    drawHorse(p, c.clothing.darker(115), c.trim);

    const QPainterPath torso = garment(
        {24.5, 40},
        {{{32.5, 40}}, curve({34, 48}, {33.5, 56}), {{23.5, 56}}, curve({23, 48}, {24.5, 40})});
    inked(p, torso, garmentShaded(torso, c.clothing));

    inked(p, polygon({{25, 54}, {31, 55}, {27, 64}, {27.3, 72}, {24.3, 72}, {23, 63}}), c.trim);
    inked(p, polygon({{23.8, 70.5}, {27.6, 70.5}, {27.6, 75}, {21, 75}, {21, 73.2}}), kBoot);
    inked(p, polygon({{24.5, 41}, {27, 42.5}, {24.2, 51.5}, {21.8, 50.5}}), c.clothing);
    drawHand(p, {22.8, 51.2});

    drawHead(p, {28.5, 35.2}, 4.2);
    QPainterPath helmet;
    helmet.moveTo(23.5, 33);
    helmet.quadTo(23.5, 26.5, 28.5, 26.5);
    helmet.quadTo(33.5, 26.5, 33.5, 33);
    helmet.closeSubpath();
    // The plume is inked before the helmet, which covers its root. The helmet in turn hides the
    // top of the hair and stops at y 33, above the eyes at y 35.
    QPainterPath plume;
    plume.moveTo(28, 27);
    plume.quadTo(24, 20, 19, 22.5);
    plume.quadTo(23.5, 23.5, 26.5, 28);
    plume.closeSubpath();
    inked(p, plume, c.trim);
    inked(p, helmet, shaded(helmet, kSteel.lighter(115), kSteel.darker(130)));

    inked(p, polygon({{31, 41.5}, {33.3, 40}, {40.8, 33}, {39, 31.2}}), c.clothing);
    // The raised hand at y 32.3 calls for a shorter symbol than the jack's: a sword 28 tall has
    // its point near y 7.7, while one 34 tall would reach up to about 2.4.
    drawHeld(p, suit, {40, 32.3}, heldHeight(suit, 11, 28));
}

void drawKing(QPainter& p, Suit suit) {
    const SuitColours c = suitColours(suit);
    drawBoots(p, kKingBoots);

    const QPainterPath robe = garment(
        {20, 36}, {{{37, 36}}, curve({41, 60}, {44, 94}), {{13, 94}}, curve({16, 60}, {20, 36})});
    inked(p, robe, garmentShaded(robe, c.clothing));
    // The panel runs down to y 93.5, and the trim band painted next, from y 90, covers its lower
    // end.
    inked(p, polygon({{27, 40}, {30, 40}, {31, 93.5}, {26, 93.5}}), colour::kGold,
          colour::kGoldDark, 0.6);
    inked(p, polygon({{13.5, 90}, {43.6, 90}, {44, 94}, {13, 94}}), c.trim);

    const QColor ermine(248, 246, 240);
    const QPainterPath cape =
        garment({18, 36}, {curve({28.5, 32.5}, {39, 36}), {{40, 41}}, curve({28.5, 48}, {17, 41})});
    inked(p, cape, ermine);
    for (QPointF spot : {QPointF(21, 39), QPointF(25, 42), QPointF(32, 42), QPointF(36, 39)}) {
        dot(p, spot, 0.6, colour::kInk);
    }

    // The staff precedes the sleeve and hand, so the hand at (16.8, 55.5) closes over it. The knob
    // covers its top end.
    inked(p, rectangle(15.3, 37, 1.6, 36), colour::kGold, colour::kGoldDark, 0.6);
    inked(p, ellipseAround({16.1, 35.5}, 2, 2), colour::kGold, colour::kGoldDark);
    inked(p, polygon({{18.5, 39}, {21.5, 40}, {18.8, 55.5}, {15.8, 54.5}}), c.clothing);
    drawHand(p, {16.8, 55.5});

    drawHead(p, {28.5, 28}, 4.8);
    // The upper edge sags to y 30.65 in the middle, below the eyes at y 27.8. The tip at y 38.5
    // hangs over the cape, so the beard must be drawn after both the cape and the head.
    QPainterPath beard;
    beard.moveTo(23.8, 28.5);
    beard.quadTo(24, 36.5, 28.5, 38.5);
    beard.quadTo(33, 36.5, 33.2, 28.5);
    beard.quadTo(28.5, 32.8, 23.8, 28.5);
    beard.closeSubpath();
    inked(p, beard, QColor(215, 205, 190));

    QPainterPath crown = polygon({{22.5, 23.5},
                                  {22, 14.8},
                                  {25.3, 18.8},
                                  {28.5, 12.5},
                                  {31.7, 18.8},
                                  {35, 14.8},
                                  {34.5, 23.5}});
    inked(p, crown, shaded(crown, colour::kGoldLight, colour::kGoldDark), QColor(105, 62, 8));
    // Each ball sits 0.6 or 0.7 above a spike of the crown, and its radius of 1.1 makes it cover
    // the point.
    for (QPointF tip : {QPointF(22, 14.2), QPointF(28.5, 11.8), QPointF(35, 14.2)}) {
        inked(p, ellipseAround(tip, 1.1, 1.1), colour::kGold, QColor(105, 62, 8), 0.6);
    }
    for (qreal x : {25.0, 28.5, 32.0}) {
        dot(p, {x, 21.2}, 0.95, QColor(200, 30, 40));
    }

    inked(p, polygon({{35.5, 37.5}, {38.5, 37}, {42.8, 52.5}, {39.8, 53.5}}), c.clothing);
    drawHeld(p, suit, {41.3, 53.8}, heldHeight(suit, 13, 34));
}

}  // namespace

// A rank other than 7, 8 or 9 draws nothing. The figures use fixed card coordinates, so the
// painter must already be in card pixels, and its pen and brush are left changed.
void drawCourtFigure(QPainter& p, Suit suit, int rank) {
    switch (rank) {
        case 7:
            drawJack(p, suit);
            break;
        case 8:
            drawKnight(p, suit);
            break;
        case 9:
            drawKing(p, suit);
            break;
    }
}

}  // namespace artwork
