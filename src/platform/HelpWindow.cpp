/*
 * Finds a help file in a list of folders and shows it in the owner's help window. The static open
 * does the whole job: it searches, warns if nothing is found, and otherwise creates or reuses the
 * window, loads the file and brings it forward.
 */
#include "platform/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUrl>

namespace vo {

namespace {

constexpr QSize HelpWindowSize(560, 620);

QString findFile(const QString& fileName, const QStringList& folders) {
    for (const QString& folder : folders) {
        // Folder order decides between files of the same name; an unreadable file or a directory
        // is passed over.
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
    }
    return {};
}

}  // namespace

HelpWindow::HelpWindow(QWidget& owner) : QTextBrowser(&owner) {
    setObjectName(QStringLiteral("HelpWindow"));
    // The window flag makes it top-level although it has a parent; the owner still deletes it.
    setWindowFlag(Qt::Window);
    resize(HelpWindowSize);
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Closing only hides the window, so the next open finds it among the owner's children.
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

HelpWindow* HelpWindow::open(QWidget& owner, const QString& fileName, const QStringList& folders) {
    const QString path = findFile(fileName, folders);
    if (path.isEmpty()) {
        QStringList places;
        for (const QString& folder : folders) places << QDir::toNativeSeparators(folder);
        QMessageBox::warning(&owner, owner.window()->windowTitle(),
                             tr("Cannot find the help file \"%1\".\n\nLooked in:\n%2")
                                 .arg(fileName, places.join(QLatin1Char('\n'))));
        return nullptr;
    }
    // The search stops at direct children, so a help window owned by a nested widget is not taken
    // for this one's.
    auto* window = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new HelpWindow(owner);
    window->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    // The title comes from the loaded document, so this must follow setSource; without one the
    // file name serves.
    window->setWindowTitle(window->documentTitle().isEmpty() ? fileName : window->documentTitle());
    window->setAccessibleName(window->windowTitle());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace vo
