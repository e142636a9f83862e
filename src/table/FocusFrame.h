#pragma once

#include <QRect>
#include <QWidget>

namespace vo {

// The keyboard focus on the table: two rings around a card's place, a dark one outside a
// bright one, drawn in whole device pixels so that they stay sharp at every screen density.
// The mouse goes through it to the cards below.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent);

    // Surrounds `card`, the rectangle of a card on the table, and shows.
    void surround(const QRect& card);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vo
