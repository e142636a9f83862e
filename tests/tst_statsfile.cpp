// The statistics record and its file: the byte format, the start-up folder, and what a load
// or a save does with every kind of file or folder it may meet, hostile ones included.

#include "storage/IoErrorText.h"
#include "storage/StartDir.h"
#include "storage/StatsFile.h"
#include "storage/StatsRecord.h"
#include "support/FileFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>

using namespace vo;

namespace {

QByteArray startedIn;        // the working directory before main() ran, read by main() below
QByteArray capturedAtStart;  // the start-up folder as the game takes it, in main() below

constexpr uid_t Nobody = 65534;
// An ordinary user other than nobody, who meets nobody's files as a stranger's.
constexpr uid_t AnotherUser = 65533;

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

// The record that the first 172 bytes of `file` spell, read here by hand rather than by the
// game's own decoder: 43 counters of 4 bytes, least significant byte first.
StatsCounters recordSpelledBy(const QByteArray& file) {
    const auto counter = [&file](int index) {
        std::uint32_t value = 0;
        for (int byte = 3; byte >= 0; --byte) {
            value = value << 8 | std::uint8_t(file.at(4 * index + byte));
        }
        return std::int32_t(value);
    };
    StatsCounters record;
    record.GamesWon = counter(0);
    record.GamesLost = counter(1);
    for (int n = 0; n <= 40; ++n) record.PlacedTally[n] = counter(2 + n);
    return record;
}

// A record carried from a child process to the test, in memory order (not the file's).
QByteArray carried(const StatsCounters& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

StatsCounters uncarried(const QByteArray& bytes) {
    StatsCounters record;
    std::memcpy(&record, bytes.constData(), sizeof record);
    return record;
}

QByteArray pathIn(const QTemporaryDir& root) { return QFile::encodeName(root.path()); }

// The folder of the statistics file at `path`, opened as the game holds its start-up folder.
StartFolder folderOf(const QByteArray& path) {
    return StartFolder(path.left(path.lastIndexOf('/')));
}

// What lies at `path` itself: its type, and where it leads if it is a link.
QByteArray whatLiesAt(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) return "nothing";
    QByteArray what = QByteArray::number(info.st_mode & S_IFMT, 8);
    if (S_ISLNK(info.st_mode)) {
        char target[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), target, sizeof target);
        what += " -> " + QByteArray(target, int(std::max<ssize_t>(size, 0)));
    }
    return what;
}

// Every entry of the folder with what lies there.
QByteArray pictureOf(const QByteArray& folder) {
    QByteArray picture;
    for (const QByteArray& name : entriesOf(folder)) {
        picture += name + ": " + whatLiesAt(folder + '/' + name) + '\n';
    }
    return picture;
}

struct stat statusOf(const QByteArray& path) {
    struct stat info {};
    ::stat(path.constData(), &info);
    return info;
}

// Leaves a Unix socket at `path`, as a program that listened there and ended would.
bool makeSocket(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return bound;
}

// What lies at the statistics path, or around it, before a load or a save.
enum Fixture {
    NoFile,
    FileOfSize,        // a file of `size` bytes
    ReadOnlyFile,      // a full file without write permission
    FolderOfThatName,  // a folder named statistiche.dat
    UnwritableFolder,  // the start-up folder cannot be written (holding someone's file or not)
    UnwritableFolderOwnFile,  // ... holding a full file of the user who saves
    UnreadableFolder,         // the start-up folder cannot even be searched
    FolderIsAFile,            // the start-up "folder" is a regular file: nothing can be made in it
    Pipe,                     // a named pipe that nobody writes to or reads from
    Socket,                   // a Unix socket left behind
    LinkToDevice,             // a symbolic link to a device like /dev/null
    LinkLoop,                 // a symbolic link to itself
    LinkToFile,               // a symbolic link to a full file in another folder
};

bool deniedOnlyByPermissions(Fixture fixture) {
    return fixture == ReadOnlyFile || fixture == UnwritableFolder ||
           fixture == UnwritableFolderOwnFile || fixture == UnreadableFolder;
}

// Lays out `fixture` under `root` and sets `folder` to the start-up folder; false if the
// fixture could not be made.
bool layOut(const QByteArray& root, Fixture fixture, int size, QByteArray& folder) {
    folder = root;
    const QByteArray path = root + "/statistiche.dat";
    // Open to everyone, so that only the fixture's own restriction stops an ordinary user: a
    // save could replace a read-only file here if it did not look first.
    ::chmod(root.constData(), 0777);
    switch (fixture) {
        case NoFile:
            return true;
        case FileOfSize:
            return writeFile(path, fileBytes(size));
        case ReadOnlyFile:
            return writeFile(path, fileBytes(size)) && ::chmod(path.constData(), 0444) == 0;
        case FolderOfThatName:
            return ::mkdir(path.constData(), 0777) == 0;
        case UnwritableFolder:
        case UnwritableFolderOwnFile:
        case UnreadableFolder: {
            bool made = true;
            if (size > 0) {
                made = writeFile(path, fileBytes(size)) && ::chmod(path.constData(), 0606) == 0;
            }
            // The user who saves is nobody when the tests run as root.
            if (fixture == UnwritableFolderOwnFile && runningAsRoot()) {
                made = made && ::chown(path.constData(), Nobody, Nobody) == 0;
            }
            ::chmod(root.constData(), fixture == UnreadableFolder ? 0 : 0555);
            return made;
        }
        case FolderIsAFile:
            folder = root + "/plain-file";
            return writeFile(folder, "not a folder");
        case Pipe:
            return ::mkfifo(path.constData(), 0666) == 0;
        case Socket:
            return makeSocket(path);
        case LinkToDevice: {
            // Root gets a device of its own, so that a faulty save cannot spoil /dev/null; an
            // ordinary user could not replace /dev/null anyway.
            const QByteArray device = runningAsRoot() ? root + "/device" : "/dev/null";
            return (!runningAsRoot() ||
                    ::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) &&
                   ::symlink(device.constData(), path.constData()) == 0;
        }
        case LinkLoop:
            return ::symlink("statistiche.dat", path.constData()) == 0;
        case LinkToFile:
            folder = root + "/start";
            return ::mkdir(folder.constData(), 0777) == 0 &&
                   ::mkdir((root + "/elsewhere").constData(), 0777) == 0 &&
                   writeFile(root + "/elsewhere/stats.bin", fileBytes(size)) &&
                   ::symlink("../elsewhere/stats.bin", (folder + "/statistiche.dat").constData()) ==
                       0;
    }
    return false;
}

