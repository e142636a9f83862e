#include "storage/KeptGameFile.h"

#include "storage/SafeFileWrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vo {

namespace {

// More than any game's history takes: a larger file is not one the game wrote.
constexpr qint64 LargestKeptFile = 16 * 1024 * 1024;

// Moves `from` to `to` in `folder` (AT_FDCWD for paths) unless something lies at `to` already.
bool renameWithoutReplacing(int folder, const QByteArray& from, const QByteArray& to) {
    return ::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0;
}

// Reads the regular file at `path` whole, never through a link, into `taken`.
void readWhole(const QByteArray& path, KeptGameFile::Taken& taken) {
    using Found = KeptGameFile::Taken::Found;
    const int fd =
        ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        taken.found = errno == ELOOP ? Found::NotAFile : Found::Unreadable;
        taken.error = errno;
        if (fd >= 0) ::close(fd);
        return;
    }
    QFile file;
    if (!S_ISREG(info.st_mode)) {
        taken.found = Found::NotAFile;
    } else if (file.open(fd, QIODevice::ReadOnly)) {
        // A larger file is read in part, and reads as damaged.
        taken.bytes = file.read(LargestKeptFile);
        taken.found = file.error() == QFileDevice::NoError ? Found::Bytes : Found::Unreadable;
    } else {
        taken.found = Found::Unreadable;
    }
    if (taken.found == Found::Unreadable) taken.error = EIO;
    ::close(fd);
}

}  // namespace

QByteArray keptGameFolderFor(const QByteArray& xdgStateHome, const QByteArray& home) {
    const QByteArray base = xdgStateHome.startsWith('/') ? xdgStateHome : home + "/.local/state";
    return base + "/veltano-ombrizo";
}

QByteArray keptGameFolder() {
    return keptGameFolderFor(qgetenv("XDG_STATE_HOME"), QFile::encodeName(QDir::homePath()));
}

KeptGameFile::KeptGameFile(QByteArray folder) : folder_(std::move(folder)) {}

KeptGameFile::Kept KeptGameFile::keep(const QByteArray& bytes) {
    if (!makePrivateFolder(folder_)) return Kept::Failed;
    const int folder = ::open(folder_.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Written whole under a name of this process's own, it then takes the kept file's name
    // only if nothing lies there: another copy's game is never replaced.
    const QByteArray ownName =
        '.' + QByteArray(FileName) + ".keeping-" + QByteArray::number(::getpid());
    Kept kept = Kept::Failed;
    if (writeFileSafely(folder, ownName, bytes).outcome == WriteOutcome::Written) {
        if (renameWithoutReplacing(folder, ownName, FileName)) {
            kept = Kept::Written;
        } else {
            if (errno == EEXIST) kept = Kept::PlaceTaken;
            ::unlinkat(folder, ownName.constData(), 0);
        }
    }
    if (folder >= 0) ::close(folder);
    return kept;
}

KeptGameFile::Taken KeptGameFile::take() {
    Taken taken;
    const QByteArray name = folder_ + "/." + FileName + ".taken-" + QByteArray::number(::getpid());
    if (::rename(path().constData(), name.constData()) != 0) {
        // Missing, or taken by another copy at the same moment.
        if (errno == ENOENT || errno == ENOTDIR) return taken;
        taken.found = Taken::Found::Unreadable;
        taken.error = errno;
        return taken;
    }
    takenName_ = name;
    readWhole(takenName_, taken);
    return taken;
}

void KeptGameFile::discardTaken() {
    if (takenName_.isEmpty()) return;
    ::unlink(takenName_.constData());
    takenName_.clear();
}

QByteArray KeptGameFile::setTakenAside() {
    if (takenName_.isEmpty()) return {};
    const QByteArray stem = folder_ + "/kept-game.not-restored-" +
                            QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toLatin1();
    for (int count = 1; count < 100; ++count) {
        const QByteArray aside =
            stem + (count > 1 ? '-' + QByteArray::number(count) : QByteArray()) + ".json";
        if (renameWithoutReplacing(AT_FDCWD, takenName_, aside)) {
            takenName_.clear();
            return aside;
        }
        if (errno != EEXIST) break;
    }
    return {};
}

}  // namespace vo
