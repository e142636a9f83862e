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
#include <grp.h>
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

// The folder's entries, hidden ones included, sorted: a save must leave no temporary file.
QList<QByteArray> entriesOf(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name = entry->d_name;
            if (name != "." && name != "..") names << name;
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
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

// Runs `job` in a child process, under `user` when given, and returns what it gave back;
// nothing when the child could not become that user, failed, or was still busy after 20
// seconds (a load or save that waits on a pipe, say).
std::optional<QByteArray> inChild(const std::function<QByteArray()>& job,
                                  std::optional<uid_t> user = std::nullopt) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(20);
        if (user && (::setgroups(0, nullptr) != 0 || ::setresgid(*user, *user, *user) != 0 ||
                     ::setresuid(*user, *user, *user) != 0)) {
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
        QCOMPARE(writeStatsFile(path, recordSpelledBy(content)), QString());
        QCOMPARE(entriesOf(folder), QList<QByteArray>{"statistiche.dat"});
        QCOMPARE(readFile(folder + "/statistiche.dat"), content);
        StatsCounters loaded;
        QCOMPARE(readStatsFile(path, loaded), QString());
        QCOMPARE(loaded, recordSpelledBy(content));
        removeStatsFile(path);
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
            const QByteArray taken = captureStartDir();
            if (!goneBeforeStart && ::rmdir(folder.constData()) != 0) return QByteArray("no rmdir");
            const QByteArray path = statsFilePath(taken);
            StatsCounters record = recordSpelledBy(fileBytes(172));
            const QString loaded = readStatsFile(path, record);
            const QString saved = writeStatsFile(path, recordSpelledBy(fileBytes(172)));
            removeStatsFile(path);
            return carried(record) + taken + '|' + path + '|' + loaded.toUtf8() + '|' +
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
            const QString reported = readStatsFile(statsFilePath(folder), record);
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
        QTest::newRow("link to a device") << LinkToDevice << 0 << false;
        QTest::newRow("link to itself") << LinkLoop << 0 << false;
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

        const QByteArray content = asByteArray(patternBytes(9));
        const auto reported = meetingTheFixture(fixture, [&] {
            return writeStatsFile(statsFilePath(folder), recordSpelledBy(content)).toUtf8();
        });
        restoreAccess(pathIn(root));
        QVERIFY2(reported, "the save did not finish (or an ordinary user's identity was refused)");

        // A file that cannot be written is passed over without a word.
        QCOMPARE(*reported, QByteArray());
        if (written) {
            QCOMPARE(readFile(path), content);
            QCOMPARE(entriesOf(folder), QList<QByteArray>{"statistiche.dat"});
        } else {
            QCOMPARE(pictureOf(folder), pictureBefore);
            QCOMPARE(readFile(path), contentBefore);
        }
    }

    void saveWritesThroughALink_data() {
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
    void saveWritesThroughALink() {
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
        if (targetExists) {
            QVERIFY(writeFile(file, fileBytes(100)));
            QVERIFY(::chmod(file.constData(), 0604) == 0);
        }
        target.replace("ROOT", pathIn(root));
        if (link.isEmpty()) {
            QVERIFY(::symlink(target.constData(), path.constData()) == 0);
        } else {
            QVERIFY(::symlink(target.constData(), (start + '/' + link).constData()) == 0);
            QVERIFY(::symlink(link.constData(), path.constData()) == 0);
        }
        const QByteArray linkBefore = whatLiesAt(path);

        const QByteArray content = asByteArray(patternBytes(9));
        {
            Umask chosen(022);
            QCOMPARE(writeStatsFile(path, recordSpelledBy(content)), QString());
        }
        QCOMPARE(readFile(file), content);
        QCOMPARE(statusOf(file).st_mode & 07777, mode_t(targetExists ? 0604 : 0644));
        QCOMPARE(whatLiesAt(path), linkBefore);
        QCOMPARE(entriesOf(elsewhere), QList<QByteArray>{"stats.bin"});
        QCOMPARE(int(entriesOf(start).size()), link.isEmpty() ? 1 : 2);
        StatsCounters loaded;
        QCOMPARE(readStatsFile(path, loaded), QString());
        QCOMPARE(loaded, recordSpelledBy(content));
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
            [&] { return writeStatsFile(path, recordSpelledBy(content)).toUtf8(); }, AnotherUser);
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
            QCOMPARE(writeStatsFile(path, StatsCounters()), QString());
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
            QCOMPARE(writeStatsFile(path, StatsCounters()), QString());
        }
        QCOMPARE(statusOf(path).st_mode & 07777, mode_t(mode));
        QCOMPARE(readFile(path), QByteArray(StatsFileSize, '\0'));
    }

    void failedSaveLeavesTheOldFileWhole_data() {
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("message");
        QTest::newRow("short write") << true << 100 << DiskFull;
        QTest::newRow("write fails") << true << 0 << QStringLiteral("I/O error %1").arg(EFBIG);
        QTest::newRow("new file, short write") << false << 100 << DiskFull;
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
            reported = writeStatsFile(path, recordSpelledBy(asByteArray(patternBytes(9))));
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
            return writeStatsFile(path, StatsCounters()).toUtf8();
        });
        QVERIFY2(reported, "the save ended the process");
        QCOMPARE(*reported, QStringLiteral("I/O error %1").arg(EFBIG).toUtf8());
        QCOMPARE(entriesOf(pathIn(root)), QList<QByteArray>{});
    }

    void interruptedSaveLeavesNothingForLong_data() {
        QTest::addColumn<int>("leftover");  // what an interrupted save left at the temporary name
        QTest::newRow("part of a file") << int(S_IFREG);
        QTest::newRow("a link planted there") << int(S_IFLNK);
        QTest::newRow("a pipe planted there") << int(S_IFIFO);
    }
    void interruptedSaveLeavesNothingForLong() {
        QFETCH(int, leftover);
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        const QByteArray temporary = path + ".tmp";
        const QByteArray bystander = pathIn(root) + "/bystander";
        QVERIFY(writeFile(path, fileBytes(172)));
        QVERIFY(writeFile(bystander, "someone else's"));
        if (leftover == S_IFREG) QVERIFY(writeFile(temporary, fileBytes(60)));
        if (leftover == S_IFLNK)
            QVERIFY(::symlink(bystander.constData(), temporary.constData()) == 0);
        if (leftover == S_IFIFO) QVERIFY(::mkfifo(temporary.constData(), 0600) == 0);

        const auto reported =
            inChild([&path] { return writeStatsFile(path, StatsCounters()).toUtf8(); });
        QVERIFY2(reported, "the save did not finish");
        QCOMPARE(*reported, QByteArray());
        QCOMPARE(readFile(path), QByteArray(StatsFileSize, '\0'));
        QCOMPARE(readFile(bystander), QByteArray("someone else's"));
        QCOMPARE(entriesOf(pathIn(root)), (QList<QByteArray>{"bystander", "statistiche.dat"}));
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
                    writeStatsFile(path, recordSpelledBy(second));
                    writeStatsFile(path, recordSpelledBy(first));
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
                QVERIFY2(name == "statistiche.dat" || name == "statistiche.dat.tmp",
                         name.constData());
            }
        }
        QCOMPARE(writeStatsFile(path, StatsCounters()), QString());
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
        QTest::newRow("link to a file") << QByteArray("link to file") << file << none;
        QTest::newRow("named pipe") << QByteArray("pipe") << file << none;
        QTest::newRow("link to a pipe") << QByteArray("link to pipe") << file << target;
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

        removeStatsFile(path);
        QCOMPARE(entriesOf(pathIn(start)), startAfter);
        QCOMPARE(entriesOf(pathIn(elsewhere)), elsewhereAfter);
        removeStatsFile(QByteArray());
    }

    void saveThenLoadGivesTheRecordBack() {
        QTemporaryDir root;
        const QByteArray path = statsFilePath(pathIn(root));
        StatsCounters record;
        record.GamesWon = 3;
        record.GamesLost = INT_MIN;
        record.PlacedTally[7] = -3;
        record.PlacedTally[40] = 3;
        QCOMPARE(writeStatsFile(path, record), QString());
        QByteArray file = QByteArray::fromHex("03000000") + QByteArray::fromHex("00000080") +
                          QByteArray(7 * 4, '\0') + QByteArray::fromHex("fdffffff") +
                          QByteArray(32 * 4, '\0') + QByteArray::fromHex("03000000");
        QCOMPARE(readFile(path), file);
        StatsCounters loaded;
        QCOMPARE(readStatsFile(path, loaded), QString());
        QCOMPARE(loaded, record);
    }

    void emptyPathKeepsNothing() {
        StatsCounters record = recordSpelledBy(fileBytes(172));
        QCOMPARE(readStatsFile(QByteArray(), record), QString());
        QCOMPARE(record, StatsCounters());
        QCOMPARE(writeStatsFile(QByteArray(), record), QString());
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
