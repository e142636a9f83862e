/*
 * Sorts errno values into a few messages for the player: codes grouped under one return share its
 * text, and a code not listed, 0 included, falls to the numbered default.
 */
#include "storage/IoErrorText.h"

#include <cerrno>

namespace vo {

QString ioErrorText(int systemError) {
    switch (systemError) {
        case ENOENT:
            return QCoreApplication::translate("IoErrorText", "File not found");
        case ENAMETOOLONG:
        case ENOTDIR:
        case ELOOP:
        case EILSEQ:
            return QCoreApplication::translate("IoErrorText", "Invalid filename");
        case EMFILE:
        case ENFILE:
            return QCoreApplication::translate("IoErrorText", "Too many open files");
        case EACCES:
        case EPERM:
        case EROFS:
        // writeFileSafely also passes EISDIR when a pipe or a device, not only a folder, lies in
        // the file's place.
        case EISDIR:
        case ETXTBSY:
            return QCoreApplication::translate("IoErrorText", "File access denied");
        case ENOSPC:
        case EDQUOT:
            return diskFullText();
        default:
            return QCoreApplication::translate("IoErrorText", "I/O error %1").arg(systemError);
    }
}

}  // namespace vo
