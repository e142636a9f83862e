#pragma once

#include "rules/StatsRecord.h"

#include <QByteArray>
#include <QString>

namespace vo {

// The statistics file in `startDir`: the folder, a separator (added even when the folder ends
// in one, so a root directory gives two), then "statistiche.dat". No folder gives no file.
QByteArray statsFilePath(const QByteArray& startDir);

// Reads the file at `path` over `record` and returns the message to report, or an empty text.
// A file that cannot be opened for reading and writing (missing, read-only, a folder, no
// access) sets `record` to zero and reports nothing. A short file overwrites only the first
// bytes of `record` and reports ReadBeyondEndOfFile; a longer one gives its first bytes.
QString readStatsFile(const QByteArray& path, StatsCounters& record);

// Writes `record` to `path` and returns the message to report, or an empty text. When the
// file exists but cannot be opened for writing, or the folder takes no new file, nothing is
// written and nothing is reported. Otherwise the bytes go to a new file in the same folder
// that replaces the old one only once it is complete: on any failure (DiskFull for a short
// write) the old file is left whole and the new one removed.
QString writeStatsFile(const QByteArray& path, const StatsCounters& record);

// Deletes the file at `path`; a failure is ignored.
void removeStatsFile(const QByteArray& path);

}  // namespace vo
