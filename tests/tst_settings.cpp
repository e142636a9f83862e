// The player's settings file: where it lives, what a save does with whatever lies in its place
// (a link, a folder, a lock of another copy, a read-only file), and how much of it is read.

#include "storage/GameSettings.h"
#include "support/FileFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vo;

namespace {

// Turns a path into the bytes the system calls take, so the same value serves lstat, symlink, open
// and qputenv.
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

QByteArray settingsPath() { return encoded(GameSettings::filePath()); }

// Cuts the settings path at its last slash. The path is asked for anew on each call, so it must be
// read after init() and any change to XDG_CONFIG_HOME.
QByteArray settingsFolder() {
    const QByteArray path = settingsPath();
    return path.left(path.lastIndexOf('/'));
}

// lstat looks at the link itself, not at what it points to: a link to a regular file gives false
// here, as does a missing path.
bool isRegularFile(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row too, so no row sees what an earlier one saved. The
    // reset also deletes the previous home folder with its contents.
    void init() {
        // Every case starts in a home folder of its own, with no XDG_CONFIG_HOME.
        home_.reset(new QTemporaryDir);
        qputenv("HOME", encoded(home_->path()));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Only an absolute XDG_CONFIG_HOME counts. "elsewhere" and "./config" are passed over, and the
    // folder falls back to .config in the home folder.
    void configFolderFollowsTheBaseDirectoryRules_data() {
        QTest::addColumn<QByteArray>("configHome");  // "HOME" stands for the home folder
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("unset") << QByteArray() << QByteArray("HOME/.config");
        QTest::newRow("absolute") << QByteArray("HOME/elsewhere") << QByteArray("HOME/elsewhere");
        QTest::newRow("relative") << QByteArray("elsewhere") << QByteArray("HOME/.config");
        QTest::newRow("dot") << QByteArray("./config") << QByteArray("HOME/.config");
    }
    void configFolderFollowsTheBaseDirectoryRules() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, folder);
        const QByteArray home = encoded(home_->path());
        // The "unset" row skips this and keeps the variable removed by init(). With a home of
        // /tmp/h, "HOME/elsewhere" becomes /tmp/h/elsewhere.
        if (!configHome.isEmpty()) qputenv("XDG_CONFIG_HOME", configHome.replace("HOME", home));
        folder.replace("HOME", home);
        QCOMPARE(settingsPath(), folder + "/veltano-ombrizo/veltano-ombrizo.conf");

        // Kept there, and nothing made relative to the folder the game runs in.
        QTemporaryDir workingFolder;
        // The working folder belongs to the whole process. It is put back before the result of the
        // save is compared, since a failed QCOMPARE returns at once and would leave later cases in
        // a deleted folder.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workingFolder.path()));
        const QString kept = GameSettings::setWinnableDealsOnly(true);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(kept, QString());
        QCOMPARE(readFile(settingsPath()), QByteArray("[game]\nwinnableDealsOnly=true\n"));
        QVERIFY(GameSettings::winnableDealsOnly());
        QCOMPARE(QDir(workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        // A folder the game made is the user's alone.
        struct stat info {};
        QVERIFY(::stat(settingsFolder().constData(), &info) == 0);
        // The mask drops the file type bits, leaving the permissions: all for the owner, none for
        // group or others.
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }

    void linkInPlaceOfTheFileIsReplaced_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to another user's file") << true;
        QTest::newRow("link to a missing file") << false;
    }
    void linkInPlaceOfTheFileIsReplaced() {
        QFETCH(bool, targetExists);
        QTemporaryDir elsewhere;
        const QByteArray target = encoded(elsewhere.filePath(QStringLiteral("passwd")));
        const QByteArray accounts = "root:x:0:0:root:/root:/bin/bash\n";
        if (targetExists) QVERIFY(writeFile(target, accounts));
        QVERIFY(QDir().mkpath(QString::fromUtf8(settingsFolder())));
        QVERIFY(::symlink(target.constData(), settingsPath().constData()) == 0);

        // An empty string means the choice was kept; otherwise it holds the reason. The save has
        // to put a regular file where the link was, because writing through the link would change
        // the target or create it.
        QCOMPARE(GameSettings::setWinnableDealsOnly(true), QString());
        QVERIFY(isRegularFile(settingsPath()));
        QVERIFY(GameSettings::winnableDealsOnly());
        QCOMPARE(readFile(target), targetExists ? accounts : QByteArray());
        // Needed beside the comparison above, where a target created empty would look the same as
        // a missing one.
        QCOMPARE(QFile::exists(QString::fromUtf8(target)), targetExists);
    }

    void otherCopiesLocksAreNoObstacle_data() {
        QTest::addColumn<bool>("lockIsAFolder");
        QTest::newRow("a folder in place of the lock") << true;
        QTest::newRow("the lock of a running copy") << false;
    }
    void otherCopiesLocksAreNoObstacle() {
        QFETCH(bool, lockIsAFolder);
        QVERIFY(QDir().mkpath(QString::fromUtf8(settingsFolder())));
        const QByteArray lock = settingsPath() + ".lock";
        if (lockIsAFolder) {
            QVERIFY(::mkdir(lock.constData(), 0700) == 0);
        } else {
            // This test's own process stands for the other copy that holds it.
            QVERIFY(writeFile(lock, QByteArray::number(::getpid()) + "\nveltano-ombrizo\n" +
                                        QSysInfo::machineHostName().toUtf8() + "\n"));
        }
        // In a child, stopped after 20 seconds: a save that waits for good fails here.
        const auto kept = inChild([] {
            // Both results travel back as one string, the reason before the bar and the value read
            // after it. A save that worked gives "|1"; a failed one has its reason in front.
            const QString why = GameSettings::setWinnableDealsOnly(true);
            return why.toUtf8() + '|' + QByteArray::number(GameSettings::winnableDealsOnly());
        });
        QVERIFY2(kept, "the save was still waiting after 20 seconds");
        QCOMPARE(*kept, QByteArray("|1"));
        QCOMPARE(QFileInfo(QString::fromUtf8(lock)).isDir(), lockIsAFolder);
    }

    void choiceThatCannotBeKeptSaysWhy_data() {
        QTest::addColumn<QByteArray>("inTheWay");
        QTest::newRow("a folder in place of the file") << QByteArray("folder");
        QTest::newRow("a file in place of the folder") << QByteArray("file for folder");
        QTest::newRow("a read-only file") << QByteArray("read-only");
    }
    void choiceThatCannotBeKeptSaysWhy() {
        QFETCH(QByteArray, inTheWay);
        const QByteArray before = "[game]\nwinnableDealsOnly=false\n";
        // Only .config is made here, so that a plain file can take the name of the settings folder
        // and the folder cannot be created.
        if (inTheWay == "file for folder") {
            QVERIFY(QDir().mkpath(home_->path() + QStringLiteral("/.config")));
            QVERIFY(writeFile(settingsFolder(), "a file"));
        } else {
            QVERIFY(QDir().mkpath(QString::fromUtf8(settingsFolder())));
        }
        if (inTheWay == "folder") QVERIFY(::mkdir(settingsPath().constData(), 0700) == 0);
        if (inTheWay == "read-only") {
            QVERIFY(writeFile(settingsPath(), before));
            // The folder stays writable, and renaming a new file over this one needs no write
            // permission on it. A save that works that way has to heed the file's own mode to
            // refuse.
            QVERIFY(::chmod(settingsPath().constData(), 0444) == 0);
        }
        const QString why = GameSettings::setWinnableDealsOnly(true);
        QVERIFY2(!why.isEmpty(), "the lost choice went unreported");
        // True of all three rows: the read-only file says false, and where no file can be read the
        // setting is off.
        QVERIFY(!GameSettings::winnableDealsOnly());
        if (inTheWay == "read-only") QCOMPARE(readFile(settingsPath()), before);
    }

    void onlyTheHeadOfAHugeFileIsRead() {
        // Four hundred megabytes (a hole, taking no disk), turned on at the head and off at
        // the tail: the tail is never reached.
        QVERIFY(QDir().mkpath(QString::fromUtf8(settingsFolder())));
        const int fd = ::open(settingsPath().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        const QByteArray head = "[game]\nwinnableDealsOnly=true\n";
        const QByteArray tail = "\n[game]\nwinnableDealsOnly=false\n";
        const off_t size = off_t(400) << 20;
        QCOMPARE(::pwrite(fd, head.constData(), size_t(head.size()), 0), ssize_t(head.size()));
        // Writing past the end leaves a gap that reads as zeros. The size is 419,430,400 bytes and
        // the tail has 32, so it starts at 419,430,368 and ends exactly at the size.
        QCOMPARE(::pwrite(fd, tail.constData(), size_t(tail.size()), size - tail.size()),
                 ssize_t(tail.size()));
        ::close(fd);
        QVERIFY(GameSettings::winnableDealsOnly());
    }

    void otherSettingsInTheFileStay() {
        QVERIFY(QDir().mkpath(QString::fromUtf8(settingsFolder())));
        QVERIFY(writeFile(settingsPath(),
                          "[look]\ncolour = green\n\n[game]\nwinnableDealsOnly=true\nspeed=2\n"));
        QCOMPARE(GameSettings::setWinnableDealsOnly(false), QString());
        QVERIFY(!GameSettings::winnableDealsOnly());
        // The save rewrites the whole file: sections and keys come out in alphabetical order and
        // the spaces around the equals sign go, but "speed" and "colour" keep their values.
        QCOMPARE(readFile(settingsPath()),
                 QByteArray("[game]\nspeed=2\nwinnableDealsOnly=false\n\n[look]\ncolour=green\n"));
    }

private:
    // Owns the current case's home folder; the last one is deleted with the test object at the end
    // of main().
    std::unique_ptr<QTemporaryDir> home_;
};

// The settings need no window, so a core application is enough. The exit code is non-zero when a
// test fails.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
