// The statistics record and its file: the byte format, the start-up folder, and what a load
// or a save does with every kind of file it may meet.

#include "rules/IoErrorText.h"
#include "rules/StartDir.h"
#include "rules/StatsFile.h"
#include "support/FileFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <functional>
#include <optional>

using namespace vo;

namespace {

QByteArray startedIn;        // the working directory before main() ran, read by main() below
QByteArray capturedAtStart;  // the start-up folder as the game takes it, in main() below
QByteArray startDir;         // the start-up folder of the fixture at hand

// A record whose 172 bytes are all different from their neighbours and from zero.
StatsBytes patternBytes(int seed) {
    StatsBytes bytes{};
    for (int i = 0; i < StatsFileSize; ++i) bytes[i] = std::uint8_t(seed + 7 * i + 1);
    return bytes;
}

QByteArray asByteArray(const StatsBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// `size` bytes of the pattern with seed 100 (it repeats past 172 bytes).
QByteArray fileBytes(int size) {
    QByteArray content;
    while (content.size() < size) content += asByteArray(patternBytes(100));
    return content.left(size);
}

// The folder's entries, hidden ones included: a save must leave no temporary file behind.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// What lies at the statistics path, or around it, before a load or a save.
enum Fixture {
    NoFile,
    FileOfSize,        // a file of `size` bytes
    ReadOnlyFile,      // a full file without write permission
    FolderOfThatName,  // a folder named statistiche.dat
    UnwritableFolder,  // the start-up folder cannot be written (holding a full file or not)
    UnreadableFolder,  // the start-up folder cannot even be searched
    FolderIsAFile,     // the start-up "folder" is a regular file: nothing can be made in it
};

// Lays out `fixture` under `root` and points startDir at the start-up folder; false if the
// fixture could not be made.
bool layOut(const QString& root, Fixture fixture, int size) {
    QString folder = root;
    bool made = true;
    const QString path = root + QStringLiteral("/statistiche.dat");
    // Open to everyone, so that only the fixture's own restriction stops an ordinary user: a
    // save could replace a read-only file here if it did not look first.
    ::chmod(QFile::encodeName(root).constData(), 0777);
    switch (fixture) {
        case NoFile:
            break;
        case FileOfSize:
            made = writeFile(path, fileBytes(size));
            break;
        case ReadOnlyFile:
            made = writeFile(path, fileBytes(size));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            break;
        case FolderOfThatName:
            made = QDir(root).mkdir(QStringLiteral("statistiche.dat"));
            break;
        case UnwritableFolder:
        case UnreadableFolder:
            if (size > 0) {
                made = writeFile(path, fileBytes(size)) &&
                       QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ReadOther | QFile::WriteOther);
            }
            ::chmod(QFile::encodeName(root).constData(), fixture == UnwritableFolder ? 0555 : 0);
            break;
        case FolderIsAFile:
            folder = root + QStringLiteral("/plain-file");
            made = writeFile(folder, "not a folder");
            break;
    }
    startDir = QFile::encodeName(folder);
    return made;
}

bool deniedOnlyByPermissions(Fixture fixture) {
    return fixture == ReadOnlyFile || fixture == UnwritableFolder || fixture == UnreadableFolder;
}

// Runs `job` in a child process under the identity of an ordinary user (nobody) and returns
// what it gave back, or nothing when the switch was refused: file permissions do not stop
// root, so as root a permission fixture is met this way.
std::optional<QByteArray> asOrdinaryUser(const std::function<QByteArray()>& job) {
    constexpr uid_t Nobody = 65534;
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0) {
            ::_exit(2);
        }
        const QByteArray answer = job();
        const bool sent = ::write(channel[1], answer.constData(), answer.size()) == answer.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) answer.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return answer;
}

// Runs `job` here, or as an ordinary user when root would pass the fixture's permissions.
std::optional<QByteArray> meetingTheFixture(Fixture fixture,
                                            const std::function<QByteArray()>& job) {
    if (deniedOnlyByPermissions(fixture) && runningAsRoot()) return asOrdinaryUser(job);
    return job();
}

// Gives the temporary folder its permissions back, so that it can be removed.
void restoreAccess(const QString& root) { ::chmod(QFile::encodeName(root).constData(), 0700); }

}  // namespace

Q_DECLARE_METATYPE(Fixture)

class StatsFileTest : public QObject {
    Q_OBJECT

private slots:
    void startDirIsTheFolderTheProgramStartedIn() {
        // main() below has changed the working directory since: the folder was taken before.
        QVERIFY(!startedIn.isEmpty());
        QCOMPARE(capturedAtStart, startedIn);
        QVERIFY(QFile::encodeName(QDir::currentPath()) != startedIn);
        QCOMPARE(statsFilePath(capturedAtStart), startedIn + "/statistiche.dat");
    }

