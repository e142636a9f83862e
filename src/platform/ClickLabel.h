#pragma once

#include <QLabel>

namespace vo {

// A label, or a picture, that works as a link: it reports a click (the left button pressed
// on it and released while the cursor is still on it), and is reached with Tab and used with
// Space or Enter. A screen reader sees a link that can be pressed. It looks as any label
// does; only while it holds the keyboard focus a dotted frame shows where the focus is.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace vo
