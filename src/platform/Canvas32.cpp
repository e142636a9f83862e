#include "platform/Canvas32.h"

#include "platform/Bitmap32.h"

#include <QPainter>

namespace vo {

void Canvas32::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const int outside = penWidth_ / 2;
    const int inside = (penWidth_ - 1) / 2;
    const QRect outline(QPoint(x1 - outside, y1 - outside),
                        QPoint(x2 - 1 + inside, y2 - 1 + inside));
    const QRect filling = outline.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
    target_.paint(outline, [&](QImage& image) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(outline, pen_);
        if (filling.isValid()) painter.fillRect(filling, brush_);
    });
}

void Canvas32::drawTransparent(int x, int y, const QImage& picture) {
    Bitmap32 keyed;
    keyed.assignKeyed(picture);
    keyed.setDrawMode(DrawMode::Blend);
    keyed.drawTo(target_, x, y);
}

}  // namespace vo
