// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game program as a child process: see game_process.h.
#include "reliability/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

// Starts the game as a child process and collects how it ended, for tests that kill it or watch it
// write. startGame hands out a GameRun with the pid and a monotonic start time; the time limit,
// the kill moment and the event times are all measured from that instant. waitGame, killGameAt and
// watchWrites each reap the child, so a run goes to just one of them, once.
extern char** environ;

namespace br::reliability {

const char* const GAME_PROGRAM = BEADRANKS_GAME_PROGRAM;
const char* const GAME_DATA = BEADRANKS_TEST_DATA_DIR;

namespace {

int statusOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// 12.25 becomes 12 s and 250000000 ns. The cast cuts toward zero, so seconds must not be negative.
timespec asTimespec(double seconds) {
    timespec t;
    t.tv_sec = time_t(seconds);
    t.tv_nsec = long((seconds - double(t.tv_sec)) * 1e9);
    return t;
}

}  // namespace

double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

GameRun startGame(const std::vector<std::string>& args, const fs::path& output, const std::vector<std::string>& env,
                  const std::vector<std::string>& prefix) {
    std::vector<std::string> words(prefix);
    words.insert(words.end(), {GAME_PROGRAM, "--headless", "--data-dir", GAME_DATA});
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // The given variables go before the inherited ones, so a lookup that takes the first match, as
    // getenv does, finds the given value when a name is in both.
    std::vector<std::string> variables(env);
    for (char** e = environ; *e; ++e) variables.push_back(*e);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Copying descriptor 1 instead of opening the file twice gives both streams one offset, so
    // neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    GameRun run;
    run.startedAt = monotonicSeconds();
    // A wrapper (valgrind) is looked up on PATH; the program is given by its path.
    const int failed = posix_spawnp(&run.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) run.pid = -1;
    return run;
}

int waitGame(const GameRun& run, double limitSeconds) {
    if (run.pid <= 0) return -1;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(run.pid, &status, WNOHANG);
        if (done == run.pid) return statusOf(status);
        if (done < 0 && errno != EINTR) return -1;
        // The child is asked first, so one that has already ended gives its status even past the
        // limit.
        if (monotonicSeconds() - run.startedAt > limitSeconds) break;
        usleep(5000);
    }
    std::fprintf(stderr, "the game (pid %d) did not end within %.0f s of its start: killed\n", int(run.pid),
                 limitSeconds);
    kill(run.pid, SIGKILL);
    // The killed child must still be reaped, or it would stay as a zombie.
    while (waitpid(run.pid, &status, 0) < 0 && errno == EINTR) {}
    return GAME_DID_NOT_END;
}

int killGameAt(const GameRun& run, double delay) {
    if (run.pid <= 0) return -1;
    const timespec at = asTimespec(run.startedAt + delay);
    // An absolute time lets an interrupted sleep resume without lengthening the delay.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
    // A child that has ended but is not yet reaped keeps its pid, so the signal cannot hit another
    // process and waitGame still gets the real exit code.
    kill(run.pid, SIGKILL);
    return waitGame(run);
}

int watchWrites(const GameRun& run, const fs::path& folder, std::vector<WriteEvent>& events) {
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher < 0 || inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        if (watcher >= 0) close(watcher);
        return waitGame(run);
    }
    int status = 0;
    bool ended = false;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        pollfd ready{watcher, POLLIN, 0};
        // Wakes at an event or after 1 ms, so that the exit is noticed too. Events drained in one
        // pass share one time.
        poll(&ready, 1, ended ? 0 : 1);
        const double now = monotonicSeconds() - run.startedAt;
        for (ssize_t n; (n = read(watcher, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                // len includes the NUL padding, so the name is read up to its first NUL while the
                // step below uses the full len.
                const std::string name = e->len ? e->name : "";
                const bool temporary = name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
                if ((e->mask & IN_MOVED_TO) || ((e->mask & IN_CREATE) && temporary))
                    events.push_back({now, name, (e->mask & IN_MOVED_TO) != 0});
                p += sizeof(inotify_event) + e->len;
            }
        if (ended) break;
        const pid_t done = waitpid(run.pid, &status, WNOHANG);
        if (done == run.pid) ended = true;  // one more look at the queue, then stop
    }
    close(watcher);
    return statusOf(status);
}

// A zombie has no VmRSS line and so also gives 0.
long residentKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A final newline adds no empty line, but one in the middle is kept: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

}  // namespace br::reliability