// Runs `job` in a child process: as nobody when root would pass the fixture's permissions.
std::optional<QByteArray> meetingTheFixture(Fixture fixture,
                                            const std::function<QByteArray()>& job) {
    const bool asNobody = deniedOnlyByPermissions(fixture) && runningAsRoot();
    return inChild(job, asNobody ? std::optional<uid_t>(Nobody) : std::nullopt);
}

// Gives the temporary folder its permissions back, so that it can be removed.
void restoreAccess(const QByteArray& root) { ::chmod(root.constData(), 0700); }

// Sets the umask while it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

}  // namespace

Q_DECLARE_METATYPE(Fixture)

class StatsFileTest : public QObject {
    Q_OBJECT

private slots:
    void startDirIsTheFolderTheProgramStartedIn() {
        // main() below has changed the working directory since: the folder was taken before.
        QVERIFY(!startedIn.isEmpty());
        QCOMPARE(capturedAtStart, startedIn);
        QVERIFY(captureStartDir() != startedIn);
        QCOMPARE(captureStartDir(), QFile::encodeName(QDir::currentPath()));
        QCOMPARE(statsFilePath(capturedAtStart), startedIn + "/statistiche.dat");
    }

    void pathAlwaysAddsTheSeparator_data() {
        QTest::addColumn<QByteArray>("startDir");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("folder") << QByteArray("/home/player/games")
                                << QByteArray("/home/player/games/statistiche.dat");
        QTest::newRow("root") << QByteArray("/") << QByteArray("//statistiche.dat");
        QTest::newRow("no folder") << QByteArray() << QByteArray();
    }
    void pathAlwaysAddsTheSeparator() {
        QFETCH(QByteArray, startDir);
        QFETCH(QByteArray, path);
        QCOMPARE(statsFilePath(startDir), path);
    }

    void folderNameKeepsItsBytes() {
        // A name that is not UTF-8 ("café" in Latin-1) reaches the file unchanged.
        QTemporaryDir root;
        const QByteArray folder = pathIn(root) + "/caf\xe9";
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        const auto taken = inChild([&folder] {
            return ::chdir(folder.constData()) == 0 ? captureStartDir() : QByteArray();
        });
        QVERIFY(taken);
        QCOMPARE(*taken, folder);

        const QByteArray path = statsFilePath(*taken);
        const QByteArray content = fileBytes(172);
        QCOMPARE(writeStatsFile(folderOf(path), recordSpelledBy(content)), QString());
        QCOMPARE(entriesOf(folder), QList<QByteArray>{"statistiche.dat"});
        QCOMPARE(readFile(folder + "/statistiche.dat"), content);
        StatsCounters loaded;
        QCOMPARE(readStatsFile(folderOf(path), loaded), QString());
        QCOMPARE(loaded, recordSpelledBy(content));
        removeStatsFile(folderOf(path));
        QCOMPARE(entriesOf(folder), QList<QByteArray>{});
        // QTemporaryDir cannot name it to remove it.
        QVERIFY(::rmdir(folder.constData()) == 0);
    }

    void goneStartUpFolderKeepsNoStatistics_data() {
        QTest::addColumn<bool>("goneBeforeStart");
        QTest::newRow("gone before the start") << true;
        QTest::newRow("gone after the start") << false;
    }
    void goneStartUpFolderKeepsNoStatistics() {
        QFETCH(bool, goneBeforeStart);
        // Whatever lies at the root before must lie there after, untouched.
        const QByteArray rootFile = "/statistiche.dat";
        const QByteArray atRootBefore = whatLiesAt(rootFile) + readFile(rootFile);
        QTemporaryDir root;
        const QByteArray folder = pathIn(root) + "/start";
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);

