#pragma once

#include <QCoreApplication>
#include <QString>

namespace vo {

// The messages the statistics file reports, without their final full stop.

// A read that delivered fewer bytes than asked.
inline QString readBeyondEndOfFileText() {
    return QCoreApplication::translate("IoErrorText", "Read beyond end of file");
}
// A write that took fewer bytes than given.
inline QString diskFullText() { return QCoreApplication::translate("IoErrorText", "Disk full"); }

// The message for a system error number (errno) met while reading or writing the file: the
// game's own texts for a missing file, a bad name, too many open files, no access and no
// space, and "I/O error N" with the number for anything else.
QString ioErrorText(int systemError);

}  // namespace vo
