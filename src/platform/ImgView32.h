#pragma once

#include "platform/Bitmap32.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <memory>
#include <vector>

namespace vo {

class ImgView32;

// A bitmap shown above an image view's own bitmap, stretched to a location in the view.
class BitmapLayer {
public:
    explicit BitmapLayer(ImgView32& view);

    Bitmap32& bitmap() { return bitmap_; }
    const Bitmap32& bitmap() const { return bitmap_; }

    QRectF location() const { return location_; }
    void setLocation(const QRectF& location);

    // The picture as the view paints it: with its alpha in Blend mode, opaque otherwise.
    const QImage& shown() const;

private:
    ImgView32& view_;
    Bitmap32 bitmap_;
    QRectF location_;
    mutable QImage shown_;
    mutable bool stale_ = true;
};

// A 32-bit image view: a Bitmap32 shown opaque and unscaled at the view's top-left, with
// bitmap layers drawn above it by their alpha. The bitmaps hold device pixels, bitmapRatio()
// of them to each of the view's logical pixels, so that on a dense screen one bitmap pixel
// is one device pixel; layer locations are logical. A change of the bitmap repaints only the
// area changed. The view stays above its sibling widgets, as a window of its own would.
class ImgView32 : public QWidget {
    Q_OBJECT

public:
    explicit ImgView32(QWidget* parent = nullptr);
    ~ImgView32() override;

    Bitmap32& bitmap() { return bitmap_; }
    const Bitmap32& bitmap() const { return bitmap_; }

    // Adds a layer above the bitmap and the earlier layers; the view owns it.
    BitmapLayer* addBitmapLayer();
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const BitmapLayer& layer(int index) const { return *layers_.at(size_t(index)); }

    // Device pixels of the bitmaps to one logical pixel of the view (1 unless set).
    qreal bitmapRatio() const { return ratio_; }
    void setBitmapRatio(qreal devicePixelRatio);

signals:
    // The bitmap changed within `area`, in the bitmap's pixels.
    void bitmapChanged(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Bitmap32 bitmap_;
    std::vector<std::unique_ptr<BitmapLayer>> layers_;
    // The bitmap's area `area` in the view's logical pixels, and back, covering it whole.
    QRect toView(const QRect& area) const;
    QRect toBitmap(const QRect& area) const;

    qreal ratio_ = 1.0;
    QImage opaque_;  // the bitmap's pixels with alpha 255, copied where painted
};

}  // namespace vo
