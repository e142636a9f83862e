#pragma once

#include <QString>
#include <QStringList>

namespace vo {

// The game's help file, as the main window names it.
inline const QString HelpFileName = QStringLiteral("veltanoombrizo.hlp");

// The folders the help file is looked for in, in order, for a program in `programFolder`:
// that folder (where the build puts the file) and the data folder of an installed program.
QStringList HelpFolders(const QString& programFolder);

}  // namespace vo
