// The back of every card: a gold lattice on deep red inside a cream margin.
#include <QPen>

#include "artwork/artwork.h"
#include "artwork/card_parts.h"

namespace artwork {

// Paints the back in layers, in card coordinates: the panel, then a lattice clipped to it, then a
// frame over the lattice's ends. The painter's pen and brush are left changed.
void drawBackPattern(QPainter& p) {
    const QColor red(122, 18, 34);
    const QColor gold(214, 170, 85);
    const QPointF centre(kCardWidth / 2.0, kCardHeight / 2.0);
    const qreal spacing = 8;

    QPainterPath panel;
    panel.addRoundedRect(QRectF(3.5, 3.5, kCardWidth - 7, kCardHeight - 7), 3, 3);
    inked(p, panel, red, QColor(70, 10, 18), 1.0);

    p.save();
    // Intersecting keeps the face clip already set by drawCard; replacing it would drop that
    // limit. The restore below lifts only the panel's clip.
    p.setClipPath(panel, Qt::IntersectClip);
    QPen thread(gold, 0.8);
    p.setPen(thread);
    // Diagonals through the centre keep the lattice symmetric both ways up.
    for (int k = -10; k <= 10; ++k) {
        // The outermost diagonals sit 80 from the centre, beyond the 25 + 48 = 73 needed to reach
        // the panel's corners.
        const qreal shift = k * spacing;
        p.drawLine(centre + QPointF(shift - 60, -60), centre + QPointF(shift + 60, 60));
        p.drawLine(centre + QPointF(shift + 60, -60), centre + QPointF(shift - 60, 60));
    }
    p.setPen(Qt::NoPen);
    for (int row = -8; row <= 8; ++row) {
        for (int column = -5; column <= 5; ++column) {
            const QPointF knot = centre + QPointF(column * spacing, row * spacing);
            // Knots fall where diagonals cross; half a spacing sideways, 4, is the middle of a
            // diamond.
            const QPointF middle = knot + QPointF(spacing / 2, 0);
            p.setBrush(gold);
            p.drawEllipse(knot, 1.1, 1.1);
            p.setBrush(QColor(40, 55, 120));
            p.drawEllipse(middle, 1.2, 1.2);
        }
    }
    p.restore();

    QPen frame(gold, 0.9);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5.5, 5.5, kCardWidth - 11, kCardHeight - 11), 2, 2);
}

}  // namespace artwork