        const auto answer = inChild([&] {
            if (::chdir(folder.constData()) != 0) return QByteArray("no chdir");
            if (goneBeforeStart && ::rmdir(folder.constData()) != 0) return QByteArray("no rmdir");
            const StartFolder taken = StartFolder::current();
            if (!goneBeforeStart && ::rmdir(folder.constData()) != 0) return QByteArray("no rmdir");
            const QByteArray path = statsFilePath(taken.path());
            StatsCounters record = recordSpelledBy(fileBytes(172));
            const QString loaded = readStatsFile(taken, record);
            const QString saved = writeStatsFile(taken, recordSpelledBy(fileBytes(172)));
            removeStatsFile(taken);
            return carried(record) + taken.path() + '|' + path + '|' + loaded.toUtf8() + '|' +
                   saved.toUtf8();
        });
        QVERIFY(answer);
        QCOMPARE(uncarried(*answer), StatsCounters());
        const QList<QByteArray> parts = answer->mid(sizeof(StatsCounters)).split('|');
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0], goneBeforeStart ? QByteArray() : folder);
        QCOMPARE(parts[1], goneBeforeStart ? QByteArray() : folder + "/statistiche.dat");
        // Nothing reported, nothing loaded, nothing written anywhere.
        QCOMPARE(parts[2], QByteArray());
        QCOMPARE(parts[3], QByteArray());
        QCOMPARE(entriesOf(pathIn(root)), QList<QByteArray>{});
        QCOMPARE(whatLiesAt(rootFile) + readFile(rootFile), atRootBefore);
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
        QCOMPARE(decodeStats(bytes), recordSpelledBy(asByteArray(bytes)));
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
        const QString beyond = readBeyondEndOfFileText();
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
        // Neither waits for a writer that never comes.
        QTest::newRow("named pipe") << Pipe << 0 << -1 << QString();
        QTest::newRow("socket") << Socket << 0 << -1 << QString();
        QTest::newRow("link to a device") << LinkToDevice << 0 << -1 << QString();
        QTest::newRow("link to itself") << LinkLoop << 0 << -1 << QString();
        QTest::newRow("link to a file elsewhere") << LinkToFile << 172 << 172 << QString();
    }
    void load() {
        QFETCH(Fixture, fixture);
        QFETCH(int, size);
        QFETCH(int, bytesFromFile);
        QFETCH(QString, message);
        QTemporaryDir root;
        QByteArray folder;
        QVERIFY(layOut(pathIn(root), fixture, size, folder));

        // The record starts out full: a file that is not opened zeroes it, a short one
        // overwrites only its first bytes.
        const QByteArray before = asByteArray(patternBytes(50));
        const auto answer = meetingTheFixture(fixture, [&] {
            StatsCounters record = recordSpelledBy(before);
            const QString reported = readStatsFile(StartFolder(folder), record);
            return carried(record) + reported.toUtf8();
        });
        restoreAccess(pathIn(root));
        QVERIFY2(answer, "the load did not finish (or an ordinary user's identity was refused)");

        QCOMPARE(QString::fromUtf8(answer->mid(sizeof(StatsCounters))), message);
        QByteArray expected(StatsFileSize, '\0');
        if (bytesFromFile >= 0) expected = fileBytes(bytesFromFile) + before.mid(bytesFromFile);
        QCOMPARE(uncarried(*answer), recordSpelledBy(expected));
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
        // The file cannot be replaced, but it can be written: it is, in place.
        QTest::newRow("unwritable folder holding a file") << UnwritableFolder << 172 << true;
        QTest::newRow("unwritable folder holding our file")
            << UnwritableFolderOwnFile << 172 << true;
        // Neither is waited on nor replaced by a file.
        QTest::newRow("named pipe") << Pipe << 0 << false;
        QTest::newRow("socket") << Socket << 0 << false;
        // A link gives way to the file; what it leads to is not written.
        QTest::newRow("link to a device") << LinkToDevice << 0 << true;
        QTest::newRow("link to itself") << LinkLoop << 0 << true;
    }
    void save() {
        QFETCH(Fixture, fixture);
        QFETCH(int, size);
        QFETCH(bool, written);
        QTemporaryDir root;
        QByteArray folder;
        QVERIFY(layOut(pathIn(root), fixture, size, folder));
        const QByteArray path = folder + "/statistiche.dat";
        const QByteArray pictureBefore = pictureOf(folder);
        const QByteArray contentBefore = readFile(path);
        QList<QByteArray> entriesWritten = entriesOf(folder);
        if (!entriesWritten.contains("statistiche.dat")) entriesWritten << "statistiche.dat";
        std::sort(entriesWritten.begin(), entriesWritten.end());

        const QByteArray content = asByteArray(patternBytes(9));
        const auto reported = meetingTheFixture(fixture, [&] {
            return writeStatsFile(StartFolder(folder), recordSpelledBy(content)).toUtf8();
        });
        restoreAccess(pathIn(root));
        QVERIFY2(reported, "the save did not finish (or an ordinary user's identity was refused)");

        // A file that cannot be written is passed over without a word.
        QCOMPARE(*reported, QByteArray());
        if (written) {
            QCOMPARE(whatLiesAt(path), QByteArray::number(S_IFREG, 8));
            QCOMPARE(readFile(path), content);
            QCOMPARE(entriesOf(folder), entriesWritten);
        } else {
            QCOMPARE(pictureOf(folder), pictureBefore);
            QCOMPARE(readFile(path), contentBefore);
        }
    }

    void readOnlyFileIsReadOnlyToTheUserWhoRunsTheGame() {
        // Whoever runs the game, root included, whom the system would let write it: the
        // statistics start from zero and the file is never written.
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        QVERIFY(writeFile(path, fileBytes(172)));
        QVERIFY(::chmod(path.constData(), 0444) == 0);
        StatsCounters record = recordSpelledBy(asByteArray(patternBytes(9)));
        QCOMPARE(readStatsFile(folderOf(path), record), QString());
        QCOMPARE(record, StatsCounters());
        QCOMPARE(writeStatsFile(folderOf(path), recordSpelledBy(asByteArray(patternBytes(9)))),
                 QString());
        QCOMPARE(readFile(path), fileBytes(172));
        QCOMPARE(entriesOf(pathIn(root)), QList<QByteArray>{"statistiche.dat"});
    }

    void saveReplacesALink_data() {
        QTest::addColumn<QByteArray>("link");  // made in the start-up folder; "" for none
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("absolute") << QByteArray() << QByteArray("ROOT/elsewhere/stats.bin") << true;
        QTest::newRow("relative") << QByteArray() << QByteArray("../elsewhere/stats.bin") << true;
        QTest::newRow("link to a link")
            << QByteArray("middle") << QByteArray("../elsewhere/stats.bin") << true;
        QTest::newRow("link to no file yet")
            << QByteArray() << QByteArray("../elsewhere/stats.bin") << false;
    }
    void saveReplacesALink() {
        QFETCH(QByteArray, link);
        QFETCH(QByteArray, target);
        QFETCH(bool, targetExists);
        QTemporaryDir root;
        const QByteArray start = pathIn(root) + "/start";
        const QByteArray elsewhere = pathIn(root) + "/elsewhere";
        const QByteArray file = elsewhere + "/stats.bin";
        const QByteArray path = start + "/statistiche.dat";
        QVERIFY(::mkdir(start.constData(), 0700) == 0);
        QVERIFY(::mkdir(elsewhere.constData(), 0700) == 0);
        if (targetExists) QVERIFY(writeFile(file, fileBytes(100)));
        target.replace("ROOT", pathIn(root));
        if (link.isEmpty()) {
            QVERIFY(::symlink(target.constData(), path.constData()) == 0);
        } else {
            QVERIFY(::symlink(target.constData(), (start + '/' + link).constData()) == 0);
            QVERIFY(::symlink(link.constData(), path.constData()) == 0);
        }
        const QByteArray elsewhereBefore = pictureOf(elsewhere);

        const QByteArray content = asByteArray(patternBytes(9));
        {
            Umask chosen(022);
            QCOMPARE(writeStatsFile(folderOf(path), recordSpelledBy(content)), QString());
        }
        // The link gives way to a file of our own; what it led to is as it was.
        QCOMPARE(whatLiesAt(path), QByteArray::number(S_IFREG, 8));
        QCOMPARE(readFile(path), content);
        QCOMPARE(statusOf(path).st_mode & 07777, mode_t(0644));
        QCOMPARE(pictureOf(elsewhere), elsewhereBefore);
        QCOMPARE(readFile(file), targetExists ? fileBytes(100) : QByteArray());
        QCOMPARE(int(entriesOf(start).size()), link.isEmpty() ? 1 : 2);
    }

    void saveKeepsAStrangersFile_data() {
        QTest::addColumn<int>("folderMode");
        QTest::newRow("shared sticky folder") << 01777;
        QTest::newRow("folder open to all") << 0777;
    }
    void saveKeepsAStrangersFile() {
        QFETCH(int, folderMode);
        // Only root can give a file to nobody and then save as someone else.
        QVERIFY2(runningAsRoot(), "needs root to lay out another user's file");
        QTemporaryDir root;
        const QByteArray folder = pathIn(root) + "/shared";
        const QByteArray path = folder + "/statistiche.dat";
        QVERIFY(::chmod(pathIn(root).constData(), 0755) == 0);
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(::chmod(folder.constData(), mode_t(folderMode)) == 0);
        // Longer than a record: rewritten in place, it is cut to 172 bytes.
        QVERIFY(writeFile(path, fileBytes(200)));
        QVERIFY(::chown(path.constData(), Nobody, Nobody) == 0);
        QVERIFY(::chmod(path.constData(), 0666) == 0);

        const QByteArray content = asByteArray(patternBytes(9));
        const auto reported = inChild(
            [&] { return writeStatsFile(folderOf(path), recordSpelledBy(content)).toUtf8(); },
            AnotherUser);
        QVERIFY2(reported, "the save did not finish, or another user's identity was refused");
        QCOMPARE(*reported, QByteArray());
        QCOMPARE(readFile(path), content);
        QCOMPARE(entriesOf(folder), QList<QByteArray>{"statistiche.dat"});
        const struct stat after = statusOf(path);
        QCOMPARE(after.st_uid, Nobody);
        QCOMPARE(after.st_mode & 07777, mode_t(0666));
    }

    void newFileModeFollowsTheUmask_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("077") << 077 << 0600;
        QTest::newRow("002") << 002 << 0664;
    }
    void newFileModeFollowsTheUmask() {
        QFETCH(int, mask);
        QFETCH(int, mode);
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        {
            Umask chosen{mode_t(mask)};
            QCOMPARE(writeStatsFile(folderOf(path), StatsCounters()), QString());
        }
        QCOMPARE(statusOf(path).st_mode & 07777, mode_t(mode));
    }

    void saveKeepsTheFileMode_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("0640") << 0640;
        QTest::newRow("0604") << 0604;
        QTest::newRow("0666") << 0666;
    }
    void saveKeepsTheFileMode() {
        QFETCH(int, mode);
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        QVERIFY(writeFile(path, fileBytes(172)));
        QVERIFY(::chmod(path.constData(), mode_t(mode)) == 0);
        {
            Umask chosen(077);
            QCOMPARE(writeStatsFile(folderOf(path), StatsCounters()), QString());
        }
        QCOMPARE(statusOf(path).st_mode & 07777, mode_t(mode));
        QCOMPARE(readFile(path), QByteArray(StatsFileSize, '\0'));
    }

    void failedSaveLeavesTheOldFileWhole_data() {
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("message");
        QTest::newRow("short write") << true << 100 << diskFullText();
        QTest::newRow("write fails") << true << 0 << QStringLiteral("I/O error %1").arg(EFBIG);
        QTest::newRow("new file, short write") << false << 100 << diskFullText();
        QTest::newRow("new file, write fails")
            << false << 0 << QStringLiteral("I/O error %1").arg(EFBIG);
    }
    void failedSaveLeavesTheOldFileWhole() {
        QFETCH(bool, oldFile);
        QFETCH(int, limit);
        QFETCH(QString, message);
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        const QByteArray old = fileBytes(172);
        if (oldFile) QVERIFY(writeFile(path, old));

        QString reported;
        {
            FileSizeLimit full{rlim_t(limit)};
            reported =
                writeStatsFile(folderOf(path), recordSpelledBy(asByteArray(patternBytes(9))));
        }
        QCOMPARE(reported, message);
        QCOMPARE(readFile(path), oldFile ? old : QByteArray());
        QCOMPARE(entriesOf(pathIn(root)),
                 oldFile ? QList<QByteArray>{"statistiche.dat"} : QList<QByteArray>{});
    }

    void fileSizeLimitIsReportedNotFatal() {
        // The program ignores SIGXFSZ, as main() has it ignored: a save past the limit then
        // returns its message instead of ending the process.
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        const auto reported = inChild([&path] {
            ignoreFileSizeSignal();
            rlimit none{};
            ::getrlimit(RLIMIT_FSIZE, &none);
            none.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &none);
            return writeStatsFile(folderOf(path), StatsCounters()).toUtf8();
        });
        QVERIFY2(reported, "the save ended the process");
        QCOMPARE(*reported, QStringLiteral("I/O error %1").arg(EFBIG).toUtf8());
        QCOMPARE(entriesOf(pathIn(root)), QList<QByteArray>{});
    }

    void interruptedSaveLeavesNothingForLong_data() {
        QTest::addColumn<QByteArray>("name");  // what lies beside the file before the save
        QTest::addColumn<int>("leftover");
        QTest::addColumn<bool>("cleared");
        const QByteArray saves = ".statistiche.dat.saving-";
        QTest::newRow("part of a file") << saves + "0123456789abcdef" << int(S_IFREG) << true;
        QTest::newRow("a link planted there")
            << saves + "0123456789abcdef" << int(S_IFLNK) << false;
        QTest::newRow("a pipe planted there")
            << saves + "0123456789abcdef" << int(S_IFIFO) << false;
        // The player's own files, however like a save's their names are.
        QTest::newRow("backup") << QByteArray("statistiche.dat.bak") << int(S_IFREG) << false;
        QTest::newRow("old year") << QByteArray("statistiche.dat.2023") << int(S_IFREG) << false;
        QTest::newRow("another program's temporary")
            << QByteArray("statistiche.dat.tmp") << int(S_IFREG) << false;
        QTest::newRow("short name") << saves + "0123456789abcde" << int(S_IFREG) << false;
        QTest::newRow("capitals") << saves + "0123456789ABCDEF" << int(S_IFREG) << false;
        QTest::newRow("another file's")
            << QByteArray(".notes.saving-0123456789abcdef") << int(S_IFREG) << false;
    }
    void interruptedSaveLeavesNothingForLong() {
        QFETCH(QByteArray, name);
        QFETCH(int, leftover);
        QFETCH(bool, cleared);
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        const QByteArray beside = pathIn(root) + '/' + name;
        const QByteArray bystander = pathIn(root) + "/bystander";
        QVERIFY(writeFile(path, fileBytes(172)));
        QVERIFY(writeFile(bystander, "someone else's"));
        if (leftover == S_IFREG) QVERIFY(writeFile(beside, fileBytes(60)));
        if (leftover == S_IFLNK) QVERIFY(::symlink(bystander.constData(), beside.constData()) == 0);
        if (leftover == S_IFIFO) QVERIFY(::mkfifo(beside.constData(), 0600) == 0);

        const auto reported =
            inChild([&path] { return writeStatsFile(folderOf(path), StatsCounters()).toUtf8(); });
        QVERIFY2(reported, "the save did not finish");
        QCOMPARE(*reported, QByteArray());
        QCOMPARE(readFile(path), QByteArray(StatsFileSize, '\0'));
        QCOMPARE(readFile(bystander), QByteArray("someone else's"));
        // Only our own part of a file under a save's name is taken for a save's leftover.
        QList<QByteArray> after{"bystander", "statistiche.dat"};
        if (!cleared) after << name;
        std::sort(after.begin(), after.end());
        QCOMPARE(entriesOf(pathIn(root)), after);
        if (leftover == S_IFREG && !cleared) QCOMPARE(readFile(beside), fileBytes(60));
    }

    void saveKilledAtAnyMomentKeepsAWholeFile() {
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        const QByteArray first = fileBytes(172);
        const QByteArray second = asByteArray(patternBytes(33));
        QVERIFY(writeFile(path, first));
        for (int delay : {1, 3, 7, 12, 20}) {
            const pid_t child = ::fork();
            if (child == 0) {
                for (;;) {
                    writeStatsFile(folderOf(path), recordSpelledBy(second));
                    writeStatsFile(folderOf(path), recordSpelledBy(first));
                }
            }
            QVERIFY(child > 0);
            QTest::qSleep(delay);
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            // The file is one record or the other, whole; at most the temporary file is left.
            const QByteArray now = readFile(path);
            QVERIFY2(now == first || now == second, QByteArray::number(delay).constData());
            for (const QByteArray& name : entriesOf(pathIn(root))) {
                QVERIFY2(name == "statistiche.dat" || name.startsWith(".statistiche.dat.saving-"),
                         name.constData());
            }
        }
        QCOMPARE(writeStatsFile(folderOf(path), StatsCounters()), QString());
        QCOMPARE(readFile(path), QByteArray(StatsFileSize, '\0'));
        QCOMPARE(entriesOf(pathIn(root)), QList<QByteArray>{"statistiche.dat"});
    }

    void removeDeletesOnlyARegularFile_data() {
        QTest::addColumn<QByteArray>("made");  // what the fixture lays at the path
        QTest::addColumn<QList<QByteArray>>("startAfter");
        QTest::addColumn<QList<QByteArray>>("elsewhereAfter");
        const QList<QByteArray> none;
        const QList<QByteArray> file{"statistiche.dat"};
        const QList<QByteArray> target{"target"};
        QTest::newRow("file") << QByteArray("file") << none << none;
        // The name goes, never what a link there leads to.
        QTest::newRow("link to a file") << QByteArray("link to file") << none << target;
        QTest::newRow("named pipe") << QByteArray("pipe") << file << none;
        QTest::newRow("link to a pipe") << QByteArray("link to pipe") << none << target;
        QTest::newRow("folder") << QByteArray("folder") << file << none;
    }
    void removeDeletesOnlyARegularFile() {
        QFETCH(QByteArray, made);
        QFETCH(QList<QByteArray>, startAfter);
        QFETCH(QList<QByteArray>, elsewhereAfter);
        QTemporaryDir start;
        QTemporaryDir elsewhere;
        const QByteArray path = statsFilePath(pathIn(start));
        const QByteArray target = pathIn(elsewhere) + "/target";
        if (made == "file") QVERIFY(writeFile(path, fileBytes(172)));
        if (made == "pipe") QVERIFY(::mkfifo(path.constData(), 0600) == 0);
        if (made == "folder") QVERIFY(::mkdir(path.constData(), 0700) == 0);
        if (made == "link to file") QVERIFY(writeFile(target, fileBytes(172)));
        if (made == "link to pipe") QVERIFY(::mkfifo(target.constData(), 0600) == 0);
        if (made.startsWith("link")) QVERIFY(::symlink(target.constData(), path.constData()) == 0);

        removeStatsFile(folderOf(path));
        QCOMPARE(entriesOf(pathIn(start)), startAfter);
        QCOMPARE(entriesOf(pathIn(elsewhere)), elsewhereAfter);
        removeStatsFile(StartFolder());
    }

    void saveThenLoadGivesTheRecordBack() {
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        StatsCounters record;
        record.GamesWon = 3;
        record.GamesLost = INT_MIN;
        record.PlacedTally[7] = -3;
        record.PlacedTally[40] = 3;
        QCOMPARE(writeStatsFile(folderOf(path), record), QString());
        QByteArray file = QByteArray::fromHex("03000000") + QByteArray::fromHex("00000080") +
                          QByteArray(7 * 4, '\0') + QByteArray::fromHex("fdffffff") +
                          QByteArray(32 * 4, '\0') + QByteArray::fromHex("03000000");
        QCOMPARE(readFile(path), file);
        StatsCounters loaded;
        QCOMPARE(readStatsFile(folderOf(path), loaded), QString());
        QCOMPARE(loaded, record);
    }

    void emptyPathKeepsNothing() {
        StatsCounters record = recordSpelledBy(fileBytes(172));
        QCOMPARE(readStatsFile(StartFolder(), record), QString());
        QCOMPARE(record, StatsCounters());
        QCOMPARE(writeStatsFile(StartFolder(), record), QString());
    }

    // Other users and other copies of the game sharing the folder.

    void strangersLinkIsFollowedOnlyAsTheSystemAllows() {
        QVERIFY2(runningAsRoot(), "needs root to act as two other users");
        if (readFile("/proc/sys/fs/protected_symlinks").trimmed() != "1") {
            QSKIP("fs.protected_symlinks is not 1: the system does not guard shared folders");
        }
        // The player (AnotherUser) keeps notes in a folder of theirs; in a shared sticky
        // folder, nobody plants the statistics file as a link to them.
        QTemporaryDir root;
        QVERIFY(::chmod(pathIn(root).constData(), 0755) == 0);
        const QByteArray home = pathIn(root) + "/home";
        const QByteArray notes = home + "/notes.txt";
        const QByteArray shared = pathIn(root) + "/shared";
        const QByteArray link = shared + "/statistiche.dat";
        QVERIFY(::mkdir(home.constData(), 0755) == 0 && ::mkdir(shared.constData(), 0755) == 0);
        QVERIFY(::chmod(shared.constData(), 01777) == 0);
        QVERIFY(writeFile(notes, "the player's own notes"));
        QVERIFY(::chown(home.constData(), AnotherUser, AnotherUser) == 0);
        QVERIFY(::chown(notes.constData(), AnotherUser, AnotherUser) == 0);
        QVERIFY(
            inChild(
                [&] { return QByteArray::number(::symlink(notes.constData(), link.constData())); },
                Nobody) == QByteArray("0"));

        const auto answer = inChild(
            [&] {
                const StartFolder folder(shared);
                StatsCounters record = recordSpelledBy(fileBytes(172));
                const QString loaded = readStatsFile(folder, record);
                const QString saved = writeStatsFile(folder, recordSpelledBy(fileBytes(172)));
                removeStatsFile(folder);
                return carried(record) + loaded.toUtf8() + '|' + saved.toUtf8();
            },
            AnotherUser);
        QVERIFY2(answer, "the steps did not finish, or another user's identity was refused");
        // The system refuses the link: nothing loaded, nothing written, nothing deleted.
        QCOMPARE(uncarried(*answer), StatsCounters());
        QCOMPARE(answer->mid(sizeof(StatsCounters)), QByteArray("|"));
        QCOMPARE(readFile(notes), QByteArray("the player's own notes"));
        QCOMPARE(whatLiesAt(link), "120000 -> " + notes);
    }

    void strangersTemporaryFileDoesNotStopTheSave() {
        QVERIFY2(runningAsRoot(), "needs root to act as two other users");
        QTemporaryDir root;
        QVERIFY(::chmod(pathIn(root).constData(), 0755) == 0);
        const QByteArray shared = pathIn(root) + "/shared";
        const QByteArray theirs = shared + "/statistiche.dat.tmp";
        QVERIFY(::mkdir(shared.constData(), 0755) == 0);
        QVERIFY(::chmod(shared.constData(), 01777) == 0);
        QVERIFY(writeFile(theirs, "nobody's"));
        QVERIFY(::chown(theirs.constData(), Nobody, Nobody) == 0);

        const QByteArray content = asByteArray(patternBytes(9));
        const auto reported = inChild(
            [&] { return writeStatsFile(StartFolder(shared), recordSpelledBy(content)).toUtf8(); },
            AnotherUser);
        QVERIFY2(reported, "the save did not finish, or another user's identity was refused");
        QCOMPARE(*reported, QByteArray());
        QCOMPARE(readFile(shared + "/statistiche.dat"), content);
        QCOMPARE(statusOf(shared + "/statistiche.dat").st_uid, AnotherUser);
        QCOMPARE(readFile(theirs), QByteArray("nobody's"));
        QCOMPARE(entriesOf(shared), (QList<QByteArray>{"statistiche.dat", "statistiche.dat.tmp"}));
    }

    void twoCopiesClosingTogetherLeaveAWholeRecord_data() {
        QTest::addColumn<bool>("fileBefore");
        QTest::newRow("first saves") << false;
        QTest::newRow("file there") << true;
    }
    void twoCopiesClosingTogetherLeaveAWholeRecord() {
        QFETCH(bool, fileBefore);
        QTemporaryDir root;
        const QByteArray folder = pathIn(root);
        const QByteArray path = statsFilePath(folder);
        const QByteArray first = asByteArray(patternBytes(1));
        const QByteArray second = asByteArray(patternBytes(2));
        for (int round = 0; round < 150; ++round) {
            if (fileBefore) {
                QVERIFY(writeFile(path, fileBytes(172)));
            } else {
                ::unlink(path.constData());
            }
            // Both copies hold their folder from their start and save when the starter fires.
            int starter[2];
            QVERIFY(::pipe(starter) == 0);
            const auto copy = [&](const QByteArray& content) {
                return inChildAsync([&, content] {
                    const StartFolder held(folder);
                    char go;
                    if (::read(starter[0], &go, 1) != 1) return QByteArray("no start|");
                    const QString said = writeStatsFile(held, recordSpelledBy(content));
                    timespec done{};
                    ::clock_gettime(CLOCK_MONOTONIC, &done);
                    return said.toUtf8() + '|' +
                           QByteArray::number(qint64(done.tv_sec) * 1000000000 + done.tv_nsec);
                });
            };
            ChildAnswer one = copy(first);
            ChildAnswer two = copy(second);
            ::close(starter[0]);
            QTest::qSleep(2);
            QVERIFY(::write(starter[1], "gg", 2) == 2);
            ::close(starter[1]);
            const auto saidOne = one.answer();
            const auto saidTwo = two.answer();
            const QByteArray where = "round " + QByteArray::number(round);
            QVERIFY2(saidOne && saidTwo, where.constData());
            const QList<QByteArray> reportOne = saidOne->split('|');
            const QList<QByteArray> reportTwo = saidTwo->split('|');
            QVERIFY2(reportOne.size() == 2 && reportTwo.size() == 2 && reportOne[0].isEmpty() &&
                         reportTwo[0].isEmpty(),
                     (where + ": " + *saidOne + " / " + *saidTwo).constData());
            // The copy whose save ended last left its whole record, and nothing else is left.
            const QByteArray last =
                reportTwo[1].toLongLong() > reportOne[1].toLongLong() ? second : first;
            const QByteArray now = readFile(path);
            QVERIFY2(now == last, (where + ": the file holds " + QByteArray::number(now.size()) +
                                   " bytes, not the record of the copy that saved last")
                                      .constData());
            QVERIFY2(entriesOf(folder) == QList<QByteArray>{"statistiche.dat"},
                     (where + ": " + pictureOf(folder)).constData());
        }
    }

    void lockHeldElsewhereIsWaitedForByTheClock() {
        // Another program holds the folder's lock for good. The save waits its five seconds
        // by the clock however long each of its sleeps oversleeps (here a timer slack of
        // 100 ms stretches every 10 ms sleep tenfold), then saves anyway.
        QTemporaryDir root;
        const QByteArray folder = pathIn(root);
        const int holder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX) == 0);
        const QByteArray content = asByteArray(patternBytes(9));
        const auto answer = inChild([&] {
            ::prctl(PR_SET_TIMERSLACK, 100'000'000UL);
            timespec before{}, after{};
            ::clock_gettime(CLOCK_MONOTONIC, &before);
            const QString saved = writeStatsFile(StartFolder(folder), recordSpelledBy(content));
            ::clock_gettime(CLOCK_MONOTONIC, &after);
            return saved.toUtf8() + '|' + QByteArray::number(after.tv_sec - before.tv_sec);
        });
        ::close(holder);
        // The child is stopped after 20 seconds; counted in sleeps, the wait took 50.
        QVERIFY2(answer, "the save was still waiting for the lock after 20 seconds");
        const QList<QByteArray> parts = answer->split('|');
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0], QByteArray());
        QVERIFY2(parts[1].toInt() >= 4, "the save did not wait for the lock");
        QCOMPARE(readFile(statsFilePath(folder)), content);
    }

    void fullDiskRewritesTheFileInPlace_data() {
        QTest::addColumn<bool>("fileBefore");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("our file there") << true << QByteArray();
        QTest::newRow("no file yet") << false << diskFullText().toUtf8();
    }
    void fullDiskRewritesTheFileInPlace() {
        QFETCH(bool, fileBefore);
        QFETCH(QByteArray, message);
        QTemporaryDir root;
        const QByteArray disk = pathIn(root) + "/disk";
        QVERIFY(::mkdir(disk.constData(), 0700) == 0);
        const QByteArray content = asByteArray(patternBytes(9));
        // A small disk of its own, mounted in a private namespace, that vanishes with the child.
        const auto answer = inChild([&]() -> QByteArray {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", disk.constData(), "tmpfs", 0, "size=16k") != 0) {
                return "no disk";
            }
            const QByteArray path = disk + "/statistiche.dat";
            if (fileBefore && !writeFile(path, fileBytes(172))) return "no file";
            // Fill the disk to the last byte.
            const int filler = ::open((disk + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
            const QByteArray block(4096, 'x');
            while (::write(filler, block.constData(), size_t(block.size())) > 0) {
            }
            ::close(filler);
            const QString saved = writeStatsFile(StartFolder(disk), recordSpelledBy(content));
            return saved.toUtf8() + '|' + readFile(path).toHex() + '|' +
                   pictureOf(disk).replace('\n', ' ');
        });
        QVERIFY2(answer, "the save did not finish");
        if (*answer == "no disk") QSKIP("cannot mount a small disk here (needs root's mounts)");
        const QList<QByteArray> parts = answer->split('|');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0], message);
        QCOMPARE(parts[1], fileBefore ? content.toHex() : QByteArray());
        QCOMPARE(parts[2], fileBefore ? QByteArray("filler: 100000 statistiche.dat: 100000 ")
                                      : QByteArray("filler: 100000 "));
    }

    void startFolderBeyondThePathLimit() {
        QTemporaryDir root;
        const QByteArray name(200, 'd');
        const QByteArray content = asByteArray(patternBytes(9));
        const int depth = PATH_MAX / (name.size() + 1) + 2;
        const auto answer = inChild([&]() -> QByteArray {
            if (::chdir(pathIn(root).constData()) != 0) return "no chdir";
            for (int level = 0; level < depth; ++level) {
                if (::mkdir(name.constData(), 0700) != 0 || ::chdir(name.constData()) != 0) {
                    return "no folder";
                }
            }
            // The start-up folder, taken as the game takes it, and used after a move away.
            const StartFolder start = StartFolder::current();
            if (::chdir("/") != 0) return "no chdir";
            const QString saved = writeStatsFile(start, recordSpelledBy(content));
            StatsCounters loaded;
            const QString read = readStatsFile(start, loaded);
            // What the folder holds now, read through the start-up folder itself.
            QByteArray there;
            if (::fchdir(start.descriptor()) == 0) {
                there = readFile("statistiche.dat");
                removeStatsFile(start);
                if (::access("statistiche.dat", F_OK) == 0) there += "|still there";
            }
            // Removed level by level: no path names the deepest folders.
            for (int level = 0; level < depth; ++level) {
                if (::chdir("..") != 0 || ::rmdir(name.constData()) != 0) break;
            }
            return saved.toUtf8() + '|' + read.toUtf8() + '|' + carried(loaded).toHex() + '|' +
                   there.toHex();
        });
        QVERIFY(answer);
        const QList<QByteArray> parts = answer->split('|');
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0], QByteArray());
        QCOMPARE(parts[1], QByteArray());
        QCOMPARE(uncarried(QByteArray::fromHex(parts[2])), recordSpelledBy(content));
        QCOMPARE(QByteArray::fromHex(parts[3]), content);
        QCOMPARE(entriesOf(pathIn(root)), QList<QByteArray>{});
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
