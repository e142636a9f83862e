#pragma once

#include <QColor>
#include <QWidget>

namespace vo {

// Flat painted rectangles: the table and dialog backgrounds and the foundation outlines.

// A flat panel with a coloured border of a given width, the background of the table and
// of the statistics dialog. The double-buffering switch is kept as state: the game turns
// it off while cards move, and Qt's painting is double buffered either way.
class BevelPanel : public QWidget {
public:
    BevelPanel(QColor fill, QColor border, int borderWidth, QWidget* parent = nullptr);

    int borderWidth() const { return borderWidth_; }
    QColor fillColor() const { return fill_; }
    QColor borderColor() const { return border_; }

    bool doubleBuffered() const { return doubleBuffered_; }
    void setDoubleBuffered(bool on) { doubleBuffered_ = on; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    int borderWidth_;
    bool doubleBuffered_ = false;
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
