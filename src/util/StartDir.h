#pragma once

#include <QString>

// The working directory the program was started in, exactly as the system reports it (a
// root directory keeps its trailing separator). It is taken while the program's statics are
// initialised, before the application object or any window exists, and is the folder of the
// statistics file. Tests point it at a folder of their own.
extern QString StartDir;
