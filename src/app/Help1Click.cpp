// The main window's "Help" command and where it finds the help file.

#include "app/HelpFile.h"
#include "app/TForm1.h"
#include "platform/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>

QStringList HelpFolders(const QString& programFolder) {
    // VO_DATA_FROM_PROGRAM: the installed data folder as seen from the installed program's
    // folder, so an installation works under any prefix.
    const QDir program(programFolder);
    return {program.path(),
            QDir::cleanPath(program.filePath(QStringLiteral(VO_DATA_FROM_PROGRAM)))};
}

void TForm1::Help1Click() {
    HelpWindow::open(*this, HelpFileName, HelpFolders(QCoreApplication::applicationDirPath()));
}
