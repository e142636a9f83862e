// Help (F1): the help file shown in its window, where it is looked for, and a clear message
// when it is missing.

#include "app/HelpFile.h"
#include "platform/HelpWindow.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace vo;

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // F1 opens the game's own help file, found beside the program, in a window of its own.
    void f1ShowsTheHelp() {
        GameFixture game;
        QTest::keyClick(&game.form(), Qt::Key_F1);
        auto* help = game.form().findChild<HelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        QCOMPARE(help->windowTitle(), QStringLiteral("Veltano Ombrizo Help"));
        const QString text = help->toPlainText();
        for (const char* topic : {"The game", "The mouse", "The menu and its keys", "Statistics",
                                  "New game", "F2", "statistiche.dat"}) {
            QVERIFY2(text.contains(QLatin1String(topic)), topic);
        }
        // A second F1 brings back the same window.
        help->close();
        QTest::keyClick(&game.form(), Qt::Key_F1);
        QCOMPARE(game.form().findChildren<HelpWindow*>().size(), 1);
        QVERIFY(help->isVisible());
    }

    void firstFolderHoldingTheFileWins() {
        QTemporaryDir empty, first, second;
        writeFile(first.filePath("game.hlp"), "<title>First</title><p>first help</p>");
        writeFile(second.filePath("game.hlp"), "<title>Second</title><p>second help</p>");
        QWidget owner;
        HelpWindow* help =
            HelpWindow::open(owner, "game.hlp", {empty.path(), first.path(), second.path()});
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("First"));
        QCOMPARE(help->toPlainText(), QStringLiteral("first help"));
    }

    void missingFileIsNamed() {
        QTemporaryDir empty, other;
        QWidget owner;
        owner.setWindowTitle("Veltano Ombrizo");
        MessageBoxAnswerer answerer;
        QVERIFY(!HelpWindow::open(owner, HelpFileName, {empty.path(), other.path()}));
        QCOMPARE(answerer.boxes.size(), 1);
        const SeenBox& box = answerer.boxes.front();
        QCOMPARE(box.caption, QStringLiteral("Veltano Ombrizo"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY(box.text.contains("\"veltanoombrizo.hlp\""));
        QVERIFY(box.text.contains(empty.path()));
        QVERIFY(box.text.contains(other.path()));
        QVERIFY(!owner.findChild<HelpWindow*>());
    }

    // An installed program looks beside itself, then in the installation's data folder.
    void helpFolders() {
        QCOMPARE(HelpFolders(VO_INSTALLED_PROGRAM_FOLDER),
                 (QStringList{VO_INSTALLED_PROGRAM_FOLDER, VO_INSTALLED_DATA_FOLDER}));
        QCOMPARE(HelpFolders("/opt/game/bin").first(), QStringLiteral("/opt/game/bin"));
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
