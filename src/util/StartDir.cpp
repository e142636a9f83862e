#include "util/StartDir.h"

#include <QDir>

// Taken by static initialisation rather than in main(): every program that links the game,
// the tests included, then has it before its first window, and nothing else in the game's
// static initialisation reads it.
QString StartDir = QDir::currentPath();
