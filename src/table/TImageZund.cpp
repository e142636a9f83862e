#include "table/TImageZund.h"

#include "platform/ColorKey.h"

#include <QMouseEvent>
#include <QPainter>

namespace vo {

TImageZund::TImageZund(QWidget* parent) : QWidget(parent) {}

void TImageZund::setPicture(const QImage& picture) {
    picture_ = picture;
    keyed_ = withColorKey(picture);
    resize(picture.size());
    update();
}

void TImageZund::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, keyed_); }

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

}  // namespace vo
