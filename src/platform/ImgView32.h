#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace vo {

// The victory's view: a surface of device pixels shown opaque and unscaled at the view's
// top-left, with pictures laid above it by their alpha. The surface holds surfaceRatio()
// device pixels to each of the view's logical pixels, so that on a dense screen one surface
// pixel is one device pixel. A change of the surface repaints only the area changed. The view
// stays above its sibling widgets, as a window of its own would.
class ImgView32 : public QWidget {
    Q_OBJECT

public:
    // A picture shown above the surface, stretched to `location` (logical pixels).
    struct Layer {
        QImage picture;
        QRectF location;
        // The same picture at the same place as the layer beneath: it is not drawn again, as
        // it would show nothing new but darken soft edges.
        bool repeatsBelow = false;
    };

    explicit ImgView32(QWidget* parent = nullptr);

    // The surface, in QImage::Format_RGB32 (a null image until the first reset).
    const QImage& surface() const { return surface_; }
    // Device pixels of the surface to one logical pixel of the view.
    qreal surfaceRatio() const { return ratio_; }

    // Makes the surface the view's size at `devicePixelRatio`, all of it `fill`.
    void resetSurface(qreal devicePixelRatio, QColor fill);

    // Lets `draw` paint on the surface in the view's logical pixels; `area` is what it
    // changes.
    void paintSurface(const QRect& area, const std::function<void(QPainter&)>& draw);

    // Lays `picture` over the surface by its alpha, its top-left at the device pixel `at`,
    // clipped at the edges. Returns the area drawn, in device pixels (empty when the picture
    // lies wholly outside).
    QRect drawPicture(QPoint at, const QImage& picture);

    // Adds `picture` above the surface and the earlier layers, at `location`.
    void addLayer(const QImage& picture, const QRectF& location);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const Layer& layer(int index) const { return layers_.at(size_t(index)); }

signals:
    // The surface changed within `area`, in device pixels.
    void surfaceChanged(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Repaints the surface's `area` (device pixels) and reports it changed.
    void changed(const QRect& area);

    QImage surface_;
    qreal ratio_ = 1.0;
    std::vector<Layer> layers_;
};

}  // namespace vo
