// The window icon: a playing card lying before a green cloth with a gold fringe.
#include <QLinearGradient>
#include <QPen>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "artwork/artwork.h"
#include "artwork/ink.h"

namespace artwork {
namespace {

const QColor kClothLight(70, 170, 80);
const QColor kClothDark(25, 110, 45);
const QColor kClothInk(10, 60, 25);
const QColor kFringe(222, 170, 45);

// At 16 pixels smooth edges turn to mush, so every pixel is placed by hand.
QImage drawTinyIcon() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(1, 0, 13, 10, kClothInk);
    for (int x = 2; x < 13; ++x) {
        p.fillRect(x, 1, 1, 8, (x / 2) % 2 == 0 ? kClothLight : kClothDark);
    }
    for (int x = 1; x < 14; x += 2) {
        p.fillRect(x, 10, 1, 2, kFringe);
    }
    p.fillRect(7, 4, 9, 12, colour::kCardEdge);
    p.fillRect(8, 5, 7, 10, colour::kCardFace);
    p.fillRect(10, 8, 3, 4, colour::kGold);
    p.fillRect(9, 9, 5, 2, colour::kGold);
    p.fillRect(11, 9, 1, 2, QColor(190, 45, 35));
    return image;
}

constexpr qreal kClothLeft = 3, kClothRight = 41, kClothTop = 3, kHem = 30;
constexpr qreal kScallopWidth = 9.5, kScallopDepth = 4;

// Height of the scalloped hem at `x`; each scallop is a quadratic curve.
qreal hemAt(qreal x) {
    const qreal t = std::fmod(kClothRight - x, kScallopWidth) / kScallopWidth;
    return kHem + 2 * kScallopDepth * t * (1 - t);
}

QPainterPath clothShape() {
    QPainterPath cloth;
    cloth.moveTo(kClothLeft, kClothTop);
    cloth.lineTo(kClothRight, kClothTop);
    cloth.lineTo(kClothRight, kHem);
    for (qreal x = kClothRight; x > kClothLeft + 1; x -= kScallopWidth) {
        cloth.quadTo(x - kScallopWidth / 2, kHem + kScallopDepth, x - kScallopWidth, kHem);
    }
    cloth.closeSubpath();
    return cloth;
}

// Designed on a 48-pixel grid and scaled to `logicalSize`. `devicePixel`, one pixel of
// the output in design units, keeps the tassels on whole pixel columns.
void paintLargeIcon(QPainter& p, qreal logicalSize, qreal devicePixel) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(logicalSize / 48.0, logicalSize / 48.0);

    // One tassel on every other pixel column, centred on the column so that it
    // stays crisp at any size; they start under the hem, which covers their tops.
    p.setPen(QPen(kFringe, devicePixel));
    for (int column = 0; (column + 0.5) * devicePixel < kClothRight; column += 2) {
        const qreal x = (column + 0.5) * devicePixel;
        if (x > kClothLeft) p.drawLine(QPointF(x, kHem - 1), QPointF(x, hemAt(x) + 6));
    }

    const QPainterPath cloth = clothShape();
    QLinearGradient folds(kClothLeft, 0, kClothRight, 0);
    for (int stop = 0; stop <= 8; ++stop) {
        folds.setColorAt(stop / 8.0, stop % 2 == 0 ? kClothLight : kClothDark);
    }
    inked(p, cloth, folds, kClothInk, 1.0 * logicalSize / 48);

    p.translate(33, 30);
    p.rotate(10);
    QPainterPath card;
    card.addRoundedRect(QRectF(-10, -14, 20, 28), 2.5, 2.5);
    p.fillPath(card.translated(1.5, 1.5), QColor(0, 0, 0, 70));
    inked(p, card, colour::kCardFace, colour::kCardEdge, 1.0);
    drawSuit(p, Suit::Coins, QPointF(0, 0), 13);
}

// Up to 48 pixels the lines stay one pixel wide; above, the icon is the 48-pixel design
// at a higher density, so its lines grow with it.
QImage drawLargeIcon(int size) {
    const qreal density = std::max(1.0, size / 48.0);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintLargeIcon(p, size / density, 48.0 / size);
    return image;
}

}  // namespace

QImage drawAppIcon(int size) { return size <= 16 ? drawTinyIcon() : drawLargeIcon(size); }

bool writeAppIconSvg(const QString& file) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(48, 48));
    svg.setViewBox(QRect(0, 0, 48, 48));
    svg.setTitle(QStringLiteral("Veltano Ombrizo"));
    svg.setDescription(QStringLiteral("A playing card before a green cloth with a gold fringe"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    paintLargeIcon(p, 48, 1);
    return p.end();
}

}  // namespace artwork
