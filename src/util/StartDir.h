#pragma once

#include <QByteArray>

// The working directory the program runs in, as the system's bytes (getcwd), whatever their
// encoding; a root directory is "/". Empty when the folder no longer exists or cannot be
// named: the statistics are then not kept.
QByteArray captureStartDir();

// The folder of the statistics file, taken while the program's statics are initialised,
// before the application object or any window exists. Tests point it at a folder of their own.
extern QByteArray StartDir;
