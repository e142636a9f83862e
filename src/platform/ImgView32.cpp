#include "platform/ImgView32.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vo {

BitmapLayer::BitmapLayer(ImgView32& view) : view_(view) {
    bitmap_.setChangeHandler([this](const QRect&) {
        stale_ = true;
        view_.update(location_.toAlignedRect());
    });
}

void BitmapLayer::setLocation(const QRectF& location) {
    view_.update(location_.toAlignedRect());
    location_ = location;
    view_.update(location_.toAlignedRect());
}

const QImage& BitmapLayer::shown() const {
    if (stale_) {
        // Converted once per change, so that a repaint converts nothing.
        shown_ = bitmap_.image().convertToFormat(bitmap_.drawMode() == DrawMode::Blend
                                                     ? QImage::Format_ARGB32_Premultiplied
                                                     : QImage::Format_RGB32);
        stale_ = false;
    }
    return shown_;
}

ImgView32::ImgView32(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    bitmap_.setChangeHandler([this](const QRect& area) {
        update(toView(area));
        emit bitmapChanged(area);
    });
    if (parent) parent->installEventFilter(this);
}

ImgView32::~ImgView32() = default;

BitmapLayer* ImgView32::addBitmapLayer() {
    layers_.push_back(std::make_unique<BitmapLayer>(*this));
    return layers_.back().get();
}

void ImgView32::setBitmapRatio(qreal devicePixelRatio) {
    ratio_ = devicePixelRatio;
    update();
}

QRect ImgView32::toView(const QRect& area) const {
    if (ratio_ == 1.0) return area;
    return QRectF(QPointF(area.topLeft()) / ratio_, QSizeF(area.size()) / ratio_).toAlignedRect();
}

QRect ImgView32::toBitmap(const QRect& area) const {
    if (ratio_ == 1.0) return area;
    return QRectF(QPointF(area.topLeft()) * ratio_, QSizeF(area.size()) * ratio_).toAlignedRect();
}

void ImgView32::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect bounds = bitmap_.rect();
    if (!toView(bounds).contains(event->rect())) {
        painter.fillRect(event->rect(), palette().window());
    }

    if (opaque_.size() != bounds.size()) opaque_ = QImage(bounds.size(), QImage::Format_RGB32);
    for (const QRect& part : event->region()) {
        const QRect area = toBitmap(part) & bounds;
        if (area.isEmpty()) continue;
        for (int row = area.top(); row <= area.bottom(); ++row) {
            const auto* from =
                reinterpret_cast<const QRgb*>(bitmap_.image().constScanLine(row)) + area.left();
            auto* to = reinterpret_cast<QRgb*>(opaque_.scanLine(row)) + area.left();
            for (int i = 0; i < area.width(); ++i) to[i] = from[i] | 0xff000000u;
        }
        // On a screen of the bitmap's density the painter maps this 1:1 onto device pixels.
        const QRectF target(QPointF(area.topLeft()) / ratio_, QSizeF(area.size()) / ratio_);
        painter.drawImage(target, opaque_, area);
    }

    for (const auto& layer : layers_) {
        if (layer->location().toAlignedRect().intersects(event->rect())) {
            painter.drawImage(layer->location(), layer->shown());
        }
    }
}

bool ImgView32::eventFilter(QObject* watched, QEvent* event) {
    // A widget added to the parent goes on top of its siblings; the view stays above it.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded &&
        static_cast<QChildEvent*>(event)->child() != this) {
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vo
