#include "platform/DesktopOpener.h"

#include <QDesktopServices>

namespace DesktopOpener {
namespace {

void desktopOpen(const QUrl& url) { QDesktopServices::openUrl(url); }

Opener& currentOpener() {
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
