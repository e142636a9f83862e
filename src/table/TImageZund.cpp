#include "table/TImageZund.h"

#include "platform/ColorKey.h"

#include <QMouseEvent>
#include <QPainter>

namespace vo {

TImageZund::TImageZund(QWidget* parent) : QWidget(parent) {}

void TImageZund::setPicture(const QImage& picture) {
    picture_ = picture;
    keyed_ = QImage();
    resize(picture.deviceIndependentSize().toSize());
    update();
}

void TImageZund::paintEvent(QPaintEvent*) {
    // Keyed at the first paint, and again on a screen of another density.
    const qreal ratio = devicePixelRatioF();
    if (keyed_.isNull() || keyed_.devicePixelRatio() != ratio)
        keyed_ = withColorKey(picture_, ratio);
    QPainter(this).drawImage(0, 0, keyed_);
}

void TImageZund::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(this, event->button(), event->globalPosition().toPoint());
}

void TImageZund::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(this, event->globalPosition().toPoint());
}

void TImageZund::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(this);
    }
    emit mouseReleased(this, event->button(), event->globalPosition().toPoint());
}

void TImageZund::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(this, event->button(), event->globalPosition().toPoint());
}

}  // namespace vo
