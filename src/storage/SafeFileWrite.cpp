#include "storage/SafeFileWrite.h"

#include "storage/IoErrorText.h"

#include <QRandomGenerator>

#include <cerrno>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vo {

namespace {

// How long a write waits for the other writes in its folder. A lock held longer (a copy
// stopped in a debugger, another user's program) is not worth a hung window.
constexpr std::int64_t LockWaitNs = 5'000'000'000;
constexpr useconds_t LockRetryUs = 10'000;

// The writer's own temporary names: "." + name + ".saving-" + 16 lowercase hex digits.
constexpr char TemporaryMark[] = ".saving-";
constexpr int TemporaryDigits = 16;

std::int64_t monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QByteArray temporaryPrefix(const QByteArray& name) { return '.' + name + TemporaryMark; }

bool isTemporaryName(const QByteArray& entry, const QByteArray& prefix) {
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + TemporaryDigits) return false;
    for (const char digit : entry.mid(prefix.size())) {
        if (!((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'))) return false;
    }
    return true;
}

// Holds the advisory lock of a folder's writes while it lives, once it got it in time.
class FolderLock {
public:
    explicit FolderLock(int folder)
        : fd_(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const std::int64_t deadline = monotonicNs() + LockWaitNs;
        while (fd_ >= 0) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK || monotonicNs() >= deadline) return;
            ::usleep(LockRetryUs);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Deletes what writes that were killed left behind: our own regular files under the
    // writer's names for `name`. Only while the lock is held, when no other write can be
    // filling one.
    void removeLeftovers(const QByteArray& name) const {
        if (!held_) return;
        const int listing = ::dup(fd_);
        DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
        if (dir == nullptr) {
            if (listing >= 0) ::close(listing);
            return;
        }
        ::rewinddir(dir);
        const QByteArray prefix = temporaryPrefix(name);
        while (const dirent* entry = ::readdir(dir)) {
            struct stat info {};
            if (isTemporaryName(entry->d_name, prefix) &&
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

// Why a step failed: the system's error number; whether it failed while writing bytes rather
// than while making or naming a file; and whether the write fell short of its bytes, which
// the player reads as a full disk whatever stopped the rest.
struct Failure {
    int error = 0;
    bool writing = true;
    bool fellShort = false;

    explicit operator bool() const { return error != 0; }
    bool outOfSpace() const { return error == ENOSPC || error == EDQUOT; }
    QString text() const { return fellShort ? diskFullText() : ioErrorText(error); }
};

Failure lastError() { return Failure{errno}; }
Failure notMade() { return Failure{errno, false}; }

// Writes all of `bytes` at the start of the open file and flushes them to the disk.
Failure writeAtStart(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return Failure{put < 0 ? errno : ENOSPC, true, done > 0};
        done += put;
    }
    return ::fsync(fd) == 0 ? Failure{} : lastError();
}

// Closes `fd`, keeping the first failure: a failed close is a failed write too.
Failure closeFile(int fd, Failure failure) {
    if (::close(fd) != 0 && !failure) return lastError();
    return failure;
}

// A new empty file in the folder under a name of the writer's own, or -1 with errno set.
int makeTemporary(int folder, const QByteArray& name, QByteArray& temporary) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        temporary =
            temporaryPrefix(name) + QByteArray::number(QRandomGenerator::system()->generate64(), 16)
                                        .rightJustified(TemporaryDigits, '0');
        const int fd = ::openat(folder, temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Puts the bytes in a new file that then takes `name`, with `mode` when given (the old
// file's) or 0666 less the umask. Leaves nothing of its own behind.
Failure replaceFile(int folder, const QByteArray& name, const QByteArray& bytes,
                    const mode_t* mode) {
    QByteArray temporary;
    const int fd = makeTemporary(folder, name, temporary);
    if (fd < 0) return notMade();
    if (mode) (void)::fchmod(fd, *mode);
    Failure failure = closeFile(fd, writeAtStart(fd, bytes));
    if (!failure) {
        if (::renameat(folder, temporary.constData(), folder, name.constData()) == 0) return {};
        failure = notMade();
    }
    ::unlinkat(folder, temporary.constData(), 0);
    return failure;
}

// Writes the bytes over the start of the open file and cuts it to their length.
Failure rewriteInPlace(int fd, const QByteArray& bytes) {
    Failure failure = writeAtStart(fd, bytes);
    if (!failure && ::ftruncate(fd, off_t(bytes.size())) != 0) failure = lastError();
    return failure;
}

FileWriteResult outcomeOf(Failure failure) {
    if (!failure) return {WriteOutcome::Written, {}};
    return {failure.writing ? WriteOutcome::Failed : WriteOutcome::Refused, failure.text()};
}

FileWriteResult refused(int error) { return {WriteOutcome::Refused, ioErrorText(error)}; }

// The write over a regular file that we may write, open as `fd`, which it closes.
FileWriteResult writeOverFile(int folder, const QByteArray& name, const QByteArray& bytes, int fd,
                              const struct stat& old, InPlace inPlace) {
    const bool ours = old.st_uid == ::geteuid();
    // Replacing another user's file would take it from its owner.
    Failure failure{EPERM, false};
    if (ours || inPlace == InPlace::Never) {
        const mode_t mode = old.st_mode & 07777;
        failure = replaceFile(folder, name, bytes, ours ? &mode : nullptr);
    }
    if (!failure || inPlace == InPlace::Never || (failure.writing && !failure.outOfSpace())) {
        ::close(fd);
        return outcomeOf(failure);
    }
    // The file's own room takes the bytes when no new file can take its place.
    return outcomeOf(closeFile(fd, rewriteInPlace(fd, bytes)));
}

}  // namespace

bool makePrivateFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) return true;
    const qsizetype slash = path.lastIndexOf('/');
    if (errno != ENOENT || slash <= 0) return false;
    return makePrivateFolder(path.left(slash)) &&
           (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST);
}

bool writeBitsAllow(mode_t mode) { return ::geteuid() != 0 || (mode & 0222) != 0; }

FileWriteResult writeFileSafely(int folder, const QByteArray& name, const QByteArray& bytes,
                                InPlace inPlace) {
    if (folder < 0) return refused(ENOENT);
    const FolderLock lock(folder);
    lock.removeLeftovers(name);
    struct stat found {};
    if (::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return refused(errno);
        return outcomeOf(replaceFile(folder, name, bytes, nullptr));
    }
    // A link is replaced, never written through.
    if (S_ISLNK(found.st_mode)) return outcomeOf(replaceFile(folder, name, bytes, nullptr));
    if (!S_ISREG(found.st_mode)) return refused(EISDIR);
    // Opened for writing, so that the system judges the permissions; a link put there since
    // the look above is not followed, and a pipe put there is not waited on.
    const int fd = ::openat(folder, name.constData(),
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refused(errno);
    struct stat old {};
    if (::fstat(fd, &old) != 0 || !S_ISREG(old.st_mode)) {
        ::close(fd);
        return refused(EISDIR);
    }
    if (!writeBitsAllow(old.st_mode)) {
        ::close(fd);
        return refused(EACCES);
    }
    return writeOverFile(folder, name, bytes, fd, old, inPlace);
}

}  // namespace vo
