#pragma once

#include <QByteArray>

#include <csignal>

#include <sys/resource.h>

namespace vo {

// Small helpers for tests that lay out files on disk.

// Paths are the system's bytes, as the game keeps them.

// Creates or overwrites the file at `path` with `content`; false if that failed.
bool writeFile(const QByteArray& path, const QByteArray& content);

// The whole content of the file at `path`, or an empty array if it cannot be read; a pipe
// gives what it holds without waiting.
QByteArray readFile(const QByteArray& path);

// True when the tests run as root, whom file permissions do not stop.
bool runningAsRoot();

// While it lives, no file of the process may grow beyond `bytes`: a write past the limit
// falls short (or fails when nothing fits) instead of stopping the process with SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace vo
