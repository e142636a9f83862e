#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace vo {

// The help system: a help file written in HTML, shown in a window of its own beside its
// owner window. Each owner has one help window, reused by every request. Its text is a
// document that the arrows walk with a caret, as a screen reader reads it; Tab reaches its
// links and Esc closes it.
class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    // Shows the help file `fileName`, the first found in `folders`, in `owner`'s help window
    // (made on first use), brought to the front; returns that window. When no folder holds
    // the file, says so in a warning box naming the file and the folders, and returns null.
    static HelpWindow* open(QWidget& owner, const QString& fileName, const QStringList& folders);

protected:
    // Esc closes the help.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit HelpWindow(QWidget& owner);
};

}  // namespace vo
