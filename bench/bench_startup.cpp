// Start-up and peak memory of the game beside the bare Qt window, on the X server named by
// DISPLAY (bench/report.sh starts an Xvfb for it). Each launch is timed from fork until the
// X server maps the program's top-level window; the program then runs on for a settling
// second, so that its peak resident memory covers the whole start-up, and is ended with
// SIGTERM. The two programs take turns, one uncounted launch each first, and each launch of the
// game is set against the bare window's launch beside it, the two in turn going first: the
// median of those ratios follows the machine's load less than the ratio of the medians. The
// CPU time the program's threads have used when the window maps tells where start-up work
// grows, whatever the load. All of it once at 1x and once on a 2x screen (QT_SCALE_FACTOR=2).
//
//   bench_startup [launches of each program, default 31: fewer leave the median ratio at the
//   mercy of a busy machine]

#include "Median.h"
#include "ReportRow.h"

#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int SettleMs = 1000;
constexpr int MapTimeoutMs = 10000;

struct Launch {
    double mappedMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

struct Launches {
    std::vector<double> mappedMs;
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;
};

// The CPU time all threads of `pid` have run so far, from the scheduler's own count.
double cpuMsOf(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder) return 0;
    double ns = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (stat >> onCpu) ns += onCpu;
    }
    closedir(folder);
    return ns / 1e6;
}

// Waits for a MapNotify of a top-level window (the root's substructure); false on time-out or
// a lost connection. Popups set override-redirect and are not the main window.
bool waitForTopLevelMap(xcb_connection_t* x, SteadyClock::time_point deadline) {
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (SteadyClock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) return true;
        }
        if (xcb_connection_has_error(x)) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        poll(&fd, 1, int(std::max<long long>(left.count(), 0)));
    }
    return false;
}

void discardEvents(xcb_connection_t* x) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
}

// Runs `program` on a screen of `scale` (a QT_SCALE_FACTOR).
Launch launch(xcb_connection_t* x, const char* program, const char* scale) {
    discardEvents(x);
    const SteadyClock::time_point start = SteadyClock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        setenv("QT_SCALE_FACTOR", scale, 1);
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    const bool mapped = waitForTopLevelMap(x, start + std::chrono::milliseconds(MapTimeoutMs));
    const SteadyClock::time_point mappedAt = SteadyClock::now();
    const double cpuMs = cpuMsOf(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window within %d ms\n", program, MapTimeoutMs);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(mappedAt - start).count(), cpuMs,
            double(usage.ru_maxrss) / 1024.0};
}

void record(Launches& into, const Launch& one) {
    into.mappedMs.push_back(one.mappedMs);
    into.cpuMs.push_back(one.cpuMs);
    into.peakMiB.push_back(one.peakMiB);
}

void printSpread(const char* name, const Launches& l) {
    std::printf(
        "  %-12s mapped after %6.1f ms (%.1f to %.1f), CPU until then %5.1f ms (%.1f to %.1f), "
        "peak memory %5.1f MiB (%.1f to %.1f)\n",
        name, median(l.mappedMs), percentile(l.mappedMs, 0), percentile(l.mappedMs, 1),
        median(l.cpuMs), percentile(l.cpuMs, 0), percentile(l.cpuMs, 1), median(l.peakMiB),
        percentile(l.peakMiB, 0), percentile(l.peakMiB, 1));
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 31;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X server at DISPLAY=%s\n", std::getenv("DISPLAY"));
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &substructure);
    xcb_flush(x);

    // The game reads its statistics from the folder it starts in: an empty one.
    char folder[] = "/tmp/vo-startup-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        std::perror(folder);
        return 1;
    }

    // The aim for memory grows with the screen: the window's buffers hold four times the
    // pixels at 2x, and so do the pictures decoded.
    struct Screen {
        const char* scale;
        double aimMiB;
    };
    for (const Screen screen : {Screen{"1", 8.0}, Screen{"2", 16.0}}) {
        launch(x, VO_GAME_PROGRAM, screen.scale);
        launch(x, VO_BARE_WINDOW_PROGRAM, screen.scale);
        Launches game;
        Launches bare;
        std::vector<double> pairedRatios;
        for (int i = 0; i < count; ++i) {
            Launch ofGame;
            Launch ofBare;
            if (i % 2 == 0) {
                ofGame = launch(x, VO_GAME_PROGRAM, screen.scale);
                ofBare = launch(x, VO_BARE_WINDOW_PROGRAM, screen.scale);
            } else {
                ofBare = launch(x, VO_BARE_WINDOW_PROGRAM, screen.scale);
                ofGame = launch(x, VO_GAME_PROGRAM, screen.scale);
            }
            record(game, ofGame);
            record(bare, ofBare);
            pairedRatios.push_back(ofGame.mappedMs / ofBare.mappedMs);
        }
        std::printf(
            "start-up on the X server at %sx, %d launches each, medians (fastest to slowest)\n",
            screen.scale, count);
        printSpread("game", game);
        printSpread("bare window", bare);
        const double mappedRatio = median(pairedRatios);
        const double extraMiB = median(game.peakMiB) - median(bare.peakMiB);
        printReportRow(
            formatted("Start-up until the window is mapped (Xvfb, %sx, median of %d pairs)",
                      screen.scale, count),
            formatted("%.1f ms", median(game.mappedMs)),
            formatted("bare window %.1f ms; paired ratio %.2fx (%.2fx to %.2fx)",
                      median(bare.mappedMs), mappedRatio, percentile(pairedRatios, 0),
                      percentile(pairedRatios, 1)),
            "within 1.05x the bare window", yesNo(mappedRatio <= 1.05));
        printReportRow(formatted("Peak memory, start-up and 1 s settled (max RSS, %sx, median "
                                 "of %d)",
                                 screen.scale, count),
                       formatted("%.1f MiB", median(game.peakMiB)),
                       formatted("bare window %.1f MiB: %+.1f MiB", median(bare.peakMiB), extraMiB),
                       formatted("within %.0f MiB of the bare window", screen.aimMiB),
                       yesNo(extraMiB <= screen.aimMiB));
    }
    rmdir(folder);
    xcb_disconnect(x);
    return 0;
}
