#include "storage/StatsFile.h"

#include "storage/IoErrorText.h"

#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vo {

namespace {

// Links followed before a chain of them is taken for a loop, as the system does.
constexpr int MaxLinks = 40;

// The file `path` names once the symbolic links in its last part are followed; it may not
// exist. Empty when the links go round or name nothing that fits a path.
QByteArray followLinks(QByteArray path) {
    for (int link = 0; link < MaxLinks; ++link) {
        char target[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), target, sizeof target);
        if (size < 0) return path;
        if (size == ssize_t(sizeof target)) return {};
        const QByteArray named(target, int(size));
        // A relative target starts from the link's own folder.
        path = named.startsWith('/') ? named : path.left(path.lastIndexOf('/') + 1) + named;
    }
    return {};
}

// The regular file at `path` opened for reading and writing, or -1 with errno ENOENT when
// nothing is there. Opening a pipe or a device does not wait, and it is closed again unused.
int openRegularFile(const QByteArray& path, struct stat& info) {
    const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Writes all of `bytes` at the start of the file and flushes them to the disk; the message
// of a failure (DiskFull for a short write), or an empty text.
QString writeAtStart(int fd, const StatsBytes& bytes) {
    ssize_t put;
    do put = ::pwrite(fd, bytes.data(), bytes.size(), 0);
    while (put < 0 && errno == EINTR);
    if (put < 0) return ioErrorText(errno);
    if (put < StatsFileSize) return DiskFull;
    if (::fsync(fd) != 0) return ioErrorText(errno);
    return {};
}

// Closes `fd`, keeping the first message: a failed close is a failed save too.
void closeFile(int fd, QString& message) {
    if (::close(fd) != 0 && message.isEmpty()) message = ioErrorText(errno);
}

// Puts the bytes in a new file beside `file` that then takes its place, with `mode` when given
// (an old file's) or 0666 less the umask. False, with nothing left behind, when the folder does
// not let the new file be made or moved in; otherwise true with the message of a failed write.
bool replaceFile(const QByteArray& file, const StatsBytes& bytes, const mode_t* mode,
                 QString& message) {
    // One name for every save: what an interrupted save left there is cleared here.
    const QByteArray temporary = file + ".tmp";
    ::unlink(temporary.constData());
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    if (mode) (void)::fchmod(fd, *mode);
    message = writeAtStart(fd, bytes);
    closeFile(fd, message);
    if (message.isEmpty() && ::rename(temporary.constData(), file.constData()) == 0) return true;
    ::unlink(temporary.constData());
    return !message.isEmpty();
}

// Writes the bytes over the start of the open file and cuts it to their length, so that it
// holds a whole record at every moment it can.
QString rewriteInPlace(int fd, const StatsBytes& bytes) {
    QString message = writeAtStart(fd, bytes);
    if (message.isEmpty() && ::ftruncate(fd, StatsFileSize) != 0) message = ioErrorText(errno);
    return message;
}

}  // namespace

QByteArray statsFilePath(const QByteArray& startDir) {
    if (startDir.isEmpty()) return {};
    return startDir + "/statistiche.dat";
}

QString readStatsFile(const QByteArray& path, StatsCounters& record) {
    struct stat info {};
    const int fd = path.isEmpty() ? -1 : openRegularFile(path, info);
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
        if (got < StatsFileSize) message = ReadBeyondEndOfFile;
    }
    closeFile(fd, message);
    return message;
}

QString writeStatsFile(const QByteArray& path, const StatsCounters& record) {
    const QByteArray file = path.isEmpty() ? QByteArray() : followLinks(path);
    if (file.isEmpty()) return {};
    struct stat old {};
    const int fd = openRegularFile(file, old);
    if (fd < 0 && errno != ENOENT) return {};

    const StatsBytes bytes = encodeStats(record);
    QString message;
    if (fd < 0) {
        replaceFile(file, bytes, nullptr, message);
        return message;
    }
    // Replacing a file that is not ours would take it from its owner.
    const mode_t mode = old.st_mode & 07777;
    if (old.st_uid == ::geteuid() && replaceFile(file, bytes, &mode, message)) {
        ::close(fd);
        return message;
    }
    message = rewriteInPlace(fd, bytes);
    closeFile(fd, message);
    return message;
}

void removeStatsFile(const QByteArray& path) {
    const QByteArray file = path.isEmpty() ? QByteArray() : followLinks(path);
    struct stat info {};
    if (file.isEmpty() || ::lstat(file.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    ::unlink(file.constData());
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vo
