/*
 * Opens a file or address by turning its text into a QUrl for DesktopOpener.
 */
#include "util/ShellOpen.h"

#include "platform/DesktopOpener.h"

#include <QUrl>

void ShellOpen(const QString& fileName, const QString& /*parameters*/, const QString& /*directory*/,
               int /*showCommand*/) {
    DesktopOpener::open(QUrl::fromUserInput(fileName));
}
