#pragma once

#include <QByteArray>
#include <QList>

#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/types.h>

namespace vo {

// Small helpers for tests that lay out files on disk.

// Paths are the system's bytes, as the game keeps them.

// Creates or overwrites the file at `path` with `content`; false if that failed.
bool writeFile(const QByteArray& path, const QByteArray& content);

// The whole content of the file at `path`, or an empty array if it cannot be read; a pipe
// gives what it holds without waiting.
QByteArray readFile(const QByteArray& path);

// The entries of the folder at `path`, hidden ones included, sorted by name.
QList<QByteArray> entriesOf(const QByteArray& path);

// True when the tests run as root, whom file permissions do not stop.
bool runningAsRoot();

// While it lives, the process meets files as user `user` (and its group) does, not as root:
// the permissions stop it. Only for a process running as root; `held()` tells it took.
class EffectiveUser {
public:
    explicit EffectiveUser(uid_t user);
    ~EffectiveUser();
    EffectiveUser(const EffectiveUser&) = delete;
    EffectiveUser& operator=(const EffectiveUser&) = delete;
    bool held() const { return held_; }

private:
    uid_t previousUser_;
    gid_t previousGroup_;
    bool held_ = false;
};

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

// A child process started by inChildAsync; answer() waits for it (20 seconds at most) and
// gives what it returned, or nothing when it failed.
class ChildAnswer {
public:
    ChildAnswer(pid_t child, int channel) : child_(child), channel_(channel) {}
    std::optional<QByteArray> answer();

private:
    pid_t child_;
    int channel_;
};

// Starts `job` in a child process, under `user` when given, and returns at once.
ChildAnswer inChildAsync(const std::function<QByteArray()>& job,
                         std::optional<uid_t> user = std::nullopt);

// Runs `job` in a child process, under `user` when given, and returns what it gave back;
// nothing when the child could not become that user, failed, or was still busy after 20
// seconds (a load or save that waits on a pipe, say).
std::optional<QByteArray> inChild(const std::function<QByteArray()>& job,
                                  std::optional<uid_t> user = std::nullopt);

}  // namespace vo
