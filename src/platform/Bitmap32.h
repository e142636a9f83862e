#pragma once

#include <QImage>
#include <QRect>

#include <functional>

namespace vo {

// How a bitmap goes onto another: copied as it stands, or mixed in by its alpha.
enum class DrawMode { Opaque, Blend };

// A 32-bit ARGB picture (straight alpha, 0xAARRGGBB) that is drawn onto another at a
// whole-pixel point. Whoever shows it learns of every change through the change handler.
class Bitmap32 {
public:
    using ChangeHandler = std::function<void(const QRect& area)>;

    Bitmap32() = default;
    Bitmap32(const Bitmap32&) = delete;
    Bitmap32& operator=(const Bitmap32&) = delete;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }

    // Resizes to `width` x `height`; the pixels are then all 0.
    void setSize(int width, int height);

    // Fills every pixel with `argb` exactly as given, alpha included.
    void clear(QRgb argb);

    // The pixel at (x, y) as stored; the point must lie inside.
    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }

    // The pixels, in QImage::Format_ARGB32 (a null image while the size is 0).
    const QImage& image() const { return image_; }

    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode);

    // Takes `picture` with its surround left out: pixels of its bottom-left pixel's colour get
    // alpha 0, all others alpha 255. The size becomes the picture's logical size times
    // `devicePixelRatio`, rounded: a picture of another density is scaled smoothly after
    // keying, its edges then partly transparent.
    void assignKeyed(const QImage& picture, qreal devicePixelRatio = 1.0);

    // Draws this bitmap onto `target` with its top-left at (x, y), clipped at the target's
    // edges: Opaque copies the pixels, Blend lays them over the target by their alpha. Returns
    // the area of the target drawn (empty when it lies wholly outside). Allocates nothing.
    QRect drawTo(Bitmap32& target, int x, int y) const;

    // Lets `draw` paint on the pixels and reports `area` changed.
    void paint(const QRect& area, const std::function<void(QImage&)>& draw);

    void setChangeHandler(ChangeHandler handler) { onChange_ = std::move(handler); }

private:
    void changed(const QRect& area) const;

    QImage image_;
    DrawMode drawMode_ = DrawMode::Opaque;
    ChangeHandler onChange_;
};

}  // namespace vo
