// The game kept for the next start, on disk: where its folder lies, and how the file is taken
// at start-up, whatever lies in its place, and set aside when it cannot be laid out again.

#include "storage/KeptGameFile.h"
#include "support/FileFixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <optional>

using namespace vo;

namespace {

constexpr uid_t Nobody = 65534;

// What lies in the kept file's place before the start-up takes it.
enum class InPlace { Nothing, File, LinkToFile, Folder, Unreadable };

}  // namespace

Q_DECLARE_METATYPE(InPlace)
Q_DECLARE_METATYPE(KeptGameFile::Taken::Found)

class TestKeptGame : public QObject {
    Q_OBJECT

private slots:
    void folderFollowsXdgStateHome_data() {
        QTest::addColumn<QByteArray>("xdgStateHome");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("unset") << QByteArray()
                               << QByteArray("/home/p/.local/state/veltano-ombrizo");
        QTest::newRow("absolute") << QByteArray("/var/st") << QByteArray("/var/st/veltano-ombrizo");
        QTest::newRow("with a blank")
            << QByteArray("/my state") << QByteArray("/my state/veltano-ombrizo");
        QTest::newRow("relative, ignored")
            << QByteArray("state") << QByteArray("/home/p/.local/state/veltano-ombrizo");
        QTest::newRow("dot-relative, ignored")
            << QByteArray("./state") << QByteArray("/home/p/.local/state/veltano-ombrizo");
    }
    void folderFollowsXdgStateHome() {
        QFETCH(QByteArray, xdgStateHome);
        QFETCH(QByteArray, folder);
        QCOMPARE(keptGameFolderFor(xdgStateHome, "/home/p"), folder);
    }

    void folderOfThisUserReadsTheEnvironment() {
        const QByteArray previous = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/srv/state of mine");
        QCOMPARE(keptGameFolder(), QByteArray("/srv/state of mine/veltano-ombrizo"));
        qputenv("XDG_STATE_HOME", previous);
    }

    void takeMeetsWhatLiesInPlace_data() {
        QTest::addColumn<InPlace>("inPlace");
        QTest::addColumn<KeptGameFile::Taken::Found>("found");
        QTest::addColumn<int>("error");
        using Found = KeptGameFile::Taken::Found;
        QTest::newRow("nothing") << InPlace::Nothing << Found::Nothing << 0;
        QTest::newRow("a file") << InPlace::File << Found::Bytes << 0;
        QTest::newRow("a link to a file") << InPlace::LinkToFile << Found::NotAFile << int(ELOOP);
        QTest::newRow("a folder") << InPlace::Folder << Found::NotAFile << 0;
        QTest::newRow("no permission") << InPlace::Unreadable << Found::Unreadable << int(EACCES);
    }
    void takeMeetsWhatLiesInPlace() {
        QFETCH(InPlace, inPlace);
        QFETCH(KeptGameFile::Taken::Found, found);
        QFETCH(int, error);
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        const QByteArray path = folder + "/kept-game.json";
        const QByteArray elsewhere = folder + "/elsewhere.json";
        QVERIFY(writeFile(elsewhere, "not to be touched"));
        switch (inPlace) {
            case InPlace::Nothing:
                break;
            case InPlace::File:
                QVERIFY(writeFile(path, "{\"version\": 1}"));
                break;
            case InPlace::LinkToFile:
                QVERIFY(::symlink(elsewhere.constData(), path.constData()) == 0);
                break;
            case InPlace::Folder:
                QVERIFY(::mkdir(path.constData(), 0700) == 0);
                QVERIFY(writeFile(path + "/inside", "the player's"));
                break;
            case InPlace::Unreadable:
                QVERIFY(writeFile(path, "{\"version\": 1}"));
                QVERIFY(::chmod(path.constData(), 0) == 0);
                // Root reads any file: the test takes it as an ordinary user of the folder.
                QVERIFY(::chmod(folder.constData(), 0777) == 0);
                break;
        }

        KeptGameFile file(folder);
        std::optional<EffectiveUser> asNobody;
        if (inPlace == InPlace::Unreadable && runningAsRoot()) asNobody.emplace(Nobody);
        const KeptGameFile::Taken taken = file.take();
        asNobody.reset();
        QCOMPARE(taken.found, found);
        if (error != 0) QCOMPARE(taken.error, error);
        if (found == KeptGameFile::Taken::Found::Bytes)
            QCOMPARE(taken.bytes, QByteArray("{\"version\": 1}"));

        // Nothing is left under the kept file's name, for another copy to take as well.
        struct stat info {};
        QCOMPARE(::lstat(path.constData(), &info), -1);

        // Set aside, it keeps what it held under a name that says so; the other file stays.
        const QByteArray aside = file.setTakenAside();
        QCOMPARE(aside.isEmpty(), inPlace == InPlace::Nothing);
        QCOMPARE(readFile(elsewhere), QByteArray("not to be touched"));
        if (inPlace == InPlace::Nothing) {
            QCOMPARE(entriesOf(folder), QList<QByteArray>{"elsewhere.json"});
            return;
        }
        QVERIFY2(aside.startsWith(folder + "/kept-game.not-restored-") && aside.endsWith(".json"),
                 aside.constData());
        QCOMPARE(entriesOf(folder).size(), 2);
        QVERIFY(::lstat(aside.constData(), &info) == 0);
        if (inPlace == InPlace::LinkToFile) QVERIFY(S_ISLNK(info.st_mode));
        if (inPlace == InPlace::Folder) QCOMPARE(readFile(aside + "/inside"), "the player's");
    }

