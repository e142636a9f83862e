/*
 * Shows one card picture as a widget and turns its mouse events into signals. setPicture stores
 * the picture and drops the keyed copy, which paintEvent then rebuilds for the density of the
 * screen. The flag set by a press and recomputed by a release tells event() whether a modal window
 * has cut a press short.
 */
#include "table/TImageZund.h"

#include "platform/ColorKey.h"

#include <QMouseEvent>
#include <QPainter>

namespace vo {

TImageZund::TImageZund(QWidget* parent) : QWidget(parent) {}

void TImageZund::setPicture(const QImage& picture) {
    picture_ = picture;
    // A null copy makes the next paint key the new picture; otherwise the old one would go on
    // being drawn.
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

bool TImageZund::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked && pressed_) {
        pressed_ = false;
        emit mouseLost(this);
    }
    return QWidget::event(event);
}

void TImageZund::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    emit mousePressed(this, event->button(), event->globalPosition().toPoint());
}

void TImageZund::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(this, event->globalPosition().toPoint());
}

void TImageZund::mouseReleaseEvent(QMouseEvent* event) {
    // buttons() holds what is still down after this release, so with two buttons pressed the flag
    // stays set until the second comes up.
    pressed_ = event->buttons() != Qt::NoButton;
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(this);
    }
    emit mouseReleased(this, event->button(), event->globalPosition().toPoint());
}

void TImageZund::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(this, event->button(), event->globalPosition().toPoint());
}

}  // namespace vo
