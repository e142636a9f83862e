/*
 * Computes shapes in logical pixels and draws them in device pixels: rectangles through the
 * target's paint call, pictures through a temporary keyed bitmap blended onto it.
 */
#include "platform/Canvas32.h"

#include "platform/Bitmap32.h"

#include <QPainter>

namespace vo {

void Canvas32::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    // With a pen of 2, rectangle(0, 0, 10, 10) has outside 1 and inside 0: the outline spans -1 to
    // 9, the filling 1 to 7.
    const int outside = penWidth_ / 2;
    const int inside = (penWidth_ - 1) / 2;
    const QRect outline(QPoint(x1 - outside, y1 - outside),
                        QPoint(x2 - 1 + inside, y2 - 1 + inside));
    const QRect filling = onDevice(outline.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_));
    const QRect deviceOutline = onDevice(outline);
    target_.paint(deviceOutline, [&](QImage& image) {
        QPainter painter(&image);
        // Source replaces pixels, so a translucent brush does not mix with the pen colour laid
        // beneath it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(deviceOutline, pen_);
        if (filling.isValid()) painter.fillRect(filling, brush_);
    });
}

void Canvas32::drawTransparent(int x, int y, const QImage& picture) {
    Bitmap32 keyed;
    keyed.assignKeyed(picture, ratio_);
    keyed.setDrawMode(DrawMode::Blend);
    keyed.drawTo(target_, qRound(x * ratio_), qRound(y * ratio_));
}

QRect Canvas32::onDevice(const QRect& area) const {
    // Edges, not pixels, are scaled: the right edge lies just after the last pixel.
    const auto edge = [this](int at) { return qRound(at * ratio_); };
    // At ratio 1.5, pixels 1 to 2 have edges 1.5 and 4.5, rounded to 2 and 5: device pixels 2 to
    // 4.
    return QRect(QPoint(edge(area.left()), edge(area.top())),
                 QPoint(edge(area.right() + 1) - 1, edge(area.bottom() + 1) - 1));
}

}  // namespace vo
