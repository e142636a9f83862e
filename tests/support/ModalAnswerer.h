#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace vo {

// Answers the modal windows that the code under test opens, so that none is left waiting for
// a player: each time a new one becomes the active modal window, `respond` gets it and must
// close it. Works inside the window's own event loop, for as long as the answerer lives.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> respond);

    int answered = 0;  // modal windows handed to `respond` so far

private:
    void poll();

    std::function<void(QWidget*)> respond_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// What a test saw of a message box.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QPoint offCentre;  // from the screen's centre to the centre of the box's frame
};

// Records every message box and answers it by pressing `key` on it (Return takes the default
// button, Escape the escape button). Any other modal window is recorded with no icon and
// closed.
class MessageBoxAnswerer : public ModalAnswerer {
public:
    explicit MessageBoxAnswerer(Qt::Key key = Qt::Key_Return);

    QList<SeenBox> boxes;
};

}  // namespace vo
