#pragma once

#include <QColor>
#include <QWidget>

namespace vo {

// Flat painted rectangles: the table and dialog backgrounds and the foundation outlines.

// A flat panel with a coloured border of a given width, the background of the table and
// of the statistics dialog.
class BevelPanel : public QWidget {
public:
    BevelPanel(QColor fill, QColor border, int borderWidth, QWidget* parent = nullptr);

    int borderWidth() const { return borderWidth_; }
    QColor fillColor() const { return fill_; }
    QColor borderColor() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    int borderWidth_;
};

// A rectangle filled with a brush colour inside an outline of the pen colour and width,
// drawn within the widget's bounds. Mouse presses go through it to what lies below.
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

}  // namespace vo