    void pathAlwaysAddsTheSeparator_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("folder") << QByteArray("/home/player/games")
                                << QByteArray("/home/player/games/statistiche.dat");
        QTest::newRow("root") << QByteArray("/") << QByteArray("//statistiche.dat");
        QTest::newRow("no folder") << QByteArray() << QByteArray();
    }
    void pathAlwaysAddsTheSeparator() {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, path);
        QCOMPARE(statsFilePath(folder), path);
    }

    void bytesAreLittleEndianInRecordOrder() {
        StatsCounters record;
        record.GamesWon = 0x04030201;
        record.GamesLost = -2;
        record.PlacedTally[0] = 0x7FFFFFFF;
        record.PlacedTally[40] = INT32_MIN;
        const StatsBytes bytes = encodeStats(record);
        const QByteArray expected = QByteArray::fromHex("01020304") +
                                    QByteArray::fromHex("feffffff") +
                                    QByteArray::fromHex("ffffff7f") + QByteArray(39 * 4, '\0') +
                                    QByteArray::fromHex("00000080");
        QCOMPARE(asByteArray(bytes), expected);
        QCOMPARE(decodeStats(bytes), record);
    }

    void everyBytePatternRoundTrips() {
        const StatsBytes bytes = patternBytes(3);
        QCOMPARE(encodeStats(decodeStats(bytes)), bytes);
    }

    void countersWrapAtTheTop() {
        std::int32_t counter = INT_MAX;
        addOne(counter);
        QCOMPARE(counter, INT_MIN);
        addOne(counter);
        QCOMPARE(counter, INT_MIN + 1);
        counter = -1;
        addOne(counter);
        QCOMPARE(counter, 0);
    }

    void ioErrorTexts_data() {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such file") << ENOENT << "File not found";
        QTest::newRow("name too long") << ENAMETOOLONG << "Invalid filename";
        QTest::newRow("not a folder on the way") << ENOTDIR << "Invalid filename";
        QTest::newRow("too many open") << EMFILE << "Too many open files";
        QTest::newRow("too many in the system") << ENFILE << "Too many open files";
        QTest::newRow("no access") << EACCES << "File access denied";
        QTest::newRow("not permitted") << EPERM << "File access denied";
        QTest::newRow("read-only file system") << EROFS << "File access denied";
        QTest::newRow("a folder") << EISDIR << "File access denied";
        QTest::newRow("no space") << ENOSPC << "Disk full";
        QTest::newRow("quota") << EDQUOT << "Disk full";
        QTest::newRow("device error") << EIO << QStringLiteral("I/O error %1").arg(EIO);
        QTest::newRow("too large") << EFBIG << QStringLiteral("I/O error %1").arg(EFBIG);
    }
    void ioErrorTexts() {
        QFETCH(int, systemError);
        QFETCH(QString, text);
        QCOMPARE(ioErrorText(systemError), text);
    }

    void load_data() {
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bytesFromFile");  // -1: the file is not opened, all zero
        QTest::addColumn<QString>("message");
        const QString beyond = ReadBeyondEndOfFile;
        QTest::newRow("no file") << NoFile << 0 << -1 << QString();
        QTest::newRow("0 bytes") << FileOfSize << 0 << 0 << beyond;
        QTest::newRow("100 bytes") << FileOfSize << 100 << 100 << beyond;
        QTest::newRow("171 bytes") << FileOfSize << 171 << 171 << beyond;
        QTest::newRow("172 bytes") << FileOfSize << 172 << 172 << QString();
        QTest::newRow("173 bytes") << FileOfSize << 173 << 172 << QString();
        QTest::newRow("200 bytes") << FileOfSize << 200 << 172 << QString();
        QTest::newRow("folder of that name") << FolderOfThatName << 0 << -1 << QString();
        QTest::newRow("start-up folder is a file") << FolderIsAFile << 0 << -1 << QString();
        QTest::newRow("read-only file") << ReadOnlyFile << 172 << -1 << QString();
        QTest::newRow("no access to the folder") << UnreadableFolder << 172 << -1 << QString();
    }
    void load() {
        QFETCH(Fixture, fixture);
        QFETCH(int, size);
        QFETCH(int, bytesFromFile);
        QFETCH(QString, message);
        QTemporaryDir root;
        QVERIFY(layOut(root.path(), fixture, size));

        // The record starts out full: a file that is not opened zeroes it, a short one
        // overwrites only its first bytes.
        const StatsBytes before = patternBytes(50);
        const auto answer = meetingTheFixture(fixture, [&before] {
            StatsCounters record = decodeStats(before);
            const QString reported = readStatsFile(statsFilePath(startDir), record);
            return asByteArray(encodeStats(record)) + reported.toUtf8();
        });
        restoreAccess(root.path());
        if (!answer) QSKIP("running as root, and an ordinary user's identity was refused");

        StatsBytes loaded{};
        std::copy_n(answer->constData(), StatsFileSize, loaded.begin());
        const StatsCounters record = decodeStats(loaded);
        QCOMPARE(QString::fromUtf8(answer->mid(StatsFileSize)), message);
        QByteArray expected(StatsFileSize, '\0');
        if (bytesFromFile >= 0) {
            expected = fileBytes(bytesFromFile) + asByteArray(before).mid(bytesFromFile);
        }
        QCOMPARE(asByteArray(encodeStats(record)), expected);
    }

    void save_data() {
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("written");
        QTest::newRow("no file") << NoFile << 0 << true;
        QTest::newRow("100 bytes") << FileOfSize << 100 << true;
        QTest::newRow("172 bytes") << FileOfSize << 172 << true;
        QTest::newRow("200 bytes") << FileOfSize << 200 << true;
        QTest::newRow("folder of that name") << FolderOfThatName << 0 << false;
        QTest::newRow("start-up folder is a file") << FolderIsAFile << 0 << false;
        QTest::newRow("read-only file") << ReadOnlyFile << 172 << false;
        QTest::newRow("unwritable folder") << UnwritableFolder << 0 << false;
        // The new file cannot be made beside the old one: the old one is left as it was.
        QTest::newRow("unwritable folder holding the file") << UnwritableFolder << 172 << false;
    }
    void save() {
        QFETCH(Fixture, fixture);
        QFETCH(int, size);
        QFETCH(bool, written);
        QTemporaryDir root;
        QVERIFY(layOut(root.path(), fixture, size));
        const QString folder = QFile::decodeName(startDir);
        const QStringList entriesBefore = entriesOf(folder);
        const QByteArray contentBefore = readFile(statsFilePath(startDir));

        const auto reported = meetingTheFixture(fixture, [] {
            return writeStatsFile(statsFilePath(startDir), decodeStats(patternBytes(9))).toUtf8();
        });
        restoreAccess(root.path());
        if (!reported) QSKIP("running as root, and an ordinary user's identity was refused");

        // A file that cannot be written is passed over without a word.
        QCOMPARE(*reported, QByteArray());
        if (written) {
            QCOMPARE(readFile(statsFilePath(startDir)), asByteArray(patternBytes(9)));
            QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("statistiche.dat")});
        } else {
            QCOMPARE(entriesOf(folder), entriesBefore);
            QCOMPARE(readFile(statsFilePath(startDir)), contentBefore);
        }
    }

    void saveKeepsTheFilePermissions() {
        QTemporaryDir root;
        startDir = QFile::encodeName(root.path());
        QVERIFY(writeFile(statsFilePath(startDir), fileBytes(172)));
        QFile::setPermissions(statsFilePath(startDir),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(writeStatsFile(statsFilePath(startDir), StatsCounters()), QString());
        QCOMPARE(QFile::permissions(statsFilePath(startDir)),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                     QFile::ReadGroup);
    }

    void failedSaveLeavesTheOldFileWhole_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("message");
        QTest::newRow("short write") << 100 << DiskFull;
        QTest::newRow("write fails") << 0 << QStringLiteral("I/O error %1").arg(EFBIG);
    }
    void failedSaveLeavesTheOldFileWhole() {
        QFETCH(int, limit);
        QFETCH(QString, message);
        QTemporaryDir root;
        startDir = QFile::encodeName(root.path());
        const QByteArray old = fileBytes(172);
        QVERIFY(writeFile(statsFilePath(startDir), old));

        QString reported;
        {
            FileSizeLimit full{rlim_t(limit)};
            reported = writeStatsFile(statsFilePath(startDir), decodeStats(patternBytes(9)));
        }
        QCOMPARE(reported, message);
        QCOMPARE(readFile(statsFilePath(startDir)), old);
        QCOMPARE(entriesOf(root.path()), QStringList{QStringLiteral("statistiche.dat")});
    }

    void saveThenLoadGivesTheRecordBack() {
        QTemporaryDir root;
        startDir = QFile::encodeName(root.path());
        StatsCounters record;
        record.GamesWon = 3;
        record.GamesLost = INT_MIN;
        record.PlacedTally[7] = -3;
        record.PlacedTally[40] = 3;
        QCOMPARE(writeStatsFile(statsFilePath(startDir), record), QString());
        QCOMPARE(QFileInfo(statsFilePath(startDir)).size(), qint64(StatsFileSize));
        StatsCounters loaded;
        QCOMPARE(readStatsFile(statsFilePath(startDir), loaded), QString());
        QCOMPARE(loaded, record);
    }
};

int main(int argc, char** argv) {
    char here[4096];
    startedIn = ::getcwd(here, sizeof here);
    capturedAtStart = captureStartDir();
    // Move elsewhere before anything else runs: the game must keep the folder it started in.
    QTemporaryDir elsewhere;
    if (!QDir::setCurrent(elsewhere.path())) return 2;
    QCoreApplication application(argc, argv);
    StatsFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statsfile.moc"
