#pragma once

#include <QColor>
#include <QWidget>

// A rectangle filled with a brush colour inside an outline of the pen colour and width,
// drawn within the widget's bounds.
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
