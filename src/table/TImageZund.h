#pragma once

#include <QImage>
#include <QWidget>

namespace vo {

// A card on the table: its picture, drawn with the surround left out, and the card's
// place in the game. Mouse events are passed on to the table's handlers through signals.
class TImageZund : public QWidget {
    Q_OBJECT

public:
    explicit TImageZund(QWidget* parent = nullptr);

    // Shows `picture` with the colour of its bottom-left pixel left out, sized to its logical
    // size; it is drawn one picture pixel to one device pixel, scaled only where the screen's
    // density differs from the picture's.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    int CardId = 0;        // the card of the game's model it shows
    int PictureIndex = 0;  // the picture shown: the card's face or the back

signals:
    void mousePressed(TImageZund* card, Qt::MouseButton button, QPoint globalPosition);
    void mouseMoved(TImageZund* card, QPoint globalPosition);
    // For the left button, when it goes up inside the card, just before mouseReleased.
    void clicked(TImageZund* card);
    void mouseReleased(TImageZund* card, Qt::MouseButton button, QPoint globalPosition);
    // A double-click, after the mousePressed of its second press.
    void doubleClicked(TImageZund* card, Qt::MouseButton button, QPoint globalPosition);
    // A modal window took the mouse while a button was down on the card: no release follows.
    void mouseLost(TImageZund* card);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;        // the picture as given
    QImage keyed_;          // the same with its surround transparent, at the screen's density
    bool pressed_ = false;  // a button went down on the card and has not come up
};

}  // namespace vo
