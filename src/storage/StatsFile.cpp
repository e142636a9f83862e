#include "storage/StatsFile.h"

#include "storage/IoErrorText.h"

#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vo {

namespace {

constexpr char FileName[] = "statistiche.dat";

// How long a save waits for the other saves in its folder: 500 steps of 10 ms. A lock held
// longer (a copy stopped in a debugger, another user's program) is not worth a hung close.
constexpr int LockWaitSteps = 500;
constexpr useconds_t LockWaitStep = 10000;

// The prefix of the names that saves write their new files under.
constexpr char TemporaryPrefix[] = "statistiche.dat.";

// Holds the advisory lock of a folder's saves while it lives, once it got it in time.
class FolderLock {
public:
    explicit FolderLock(int folder)
        : fd_(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int step = 0; fd_ >= 0 && step < LockWaitSteps; ++step) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK) return;
            ::usleep(LockWaitStep);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Deletes the new files that saves cut short (a killed copy) left in the folder: our own
    // regular files under the temporary names. Only while the lock is held, when no other
    // save can be writing one.
    void removeLeftovers() const {
        if (!held_) return;
        const int listing = ::dup(fd_);
        DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
        if (dir == nullptr) {
            if (listing >= 0) ::close(listing);
            return;
        }
        ::rewinddir(dir);
        while (const dirent* entry = ::readdir(dir)) {
            struct stat info {};
            if (std::strncmp(entry->d_name, TemporaryPrefix, sizeof TemporaryPrefix - 1) == 0 &&
                ::fstatat(fd_, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
                ::unlinkat(fd_, entry->d_name, 0);
            }
        }
        ::closedir(dir);
    }

private:
    int fd_;
    bool held_ = false;
};

// The statistics file opened for reading and writing with the extra open `flags`, or -1 when
// it is not a regular file or cannot be opened so (errno ENOENT when nothing is there).
// Opening a pipe or a device does not wait, and it is closed again unused.
int openRegularFile(int folder, int flags, struct stat& info) {
    const int fd =
        ::openat(folder, FileName, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool isOutOfSpace(int error) { return error == ENOSPC || error == EDQUOT; }

// Writes all of `bytes` at the start of the file and flushes them to the disk; the message
// of a failure ("Disk full" for a short write), or an empty text. `outOfSpace` tells whether the
// failure was for want of room on the disk.
QString writeAtStart(int fd, const StatsBytes& bytes, bool& outOfSpace) {
    outOfSpace = false;
    ssize_t put;
    do put = ::pwrite(fd, bytes.data(), bytes.size(), 0);
    while (put < 0 && errno == EINTR);
    if (put < 0) {
        outOfSpace = isOutOfSpace(errno);
        return ioErrorText(errno);
    }
    if (put < StatsFileSize) {
        // The rest, asked for again, tells why the write fell short.
        outOfSpace = ::pwrite(fd, bytes.data() + put, size_t(StatsFileSize - put), put) < 0 &&
                     isOutOfSpace(errno);
        return diskFullText();
    }
    if (::fsync(fd) != 0) {
        outOfSpace = isOutOfSpace(errno);
        return ioErrorText(errno);
    }
    return {};
}

// Closes `fd`, keeping the first message: a failed close is a failed save too.
void closeFile(int fd, QString& message) {
    if (::close(fd) != 0 && message.isEmpty()) message = ioErrorText(errno);
}

// A new empty file in the folder under a name that no other save uses, or -1 when the
// folder takes no new file.
int makeTemporary(int folder, QByteArray& name) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        name = TemporaryPrefix + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        const int fd = ::openat(folder, name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

enum class Replacement {
    Done,        // the new file took the name
    NotMade,     // the folder did not let it be made or moved in; nothing was written
    NoRoom,      // the disk had no room for it; `message` says so
    WriteFailed  // `message` says why
};

// Puts the bytes in a new file that then takes the statistics file's name, with `mode` when
// given (an old file's) or 0666 less the umask. Leaves nothing of its own behind.
Replacement replaceFile(int folder, const StatsBytes& bytes, const mode_t* mode, QString& message) {
    QByteArray temporary;
    const int fd = makeTemporary(folder, temporary);
    if (fd < 0) return Replacement::NotMade;
    if (mode) (void)::fchmod(fd, *mode);
    bool outOfSpace = false;
    message = writeAtStart(fd, bytes, outOfSpace);
    closeFile(fd, message);
    if (message.isEmpty() && ::renameat(folder, temporary.constData(), folder, FileName) == 0) {
        return Replacement::Done;
    }
    ::unlinkat(folder, temporary.constData(), 0);
    if (message.isEmpty()) return Replacement::NotMade;
    return outOfSpace ? Replacement::NoRoom : Replacement::WriteFailed;
}

// Writes the bytes over the start of the open file and cuts it to their length, so that it
// holds a whole record at every moment it can.
QString rewriteInPlace(int fd, const StatsBytes& bytes) {
    bool outOfSpace = false;
    QString message = writeAtStart(fd, bytes, outOfSpace);
    if (message.isEmpty() && ::ftruncate(fd, StatsFileSize) != 0) message = ioErrorText(errno);
    closeFile(fd, message);
    return message;
}

// Saves over our own regular file, open as `fd`, or over the file that is there instead.
QString saveOverOwnFile(int folder, int fd, const struct stat& old, const StatsBytes& bytes) {
    const mode_t mode = old.st_mode & 07777;
    QString message;
    switch (replaceFile(folder, bytes, &mode, message)) {
        case Replacement::Done:
            ::close(fd);
            return {};
        case Replacement::WriteFailed:
            ::close(fd);
            return message;
        case Replacement::NotMade:
        case Replacement::NoRoom:
            break;
    }
    // The file's own room takes the record when a new file finds none.
    return rewriteInPlace(fd, bytes);
}

}  // namespace

QByteArray statsFilePath(const QByteArray& startDir) {
    if (startDir.isEmpty()) return {};
    return startDir + "/statistiche.dat";
}

QString readStatsFile(const StartFolder& folder, StatsCounters& record) {
    struct stat info {};
    const int fd = folder.descriptor() < 0 ? -1 : openRegularFile(folder.descriptor(), 0, info);
    if (fd < 0) {
        record = StatsCounters();
        return {};
    }
    // Bytes a short file does not reach keep the values the record already had.
    StatsBytes bytes = encodeStats(record);
    ssize_t got;
    do got = ::read(fd, bytes.data(), bytes.size());
    while (got < 0 && errno == EINTR);
    QString message;
    if (got < 0) {
        message = ioErrorText(errno);
    } else {
        record = decodeStats(bytes);
        if (got < StatsFileSize) message = readBeyondEndOfFileText();
    }
    closeFile(fd, message);
    return message;
}

QString writeStatsFile(const StartFolder& folder, const StatsCounters& record) {
    const int dir = folder.descriptor();
    if (dir < 0) return {};
    const FolderLock lock(dir);
    lock.removeLeftovers();
    const StatsBytes bytes = encodeStats(record);
    struct stat found {};
    if (::fstatat(dir, FileName, &found, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return {};
        QString message;
        replaceFile(dir, bytes, nullptr, message);
        return message;
    }
    struct stat old {};
    if (S_ISLNK(found.st_mode)) {
        // The system follows the link, or refuses to (a stranger's link in a shared sticky
        // folder); what it leads to keeps its place and its owner.
        const int fd = openRegularFile(dir, O_CREAT, old);
        return fd < 0 ? QString() : rewriteInPlace(fd, bytes);
    }
    // A link put there since the look above is not followed.
    const int fd = S_ISREG(found.st_mode) ? openRegularFile(dir, O_NOFOLLOW, old) : -1;
    if (fd < 0) return {};
    // Replacing a file that is not ours would take it from its owner.
    if (old.st_uid == ::geteuid()) return saveOverOwnFile(dir, fd, old, bytes);
    return rewriteInPlace(fd, bytes);
}

void removeStatsFile(const StartFolder& folder) {
    const int dir = folder.descriptor();
    struct stat info {};
    if (dir < 0 || ::fstatat(dir, FileName, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlinkat(dir, FileName, 0);
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vo
