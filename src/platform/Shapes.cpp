#include "platform/Shapes.h"

#include <QPainter>

namespace vo {

namespace {

// Fills `widget` with `outline` and, `width` pixels inside, with `fill`.
void paintFramed(QWidget& widget, QColor outline, int width, QColor fill) {
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), outline);
    painter.fillRect(widget.rect().adjusted(width, width, -width, -width), fill);
}

}  // namespace

BevelPanel::BevelPanel(QColor fill, QColor border, int borderWidth, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent*) { paintFramed(*this, border_, borderWidth_, fill_); }

ShapeRect::ShapeRect(QColor pen, int penWidth, QColor brush, QWidget* parent)
    : QWidget(parent), pen_(pen), penWidth_(penWidth), brush_(brush) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The outlines lie under the cards; a press on one belongs to the table.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeRect::paintEvent(QPaintEvent*) { paintFramed(*this, pen_, penWidth_, brush_); }

}  // namespace vo
