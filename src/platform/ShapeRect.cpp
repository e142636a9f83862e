#include "platform/ShapeRect.h"

#include <QPainter>

ShapeRect::ShapeRect(QColor pen, int penWidth, QColor brush, QWidget* parent)
    : QWidget(parent), pen_(pen), penWidth_(penWidth), brush_(brush) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The outlines lie under the cards; a press on one belongs to the table.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeRect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), pen_);
    painter.fillRect(rect().adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_), brush_);
}
