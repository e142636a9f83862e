#pragma once

#include <QByteArray>

#include <memory>

namespace vo {

// The working directory the program runs in, as the platform's bytes, exactly as the system
// reports it (a root directory is "/"); empty when the folder no longer exists or its path
// is too long to spell.
QByteArray captureStartDir();

// The folder the statistics file lives in, held open: files there are reached through the
// descriptor, whatever the length of its path and wherever the program moves afterwards.
// Copies share the descriptor, which closes with the last of them.
class StartFolder {
public:
    // No folder: nothing is loaded or saved.
    StartFolder() = default;
    // The folder at `path` as it is now; no folder when it cannot be opened or is empty.
    explicit StartFolder(const QByteArray& path);

    // The working directory, taken once at start-up, before the application object or any
    // window exists.
    static StartFolder current();

    // The folder's path, for display; may be empty although the folder is open.
    const QByteArray& path() const { return path_; }
    // The open folder (O_PATH), or -1 when there is none.
    int descriptor() const { return descriptor_ ? *descriptor_ : -1; }

private:
    StartFolder(QByteArray path, int descriptor);

    QByteArray path_;
    std::shared_ptr<const int> descriptor_;
};

}  // namespace vo
