#pragma once

#include "storage/StatsRecord.h"

#include <QByteArray>
#include <QString>

namespace vo {

// Paths are the system's bytes, whatever their encoding.

// The statistics file in `startDir`: a separator (added even when startDir ends in one, so a
// root directory gives two), then "statistiche.dat". Empty when startDir is: no folder, no file.
QByteArray statsFilePath(const QByteArray& startDir);

// Reads the file at `path` over `record` and returns the message to report, or an empty text.
// Anything that cannot be opened as a regular file for reading and writing (missing, read-only,
// a folder, a pipe or a device, no access, an empty path) sets `record` to zero and reports
// nothing; opening never waits. A short file overwrites only the first bytes of `record` and
// reports ReadBeyondEndOfFile; a longer one gives its first bytes.
QString readStatsFile(const QByteArray& path, StatsCounters& record);

// Writes `record` to `path` and returns the message to report, or an empty text. A symbolic
// link is written through to the file it names, and stays. Anything but a regular file we may
// write (a pipe, a device, a folder, a read-only file), a missing file in a folder that takes no
// new one, and an empty path get nothing, and nothing is reported. Our own file is replaced by a
// complete new one with its mode, made beside it under a fixed temporary name that the next save
// clears if this one is cut short; a new file gets 0666 less the umask. A file that is not ours,
// or that its folder does not let us replace, is rewritten in place. A failed write returns its
// message (DiskFull when short) and leaves a replaced file whole and no temporary file behind.
QString writeStatsFile(const QByteArray& path, const StatsCounters& record);

// Deletes the file at `path`, or the one a symbolic link there names; anything but a regular
// file is left alone, and a failure is ignored.
void removeStatsFile(const QByteArray& path);

// Makes a write beyond the file-size limit fail with an error, which the save reports, instead
// of ending the program with SIGXFSZ.
void ignoreFileSizeSignal();

}  // namespace vo
