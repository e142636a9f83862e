// Help (F1): the help file shown in its window, where it is looked for, and a clear message
// when it is missing.

#include "app/HelpFile.h"
#include "platform/HelpWindow.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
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
        for (const char* topic :
             {"The game", "The mouse", "The keyboard and a screen reader", "The menu and its keys",
              "Statistics", "New game", "F2", "statistiche.dat", "Holding the four of cups"}) {
            QVERIFY2(text.contains(QLatin1String(topic)), topic);
        }
        // A second F1 brings back the same window.
        help->close();
        QTest::keyClick(&game.form(), Qt::Key_F1);
        QCOMPARE(game.form().findChildren<HelpWindow*>().size(), 1);
        QVERIFY(help->isVisible());
    }

    // A screen reader reads the help as a document the arrows walk; Tab reaches its links and
    // Esc closes it.
    void helpIsReadableByKeys() {
        QWidget owner;
        const QDir assets(QCoreApplication::applicationDirPath());
        HelpWindow* help = HelpWindow::open(owner, HelpFileName, {assets.path()});
        QVERIFY(help);
        QVERIFY(help->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QVERIFY(help->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(help);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Veltano Ombrizo Help"));
        QVERIFY(read->textInterface());
        QVERIFY(read->textInterface()
                    ->text(0, read->textInterface()->characterCount())
                    .contains(QLatin1String("The keyboard and a screen reader")));
        QTest::keyClick(help, Qt::Key_Tab);
        QVERIFY(help->textCursor().charFormat().isAnchor());
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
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
