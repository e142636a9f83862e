#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace vo {

// The game's one way of writing a file: every file it keeps goes through writeFileSafely.

// What became of a write.
enum class WriteOutcome {
    Written,  // the file holds the new bytes, whole
    Refused,  // nothing was written and nothing changed: the file or its folder takes no write
    Failed    // a write failed after it began; the old file, if any, is left whole
};

struct FileWriteResult {
    WriteOutcome outcome = WriteOutcome::Refused;
    // Why it was refused or failed (the texts of IoErrorText.h); empty when written.
    QString message;
};

// Whether a file that cannot be replaced by a new one may be rewritten where it lies.
enum class InPlace {
    Never,
    // A regular file of another user (replacing it would take it from its owner), in a folder
    // that takes no new file, or on a disk with no room for a second copy. Such a rewrite is
    // not whole at every moment.
    WhenNotReplaceable
};

// Writes `bytes` as the whole content of the file `name` in the folder open as `folder` (any
// descriptor of it, O_PATH included); -1 refuses.
// - Writes in one folder wait for each other under an advisory lock on the folder, for five
//   seconds of the clock at most; after that the write goes ahead unlocked.
// - The bytes go to a new file under a name of the writer's own, "." + name + ".saving-" and
//   sixteen hex digits, flushed to the disk and renamed over `name`. A symbolic link at `name`
//   is replaced, never written through; our own regular file keeps its mode; a new file gets
//   0666 less the umask.
// - A regular file without write permission, also for root, and anything but a regular file
//   or a link (a folder, a pipe, a device) refuse the write.
// - Nothing of anyone's is removed: only the writer's own leftovers (our regular files under
//   its names, from a write that was killed) are deleted, while the lock is held.
FileWriteResult writeFileSafely(int folder, const QByteArray& name, const QByteArray& bytes,
                                InPlace inPlace = InPlace::Never);

// Makes the folder at `path` and any missing folder above it, each for the user alone (0700,
// as the base-directory rules ask); true when it exists afterwards, errno set otherwise.
bool makePrivateFolder(const QByteArray& path);

// False for root and a file with no write bit: root, whom the system lets open any file for
// writing, takes a read-only file as read-only too. Other users are judged by the system.
bool writeBitsAllow(mode_t mode);

}  // namespace vo
