#pragma once

#include <QString>
#include <QStringList>

namespace vo {

// The game's help file, as the main window names it.
inline const QString HelpFileName = QStringLiteral("veltanoombrizo.hlp");

// The help file in the game's language, "veltanoombrizo_it.hlp" for Italian, where one lies
// in `folders`; else the English one, HelpFileName.
QString HelpFileFor(const QStringList& folders);

// The folders the help file is looked for in, in order, for a program in `programFolder`:
// that folder (where the build puts the file) and the data folder of an installed program.
QStringList HelpFolders(const QString& programFolder);

}  // namespace vo
