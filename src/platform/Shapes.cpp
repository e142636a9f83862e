/*
 * Paints framed rectangles with two fills, the second covering the inside of the first.
 */
#include "platform/Shapes.h"

#include <QPainter>

namespace vo {

void paintFramed(QPainter& painter, const QRect& area, QColor pen, int penWidth, QColor brush) {
    painter.fillRect(area, pen);
    // A 100 by 50 area with width 2 keeps a 96 by 46 inside.
    painter.fillRect(area.adjusted(penWidth, penWidth, -penWidth, -penWidth), brush);
}

ShapeRect::ShapeRect(QColor pen, int penWidth, QColor brush, QWidget* parent)
    : QWidget(parent), pen_(pen), penWidth_(penWidth), brush_(brush) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The outlines lie under the cards; a press on one belongs to the table.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeRect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFramed(painter, rect(), pen_, penWidth_, brush_);
}

BevelPanel::BevelPanel(QColor fill, QColor border, int borderWidth, QWidget* parent)
    : ShapeRect(border, borderWidth, fill, parent) {
    // Undoes the base constructor's setting, which would also let presses fall through the widgets
    // on the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

}  // namespace vo
