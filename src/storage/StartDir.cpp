/*
 * Pairs a folder's path, kept as text, with a descriptor opened once and shared by reference
 * count, so file access does not depend on the path.
 */
#include "storage/StartDir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace vo {

QByteArray captureStartDir() {
    std::vector<char> buffer(256);
    // Only ERANGE, a buffer too small, is retried, with 512 bytes after 256, then 1024.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

StartFolder::StartFolder(QByteArray path, int descriptor) : path_(std::move(path)) {
    if (descriptor < 0) return;
    descriptor_ = std::shared_ptr<const int>(new int(descriptor), [](const int* held) {
        ::close(*held);
        delete held;
    });
}

StartFolder::StartFolder(const QByteArray& path)
    : StartFolder(
          path, path.isEmpty() ? -1 : ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

StartFolder StartFolder::current() {
    // The two calls are independent: when getcwd fails, the folder may still open.
    return StartFolder(captureStartDir(), ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace vo
