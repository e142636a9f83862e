#include "table/FocusFrame.h"

#include "look/TableLook.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vo {

namespace {

// Fills the band `width` wide along the inside of `bounds`.
void fillRing(QPainter& painter, const QRect& bounds, int width, const QColor& colour) {
    const int x = bounds.x(), y = bounds.y(), w = bounds.width(), h = bounds.height();
    painter.fillRect(x, y, w, width, colour);
    painter.fillRect(x, y + h - width, w, width, colour);
    painter.fillRect(x, y + width, width, h - 2 * width, colour);
    painter.fillRect(x + w - width, y + width, width, h - 2 * width, colour);
}

}  // namespace

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void FocusFrame::surround(const QRect& card) {
    const int margin = FocusGap + 2 * FocusRingWidth;
    setGeometry(card.adjusted(-margin, -margin, margin, margin));
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    // Painted in device pixels: a ring as wide as a whole number of them never blurs.
    const qreal ratio = devicePixelRatioF();
    const int ring = std::max(1, int(std::lround(FocusRingWidth * ratio)));
    const QRect device(0, 0, int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    QPainter painter(this);
    painter.scale(1.0 / ratio, 1.0 / ratio);
    fillRing(painter, device, ring, FocusOuterRing);
    fillRing(painter, device.adjusted(ring, ring, -ring, -ring), ring, FocusInnerRing);
}

}  // namespace vo
