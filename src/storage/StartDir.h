#pragma once

#include <QByteArray>

namespace vo {

// The working directory the program runs in, as the platform's bytes, exactly as the system
// reports it (a root directory is "/"); empty when the folder no longer exists. Taken once
// at start-up, before the application object or any window exists: the statistics file
// lives there.
QByteArray captureStartDir();

}  // namespace vo
