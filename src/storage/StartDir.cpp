#include "storage/StartDir.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace vo {

QByteArray captureStartDir() {
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

}  // namespace vo
