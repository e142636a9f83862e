/*
 * Keeps an off-screen surface in device pixels and paints it, then the layers, onto the widget.
 * Drawing calls alter the surface and end in changed, which schedules a repaint in logical pixels
 * and emits the signal in device pixels. Layers are separate: adding one repaints the widget but
 * leaves the surface as it is, and resetting the surface keeps them.
 */
#include "platform/ImgView32.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vo {

namespace {

// `area` scaled by `factor`, covering it whole.
QRect scaled(const QRect& area, qreal factor) {
    if (factor == 1.0) return area;
    // Rounds outward: a pixel at 1, scaled by 1.5, spans 1.5 to 3 and becomes pixels 1 and 2.
    return QRectF(QPointF(area.topLeft()) * factor, QSizeF(area.size()) * factor).toAlignedRect();
}

}  // namespace

ImgView32::ImgView32(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the background, so paintEvent has to cover every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent) parent->installEventFilter(this);
}

void ImgView32::resetSurface(qreal devicePixelRatio, QColor fill) {
    ratio_ = devicePixelRatio;
    const QSize size(qRound(width() * ratio_), qRound(height() * ratio_));
    if (surface_.size() != size) surface_ = QImage(size, QImage::Format_RGB32);
    surface_.fill(fill);
    changed(surface_.rect());
}

void ImgView32::paintSurface(const QRect& area, const std::function<void(QPainter&)>& draw) {
    if (surface_.isNull()) return;
    {
        // The inner block ends the painter before the change is reported, so a receiver of the
        // signal finds the surface free to read or paint.
        QPainter painter(&surface_);
        painter.scale(ratio_, ratio_);
        draw(painter);
    }
    changed(scaled(area, ratio_) & surface_.rect());
}

QRect ImgView32::drawPicture(QPoint at, const QImage& picture) {
    // In 64 bits: a card may be far off the view without the edges overflowing.
    const long long left = std::max<long long>(at.x(), 0);
    const long long top = std::max<long long>(at.y(), 0);
    const long long right =
        std::min<long long>(static_cast<long long>(at.x()) + picture.width(), surface_.width());
    const long long bottom =
        std::min<long long>(static_cast<long long>(at.y()) + picture.height(), surface_.height());
    // A surface not yet reset has width 0 and returns here too, before a painter is opened on a
    // null image.
    if (left >= right || top >= bottom) return {};

    // A picture 71 wide at x = -20 gives left 0 and, on a wide enough surface, right 51; shifting
    // back by 20 reads its columns 20 to 70.
    const QRect area(int(left), int(top), int(right - left), int(bottom - top));
    {
        QPainter painter(&surface_);
        // The source rectangle counts device pixels, whatever density the picture says.
        painter.drawImage(area, picture, area.translated(-at));
    }
    changed(area);
    return area;
}

void ImgView32::addLayer(const QImage& picture, const QRectF& location) {
    Layer layer{picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), location};
    // Compared after conversion, so both pictures have the same format. Only the layer directly
    // beneath counts: in A, B, A all three are drawn.
    layer.repeatsBelow = !layers_.empty() && layers_.back().location == location &&
                         layers_.back().picture == layer.picture;
    layers_.push_back(std::move(layer));
    update(location.toAlignedRect());
}

void ImgView32::changed(const QRect& area) {
    if (area.isEmpty()) return;
    update(scaled(area, 1.0 / ratio_));
    emit surfaceChanged(area);
}

void ImgView32::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRectF shown(QPointF(0, 0), QSizeF(surface_.size()) / ratio_);
    // The surface keeps its size when the widget grows, so the uncovered rest gets the window
    // colour.
    if (!shown.contains(QRectF(event->rect()))) {
        painter.fillRect(event->rect(), palette().window());
    }
    for (const QRect& part : event->region()) {
        // On a screen of the surface's density the painter maps this 1:1 onto device pixels.
        const QRect area = scaled(part, ratio_) & surface_.rect();
        if (area.isEmpty()) continue;
        // The target is computed back from the rounded area, not from the part, so source and
        // target keep the exact ratio.
        painter.drawImage(QRectF(QPointF(area.topLeft()) / ratio_, QSizeF(area.size()) / ratio_),
                          surface_, area);
    }
    for (const Layer& layer : layers_) {
        // The painter is clipped to the region being repainted, so drawing a whole layer does not
        // blend it twice onto pixels left alone.
        if (!layer.repeatsBelow && layer.location.toAlignedRect().intersects(event->rect())) {
            painter.drawImage(layer.location, layer.picture);
        }
    }
}

bool ImgView32::eventFilter(QObject* watched, QEvent* event) {
    // A widget added to the parent goes on top of its siblings; the view stays above it.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded &&
        static_cast<QChildEvent*>(event)->child() != this) {
        raise();
    }
    // The event is only observed; the parent still receives it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace vo
