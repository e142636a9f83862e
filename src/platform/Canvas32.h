#pragma once

#include <QColor>
#include <QImage>

namespace vo {

class Bitmap32;

// Drawing on a Bitmap32 with a pen and a brush, as the table draws its outlines and cards.
// Points and widths are in logical pixels; the bitmap holds `devicePixelRatio` device pixels
// to each, and every edge lands on the device pixel nearest to it.
class Canvas32 {
public:
    explicit Canvas32(Bitmap32& target, qreal devicePixelRatio = 1.0)
        : target_(target), ratio_(devicePixelRatio) {}

    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void setPenColor(QColor color) { pen_ = color; }
    void setBrushColor(QColor color) { brush_ = color; }

    // The rectangle from (x1, y1) to (x2, y2), the second corner lying just outside it: filled
    // with the brush inside an outline of the pen. A wide pen is centred on the rectangle's
    // edge, its odd pixel outside on the left and top.
    void rectangle(int x1, int y1, int x2, int y2);

    // Draws `picture` with its top-left at (x, y), the colour of its bottom-left pixel left out,
    // at the canvas's density.
    void drawTransparent(int x, int y, const QImage& picture);

private:
    // The logical rectangle `area` in the bitmap's device pixels.
    QRect onDevice(const QRect& area) const;

    Bitmap32& target_;
    qreal ratio_;
    int penWidth_ = 1;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
};

}  // namespace vo
