#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace vo {

// Fills `area` with `pen` and, `penWidth` pixels inside, with `brush`: how every flat
// rectangle of the game is painted, on a widget or on the victory's picture.
void paintFramed(QPainter& painter, const QRect& area, QColor pen, int penWidth, QColor brush);

// A flat rectangle filling the widget: the brush colour inside an outline of the pen colour
// and width. As a foundation outline or a frame, mouse presses go through it to what lies
// below.
class ShapeRect : public QWidget {
public:
    ShapeRect(QColor pen, int penWidth, QColor brush, QWidget* parent = nullptr);

    QColor penColor() const { return pen_; }
    QColor brushColor() const { return brush_; }
    int penWidth() const { return penWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pen_;
    int penWidth_;
    QColor brush_;
};

// The shape as a panel that holds widgets, the table's cards or a dialog's fields: it takes
// the mouse for them. Qt paints it double buffered.
class BevelPanel : public ShapeRect {
public:
    // A panel of colour `fill` inside a border of colour `border`, `borderWidth` wide.
    BevelPanel(QColor fill, QColor border, int borderWidth, QWidget* parent = nullptr);
};

}  // namespace vo
