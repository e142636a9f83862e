#include "storage/StatsFile.h"

#include "storage/IoErrorText.h"
#include "storage/SafeFileWrite.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vo {

namespace {

constexpr char FileName[] = "statistiche.dat";

// The statistics file opened for reading and writing, or -1 when it is not a regular file or
// cannot be opened so, a read-only file also for root. Opening a pipe or a device does not
// wait, and it is closed again unused.
int openRegularFile(int folder, struct stat& info) {
    const int fd = ::openat(folder, FileName, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !writeBitsAllow(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Closes `fd`, keeping the first message: a failed close is a failed read too.
void closeFile(int fd, QString& message) {
    if (::close(fd) != 0 && message.isEmpty()) message = ioErrorText(errno);
}

}  // namespace

QByteArray statsFilePath(const QByteArray& startDir) {
    if (startDir.isEmpty()) return {};
    return startDir + "/statistiche.dat";
}

QString readStatsFile(const StartFolder& folder, StatsCounters& record) {
    struct stat info {};
    const int fd = folder.descriptor() < 0 ? -1 : openRegularFile(folder.descriptor(), info);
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
    const StatsBytes bytes = encodeStats(record);
    const FileWriteResult result =
        writeFileSafely(folder.descriptor(), FileName,
                        QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())),
                        InPlace::WhenNotReplaceable);
    // A file that could not be made or opened is passed over without a word.
    return result.outcome == WriteOutcome::Failed ? result.message : QString();
}

void removeStatsFile(const StartFolder& folder) {
    const int dir = folder.descriptor();
    struct stat info {};
    if (dir < 0 || ::fstatat(dir, FileName, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlinkat(dir, FileName, 0);
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vo
