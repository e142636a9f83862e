/*
 * Sends addresses through one replaceable function, which open and ShellOpen share.
 */
#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QDir>

namespace vo {

namespace DesktopOpener {
namespace {

void desktopOpen(const QUrl& url) { QDesktopServices::openUrl(url); }

Opener& currentOpener() {
    // Built on the first call, so it is ready however early that comes.
    static Opener opener = desktopOpen;
    return opener;
}

}  // namespace

void open(const QUrl& url) { currentOpener()(url); }

Opener setOpener(Opener opener) {
    Opener previous = currentOpener();
    currentOpener() = opener ? std::move(opener) : Opener(desktopOpen);
    return previous;
}

}  // namespace DesktopOpener

void ShellOpen(const QString& fileName, const QString& directory) {
    const QUrl address(fileName);
    // In "C:/notes.txt" the scheme is the single letter c, so the size test sends it on as a file.
    if (address.isValid() && address.scheme().size() > 1) {
        DesktopOpener::open(address);
    } else {
        DesktopOpener::open(QUrl::fromLocalFile(QDir(directory).absoluteFilePath(fileName)));
    }
}

}  // namespace vo
