#pragma once

#include <QString>

namespace vo {

// The fixed file version of the executable at `fileName` as four dotted numbers (major,
// minor, release, build; "0.4.0.5"), read from the version section the build gives our
// executables. A file without that section, one that is not a 64-bit ELF file of this
// machine's byte order, a damaged one or no file at all yields the empty text.
QString GetFileVersionText(const QString& fileName);

}  // namespace vo
