#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace vo {

// Says short texts to a screen reader at once, whatever has the focus. Texts announced in one
// turn of the event loop are said together, as one announcement, so that a later one does not
// cut the earlier off. Qt 6.8 and later announce them through Qt; older Qt shows them on a
// hidden notification, which is what a screen reader such as Orca speaks there.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Speaks for `window`, which it is a child of (named "Announcer").
    explicit Announcer(QWidget& window);

    // Says `text` (a sentence, with or without its full stop) with the others of this turn.
    void announce(const QString& text);

signals:
    // `text` was said: the sentences of one turn, joined.
    void announced(const QString& text);

private:
    void sayPending();

    QWidget& window_;
    QWidget* notice_ = nullptr;  // the notification shown anew for each announcement
    QString pending_;
    QTimer turnEnd_;
};

}  // namespace vo