    void aFileTakenAndDiscardedLeavesNothing() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QVERIFY(writeFile(folder + "/kept-game.json", "{}"));
        KeptGameFile file(folder);
        QCOMPARE(file.take().found, KeptGameFile::Taken::Found::Bytes);
        file.discardTaken();
        QVERIFY(entriesOf(folder).isEmpty());
    }

    void aFileIsTakenByOneCopyAlone() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QVERIFY(writeFile(folder + "/kept-game.json", "{}"));
        KeptGameFile first(folder);
        KeptGameFile second(folder);
        QCOMPARE(first.take().found, KeptGameFile::Taken::Found::Bytes);
        QCOMPARE(second.take().found, KeptGameFile::Taken::Found::Nothing);
        QVERIFY(second.setTakenAside().isEmpty());
    }

    void filesSetAsideInTheSameSecondKeepTheirOwnNames() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QList<QByteArray> asides;
        for (const QByteArray content : {"first", "second", "third"}) {
            QVERIFY(writeFile(folder + "/kept-game.json", content));
            KeptGameFile file(folder);
            QCOMPARE(file.take().bytes, content);
            asides << file.setTakenAside();
        }
        // A clock turning a second between two of them gives a fresh name; the others differ.
        QCOMPARE(QSet<QByteArray>(asides.begin(), asides.end()).size(), 3);
        QCOMPARE(readFile(asides.at(0)), QByteArray("first"));
        QCOMPARE(readFile(asides.at(2)), QByteArray("third"));
    }

    void aFolderThatTakesNoChangeCannotGiveItsFileUp() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QVERIFY(writeFile(folder + "/kept-game.json", "{}"));
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
        KeptGameFile file(folder);
        KeptGameFile::Taken taken;
        {
            std::optional<EffectiveUser> asNobody;
            if (runningAsRoot()) asNobody.emplace(Nobody);
            taken = file.take();
        }
        QVERIFY(::chmod(folder.constData(), 0700) == 0);
        QCOMPARE(taken.found, KeptGameFile::Taken::Found::Unreadable);
        QCOMPARE(taken.error, int(EACCES));
        // Left where it is, as it was.
        QCOMPARE(readFile(folder + "/kept-game.json"), QByteArray("{}"));
        QVERIFY(file.setTakenAside().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeptGame)
#include "tst_keptgame.moc"
