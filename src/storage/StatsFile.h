#pragma once

#include "storage/StartDir.h"
#include "storage/StatsRecord.h"

#include <QByteArray>
#include <QString>

namespace vo {

// Paths are the system's bytes, whatever their encoding.

// The statistics file in `startDir`: a separator (added even when startDir ends in one, so a
// root directory gives two), then "statistiche.dat". Empty when startDir is: no folder, no file.
QByteArray statsFilePath(const QByteArray& startDir);

// The steps below work on "statistiche.dat" in `folder`, through its descriptor; with no
// folder they do nothing and report nothing.

// Reads the file over `record` and returns the message to report, or an empty text. Anything
// that cannot be opened as a regular file for reading and writing (missing, read-only, a
// folder, a pipe or a device, no access, a symbolic link the system refuses to follow) sets
// `record` to zero and reports nothing, also for root; opening never waits. A short file overwrites
// only the first bytes of `record` and reports "Read beyond end of file"; a longer one gives its
// first bytes.
QString readStatsFile(const StartFolder& folder, StatsCounters& record);

// Writes `record` to the file through writeFileSafely (SafeFileWrite.h) and returns the
// message to report, or an empty text. Saves in one folder wait for each other, so the last to
// save leaves its whole record; a link there is replaced by the file, never written through.
// - Our own regular file, or none, is replaced by a complete new one (a new file gets 0666
//   less the umask, our old file's mode stays). Where the folder takes no new file, or the
//   disk has no room for one, our file is rewritten in place instead.
// - A file that is not ours is rewritten in place, so that it stays its owner's.
// - Anything but a regular file or a link (a pipe, a device, a folder), a read-only file
//   (also for root) and a folder that takes no new file get nothing, and nothing is reported.
// A failed write returns its message ("Disk full" when short), leaves a replaced file whole and
// no file of its own behind. Nothing else in the folder is ever touched.
QString writeStatsFile(const StartFolder& folder, const StatsCounters& record);

// Deletes the name "statistiche.dat" when it is a regular file or a symbolic link, never what
// a link leads to; anything else is left alone, and a failure is ignored.
void removeStatsFile(const StartFolder& folder);

// Makes a write beyond the file-size limit fail with an error, which the save reports, instead
// of ending the program with SIGXFSZ.
void ignoreFileSizeSignal();

}  // namespace vo
