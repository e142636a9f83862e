#pragma once

#include <QByteArray>
#include <QString>

namespace vo {

// Paths are the system's bytes, whatever their encoding.

// The folder of the game kept for the next start: "veltano-ombrizo" in `xdgStateHome` when
// that is an absolute path, else in ".local/state" of `home` (a relative value is ignored, as
// the XDG base directories say).
QByteArray keptGameFolderFor(const QByteArray& xdgStateHome, const QByteArray& home);
// That folder for this user, from $XDG_STATE_HOME and the home folder.
QByteArray keptGameFolder();

// The file "kept-game.json" in the kept game's folder, taken at start-up so that no other copy
// of the game takes it too, and set aside when it cannot be laid out again.
class KeptGameFile {
public:
    // What taking the file found.
    struct Taken {
        enum class Found {
            Nothing,    // no kept game
            Bytes,      // the whole file, in `bytes`
            NotAFile,   // a link, a folder or a device lies in its place
            Unreadable  // it could not be taken or read: `error` holds the system's errno
        };
        Found found = Found::Nothing;
        QByteArray bytes;
        int error = 0;
    };

    explicit KeptGameFile(QByteArray folder);
    KeptGameFile(const KeptGameFile&) = delete;
    KeptGameFile& operator=(const KeptGameFile&) = delete;

    // The kept game's folder, and the kept file's path.
    const QByteArray& folder() const { return folder_; }
    QByteArray path() const { return folder_ + '/' + FileName; }

    // What became of a game given to keep.
    enum class Kept {
        Written,     // the file holds it, whole
        PlaceTaken,  // something lies in its place (a game another copy kept), and stays
        Failed       // it could not be written
    };
    // Writes `bytes` as the kept file, making its folder (for the user alone) when missing:
    // whole or not at all, never through a link, never over a file or a link in its place.
    Kept keep(const QByteArray& bytes);

    // Moves the kept file out of the way of other copies under a name of this process's own,
    // and reads it whole, never through a link. A copy that meets the file as another takes it
    // finds nothing.
    Taken take();
    // Deletes the file taken: its game is on the table.
    void discardTaken();
    // Gives the file taken (or left in place, when it could not be taken) a name that says it
    // was not laid out again, never over another file; returns that path, or an empty one
    // when it could not be renamed.
    QByteArray setTakenAside();

    static constexpr char FileName[] = "kept-game.json";

private:
    QByteArray folder_;
    QByteArray takenName_;  // the name the file was taken under; empty while none is
};

}  // namespace vo
