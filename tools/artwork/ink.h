// Shared palette and drawing helpers, so every picture has the same inked style.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace artwork {

enum class Suit { Coins, Swords, Cups, Batons };

// Colours that say which suit a card belongs to.
struct SuitColours {
    QColor mark;      // corner index and outlines of small details
    QColor clothing;  // main colour of the court figure's garment
    QColor trim;      // second garment colour: hose, hems, cloths
    QColor halo;      // soft tint behind an ace
};

// What sets one suit apart besides the shape of its symbol.
struct SuitLook {
    SuitColours colours;
    qreal weight;      // how much taller than a coin its symbol is drawn, to look as heavy
    bool isLong;       // a sword or a baton: a hand holds it at a height of its own
    qreal gripOffset;  // where a hand grips the symbol, as a fraction of its height below
                       // its centre
};

const SuitLook& suitLook(Suit suit);

// The colours of `suit`.
inline const SuitColours& suitColours(Suit suit) { return suitLook(suit).colours; }

namespace colour {
inline const QColor kInk(45, 32, 25);
inline const QColor kCardEdge(70, 60, 50);
inline const QColor kCardFace(252, 249, 238);
inline const QColor kSkin(243, 208, 172);
inline const QColor kGold(236, 188, 52);
inline const QColor kGoldDark(160, 105, 20);
inline const QColor kGoldLight(255, 230, 130);
}  // namespace colour

// A transparent-or-`fill` image of `logicalSize` pixels at `density` device pixels each:
// a painter on it draws in logical pixels.
QImage canvas(QSize logicalSize, qreal density, QImage::Format format, const QColor& fill);

// A pen `width` logical pixels wide whatever the painter's scale, so that a line keeps its
// weight on a dense screen and on a small symbol.
QPen inkPen(const QPainter& p, const QColor& colour, qreal width);

// Fills a shape and traces it with a thin dark line of `width` logical pixels.
void inked(QPainter& p, const QPainterPath& shape, const QBrush& fill,
           const QColor& ink = colour::kInk, qreal width = 0.8);

// A linear gradient from `light` at the top of `shape` to `dark` at its bottom.
QBrush shaded(const QPainterPath& shape, const QColor& light, const QColor& dark);

QPainterPath ellipseAround(QPointF centre, qreal rx, qreal ry);

// Draws one suit symbol centred on `centre`, `height` pixels tall.
void drawSuit(QPainter& p, Suit suit, QPointF centre, qreal height);

}  // namespace artwork
