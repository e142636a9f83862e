// Assembles a whole card: outline, corner indices and the picture in the middle.
#include <QFont>
#include <QPen>
#include <QVector>

#include "artwork/artwork.h"
#include "artwork/card_parts.h"

namespace artwork {
namespace {

constexpr int kCourtFirstRank = 7;

// Long symbols are drawn taller so that every suit looks about as heavy.
qreal suitHeight(Suit suit, qreal base) { return base * suitLook(suit).weight; }

// Italian cards are numbered 1 to 10, the Fante, Cavallo and Re being 8, 9 and 10.
QString indexLabel(int rank) { return QString::number(rank + 1); }

// Rank over a small suit symbol, in the top-left corner; called a second time
// with the card turned half round for the bottom-right corner.
void drawCornerIndex(QPainter& p, Suit suit, int rank) {
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(10);
    font.setBold(true);
    const QString label = indexLabel(rank);
    // Two digits are drawn tighter so that "10" keeps clear of the edge.
    font.setLetterSpacing(QFont::AbsoluteSpacing, label.size() > 1 ? -1.0 : 0.0);
    p.setFont(font);
    p.setPen(suitColours(suit).mark);
    p.drawText(QRectF(0.5, 1.5, 13, 11), Qt::AlignCenter, label);
    drawSuit(p, suit, QPointF(6.5, 18), suitHeight(suit, 7.5));
}

// Pip centres on a 57 x 103 card for the cards 2 to 7 (ranks 1 to 6).
QVector<QPointF> pipCentres(int rank) {
    const qreal left = 20, middle = 28.5, right = 37;
    const qreal wideLeft = 14.5, wideRight = 42.5;  // the middle row may use the full width
    const qreal top = 20, centre = 51.5, bottom = 83;
    switch (rank) {
        case 1:
            return {{middle, 27}, {middle, 76}};
        case 2:
            return {{middle, top}, {middle, centre}, {middle, bottom}};
        case 3:
            return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
        case 4:
            return {{left, top}, {right, top}, {middle, centre}, {left, bottom}, {right, bottom}};
        case 5:
            return {{left, top},     {right, top},   {left, centre},
                    {right, centre}, {left, bottom}, {right, bottom}};
        case 6:
            return {{left, top},         {right, top},   {wideLeft, centre}, {middle, centre},
                    {wideRight, centre}, {left, bottom}, {right, bottom}};
    }
    return {};
}

// The ace: one large symbol on a soft oval, the coin crowned with rays.
void drawAce(QPainter& p, Suit suit) {
    const QPointF centre(28.5, 51.5);
    const SuitColours colours = suitColours(suit);
    QColor ring = colours.mark;
    ring.setAlpha(120);
    inked(p, ellipseAround(centre, 21, 38), colours.halo, ring, 0.8);

    if (suit == Suit::Coins) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour::kGold);
        for (int ray = 0; ray < 16; ++ray) {
            p.save();
            p.translate(centre);
            p.rotate(ray * 22.5);
            const qreal length = ray % 2 == 0 ? 23 : 20.5;
            p.drawPolygon(QPolygonF({{-1.8, -16}, {0, -length}, {1.8, -16}}));
            p.restore();
        }
    }
    drawSuit(p, suit, centre, suitHeight(suit, 32) * (suit == Suit::Coins ? 1.0 : 1.08));
}

void drawFront(QPainter& p, int id) {
    const Suit suit = static_cast<Suit>(id / 10);
    const int rank = id % 10;
    if (rank == 0) {
        drawAce(p, suit);
    } else if (rank < kCourtFirstRank) {
        for (const QPointF& centre : pipCentres(rank)) {
            drawSuit(p, suit, centre, suitHeight(suit, 13));
        }
    } else {
        drawCourtFigure(p, suit, rank);
    }
    drawCornerIndex(p, suit, rank);
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    drawCornerIndex(p, suit, rank);
}

}  // namespace

QImage drawCard(int id, int density) {
    CardCanvas canvas = blankCard(colour::kCardFace, density);
    QPainter p(&canvas.image);
    clipToFace(p, canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (id == kCardBackId) {
        drawBackPattern(p);
    } else {
        drawFront(p, id);
    }
    return canvas.image;
}

}  // namespace artwork
