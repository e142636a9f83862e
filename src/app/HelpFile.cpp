#include "app/HelpFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vo {

QString HelpFileFor(const QStringList& folders) {
    // The default locale follows the language the game's texts were translated into.
    const QString translated = QFileInfo(HelpFileName).completeBaseName() + QLatin1Char('_') +
                               QLocale::languageToCode(QLocale().language()) +
                               QStringLiteral(".hlp");
    for (const QString& folder : folders) {
        if (QFileInfo(QDir(folder), translated).isFile()) return translated;
    }
    return HelpFileName;
}

QStringList HelpFolders(const QString& programFolder) {
    // VO_DATA_FROM_PROGRAM: the installed data folder as seen from the installed program's
    // folder, so an installation works under any prefix.
    const QDir program(programFolder);
    return {program.path(),
            QDir::cleanPath(program.filePath(QStringLiteral(VO_DATA_FROM_PROGRAM)))};
}

}  // namespace vo
