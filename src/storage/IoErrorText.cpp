#include "storage/IoErrorText.h"

#include <cerrno>

namespace vo {

QString ioErrorText(int systemError) {
    switch (systemError) {
        case ENOENT:
            return QStringLiteral("File not found");
        case ENAMETOOLONG:
        case ENOTDIR:
        case ELOOP:
        case EILSEQ:
            return QStringLiteral("Invalid filename");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Too many open files");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return QStringLiteral("File access denied");
        case ENOSPC:
        case EDQUOT:
            return DiskFull;
        default:
            return QStringLiteral("I/O error %1").arg(systemError);
    }
}

}  // namespace vo
