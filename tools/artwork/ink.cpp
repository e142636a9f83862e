/*
 * Supplies the suits' looks and the pens, fills and image buffers that the drawing code shares.
 * Shapes pass through `inked`, which takes its outline from `inkPen`, so line weight is settled in
 * one place for both raster and SVG output. Fills come from the caller, often made by `shaded`
 * from the same path.
 */
#include "artwork/ink.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPen>
#include <cmath>

namespace artwork {

// The table is static, so the returned reference stays valid after the call.
const SuitLook& suitLook(Suit suit) {
    // In the order of Suit: coins, swords, cups, batons.
    static const SuitLook looks[] = {
        {{QColor(150, 95, 0), QColor(200, 115, 30), QColor(150, 45, 40), QColor(250, 236, 190)},
         1.0,
         false,
         0.45},
        {{QColor(35, 60, 140), QColor(55, 90, 175), QColor(150, 160, 175), QColor(222, 230, 245)},
         1.7,
         true,
         0.38},
        {{QColor(170, 25, 30), QColor(190, 40, 45), QColor(225, 175, 55), QColor(248, 222, 215)},
         1.15,
         false,
         0.18},
        {{QColor(40, 110, 45), QColor(55, 135, 65), QColor(140, 90, 45), QColor(222, 240, 212)},
         1.7,
         true,
         0.28},
    };
    return looks[static_cast<int>(suit)];
}

QImage canvas(QSize logicalSize, qreal density, QImage::Format format, const QColor& fill) {
    QImage image(logicalSize * density, format);
    image.setDevicePixelRatio(density);
    image.fill(fill);
    return image;
}

QPen inkPen(const QPainter& p, const QColor& colour, qreal width) {
    // A scalable drawing has no pixels: there the line is as wide as it would be on the
    // unscaled picture and grows with the drawing.
    if (p.paintEngine()->type() == QPaintEngine::SVG) {
        // Dividing by the scale cancels it: at scale 0.5 a width of 0.8 becomes 1.6, which is
        // drawn as 0.8.
        return QPen(colour, width / std::sqrt(std::abs(p.worldTransform().determinant())));
    }
    // A cosmetic pen ignores the transform and counts device pixels, so the density is multiplied
    // in: 0.8 at density 3 gives 2.4.
    QPen pen(colour, width * p.device()->devicePixelRatio());
    pen.setCosmetic(true);
    return pen;
}

void inked(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& ink,
           qreal width) {
    QPen pen = inkPen(p, ink, width);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPath(shape);
}

QBrush shaded(const QPainterPath& shape, const QColor& light, const QColor& dark) {
    const QRectF box = shape.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

QPainterPath ellipseAround(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

}  // namespace artwork
