#pragma once

#include <QString>

// The window show state "show" of the shell's open command.
constexpr int SW_SHOW = 5;

// Hands the document or address `fileName` to the desktop, which opens it with the program
// associated with it; the text is passed whole, and a failure is ignored. The desktop's
// opener takes no parameters, working folder or show state, so `parameters`, `directory`
// and `showCommand` have no effect.
void ShellOpen(const QString& fileName, const QString& parameters, const QString& directory,
               int showCommand);
