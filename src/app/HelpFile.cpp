#include "app/HelpFile.h"

#include <QDir>

namespace vo {

QStringList HelpFolders(const QString& programFolder) {
    // VO_DATA_FROM_PROGRAM: the installed data folder as seen from the installed program's
    // folder, so an installation works under any prefix.
    const QDir program(programFolder);
    return {program.path(),
            QDir::cleanPath(program.filePath(QStringLiteral(VO_DATA_FROM_PROGRAM)))};
}

}  // namespace vo
