#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace vo {

// The desktop's opener: hands an address (a web page, a "mailto:" message, a file) to the
// program the desktop associates with it. Tests swap it for one that records the address,
// so that no browser or mail program starts.
namespace DesktopOpener {

using Opener = std::function<void(const QUrl& url)>;

// Opens `url` through the current opener; whether a program took it is not reported.
void open(const QUrl& url);

// Replaces the opener (an empty function restores the desktop's); returns the previous one.
Opener setOpener(Opener opener);

}  // namespace DesktopOpener

// Hands the document or address `fileName` to the desktop, which opens it with the program
// associated with it; a failure is ignored. An address (a scheme of two letters or more,
// such as "https:" or "mailto:") is passed whole; any other name is a file, taken relative
// to `directory` unless it is absolute.
void ShellOpen(const QString& fileName, const QString& directory);

}  // namespace vo
