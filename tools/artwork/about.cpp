// Pictures for the About box: the product (three fanned cards) and the logo of
// its maker, Kelbo.
#include <QFont>
#include <QLinearGradient>

#include "artwork/artwork.h"
#include "artwork/ink.h"

namespace artwork {

// Each of the two functions fills a fresh canvas in logical coordinates, so the same numbers serve
// every density, and returns it without touching shared state. The product picture keeps a
// transparent ground, while the logo stands on opaque white. Later shapes cover earlier ones, so
// the drawing order decides what stays visible.
QImage drawProductPicture(int density) {
    QImage image =
        canvas(QSize(32, 32), density, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    struct FannedCard {
        qreal degrees;
        Suit suit;
        qreal symbolHeight;
        qreal symbolX;  // cards behind show their symbol on their uncovered side
    };
    // Painted from left to right, so the coins card ends on top and can carry its symbol in the
    // centre.
    const FannedCard fan[] = {
        {-24, Suit::Cups, 8, -2.5}, {0, Suit::Swords, 13, -2.5}, {24, Suit::Coins, 8.5, 0}};
    for (const FannedCard& card : fan) {
        p.save();
        // The pivot sits just below the card's bottom edge, so turning spreads the tops and keeps
        // the feet together. Unturned, the outline runs from y = 29.5 - 21.5 = 8 to 29. The save
        // and restore stop one card's turn from adding to the next.
        p.translate(16, 29.5);
        p.rotate(card.degrees);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(-7, -21.5, 14, 21), 2, 2);
        inked(p, outline, colour::kCardFace, colour::kCardEdge, 0.9);
        drawSuit(p, card.suit, QPointF(card.symbolX, -13), card.symbolHeight);
        p.restore();
    }
    return image;
}

QImage drawMakerLogo(int density) {
    QImage image = canvas(QSize(50, 51), density, QImage::Format_RGB32, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(1.5, 1.5, 47, 48), 9, 9);
    QLinearGradient sea(0, 0, 0, 51);
    sea.setColorAt(0, QColor(30, 95, 150));
    sea.setColorAt(1, QColor(12, 45, 90));
    inked(p, tile, sea, QColor(8, 30, 60), 1.0);

    // The K: an upright stem and two arms that meet it at a point.
    QPainterPath monogram;
    monogram.addRect(QRectF(13, 8, 6.5, 27));
    QPainterPath arms;
    arms.moveTo(19.5, 23);
    arms.lineTo(31, 8);
    arms.lineTo(38.5, 8);
    arms.lineTo(25.5, 21);
    arms.lineTo(38.5, 35);
    arms.lineTo(31, 35);
    arms.lineTo(19.5, 21.5);
    arms.closeSubpath();
    // The arms touch the stem along x = 19.5; uniting the paths gives one outline, with no rim
    // drawn across the joint.
    monogram = monogram.united(arms);
    QLinearGradient gilt(0, 8, 0, 35);
    gilt.setColorAt(0, colour::kGoldLight);
    gilt.setColorAt(1, colour::kGold);
    inked(p, monogram, gilt, QColor(90, 55, 10), 0.9);

    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(9);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(font);
    p.setPen(QColor(240, 236, 225));
    // The box starts at y = 36, just under the monogram's foot at 35, and spans the tile's width.
    p.drawText(QRectF(1.5, 36, 47, 11), Qt::AlignCenter, "KELBO");
    return image;
}

}  // namespace artwork
