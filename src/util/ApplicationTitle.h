#pragma once

#include <QString>

// The program's title, taken from the main window's caption when it is created: it names
// the error boxes and the mail subject.
extern QString ApplicationTitle;
