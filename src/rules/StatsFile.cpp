#include "rules/StatsFile.h"

#include "rules/IoErrorText.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vo {

namespace {

ssize_t readOnce(int fd, void* buffer, size_t size) {
    ssize_t done;
    do done = ::read(fd, buffer, size);
    while (done < 0 && errno == EINTR);
    return done;
}

ssize_t writeOnce(int fd, const void* buffer, size_t size) {
    ssize_t done;
    do done = ::write(fd, buffer, size);
    while (done < 0 && errno == EINTR);
    return done;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The permissions the saved file should carry: the old file's, or those of a new file.
// Returns false when the old file exists but cannot be written: it is then left alone.
bool savedFileMode(const QByteArray& name, mode_t& mode) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        const bool missing = errno == ENOENT;
        mode = 0666 & ~currentUmask();
        return missing;
    }
    struct stat old {};
    const bool known = ::fstat(fd, &old) == 0;
    ::close(fd);
    mode = known ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    return true;
}

}  // namespace

QByteArray statsFilePath(const QByteArray& startDir) {
    return startDir.isEmpty() ? QByteArray() : startDir + "/statistiche.dat";
}

QString readStatsFile(const QByteArray& path, StatsCounters& record) {
    const int fd = path.isEmpty() ? -1 : ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        record = StatsCounters();
        return {};
    }
    // Bytes a short file does not reach keep the values the record already had.
    StatsBytes bytes = encodeStats(record);
    const ssize_t got = readOnce(fd, bytes.data(), bytes.size());
    QString message;
    if (got < 0) {
        message = ioErrorText(errno);
    } else {
        record = decodeStats(bytes);
        if (got < StatsFileSize) message = ReadBeyondEndOfFile;
    }
    if (::close(fd) != 0 && message.isEmpty()) message = ioErrorText(errno);
    return message;
}

QString writeStatsFile(const QByteArray& name, const StatsCounters& record) {
    mode_t mode = 0;
    if (name.isEmpty() || !savedFileMode(name, mode)) return {};

    QByteArray temporary = name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return {};
    // mkostemp makes the file private; the statistics keep the permissions they had.
    (void)::fchmod(fd, mode);

    const StatsBytes bytes = encodeStats(record);
    QString message;
    const ssize_t put = writeOnce(fd, bytes.data(), bytes.size());
    if (put < 0) {
        message = ioErrorText(errno);
    } else if (put < StatsFileSize) {
        message = DiskFull;
    } else if (::fsync(fd) != 0) {
        message = ioErrorText(errno);
    }
    if (::close(fd) != 0 && message.isEmpty()) message = ioErrorText(errno);
    if (message.isEmpty() && ::rename(temporary.constData(), name.constData()) != 0) {
        message = ioErrorText(errno);
    }
    if (!message.isEmpty()) ::unlink(temporary.constData());
    return message;
}

void removeStatsFile(const QByteArray& path) {
    if (!path.isEmpty()) ::unlink(path.constData());
}

}  // namespace vo
