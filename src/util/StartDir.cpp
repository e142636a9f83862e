#include "util/StartDir.h"

#include <cerrno>

#include <unistd.h>

QByteArray captureStartDir() {
    QByteArray folder(256, '\0');
    while (::getcwd(folder.data(), size_t(folder.size())) == nullptr) {
        if (errno != ERANGE) return {};
        folder.resize(folder.size() * 2);
    }
    folder.truncate(int(qstrlen(folder.constData())));
    return folder;
}

// Taken by static initialisation rather than in main(): every program that links the game,
// the tests included, then has it before its first window.
QByteArray StartDir = captureStartDir();
