/*
 * Wraps POSIX calls so that tests can write and read files, meet permission and size limits, and
 * run a job in a forked child. EffectiveUser and FileSizeLimit change state of the whole process
 * and put it back when destroyed, so nested ones must end in reverse order. inChildAsync gives the
 * child the writing end of a pipe and ChildAnswer the reading end; inChild starts the job and
 * collects its answer in one call.
 */
#include "support/FileFixtures.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace vo {

bool writeFile(const QByteArray& path, const QByteArray& content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // A short write counts as failure. The close comes first in the result below, so the
    // descriptor is released either way.
    const bool written = ::write(fd, content.constData(), content.size()) == content.size();
    return ::close(fd) == 0 && written;
}

QByteArray readFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray content;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) content.append(buffer, got);
    ::close(fd);
    return content;
}

QList<QByteArray> entriesOf(const QByteArray& path) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(path.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name = entry->d_name;
            if (name != "." && name != "..") names << name;
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool runningAsRoot() { return ::geteuid() == 0; }

// The group changes first: once the effective user is no longer root, the system would refuse it.
// The destructor takes the opposite order for the same reason.
EffectiveUser::EffectiveUser(uid_t user)
    : previousUser_(::geteuid()),
      previousGroup_(::getegid()),
      held_(::setegid(gid_t(user)) == 0 && ::seteuid(user) == 0) {}

EffectiveUser::~EffectiveUser() {
    ::seteuid(previousUser_);
    ::setegid(previousGroup_);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    // Only the soft limit drops; the hard one stays, so the destructor can raise the soft limit
    // again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

// Drains the pipe before waiting, because a child whose answer overfills the pipe blocks in write
// until someone reads. The channel is closed here, so call this once.
std::optional<QByteArray> ChildAnswer::answer() {
    QByteArray answer;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(channel_, buffer, sizeof buffer)) > 0) answer.append(buffer, got);
    ::close(channel_);
    int status = 0;
    // A failed fork leaves child_ at -1, which waitpid would take as any child. Death by the alarm
    // is no normal exit, so it gives nothing too.
    if (child_ < 0 || ::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return answer;
}

ChildAnswer inChildAsync(const std::function<QByteArray()>& job, std::optional<uid_t> user) {
    int channel[2];
    if (::pipe(channel) != 0) return ChildAnswer(-1, -1);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(20);
        if (user && (::setgroups(0, nullptr) != 0 || ::setresgid(*user, *user, *user) != 0 ||
                     ::setresuid(*user, *user, *user) != 0)) {
            ::_exit(2);
        }
        const QByteArray answer = job();
        const bool sent = ::write(channel[1], answer.constData(), answer.size()) == answer.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    return ChildAnswer(child, channel[0]);
}

std::optional<QByteArray> inChild(const std::function<QByteArray()>& job,
                                  std::optional<uid_t> user) {
    return inChildAsync(job, user).answer();
}

}  // namespace vo
