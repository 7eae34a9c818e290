// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built game program as a child process, as a desktop starts it: with
// arguments and extra environment, its standard error kept in a file, then
// waited for, killed at a chosen moment, or watched while it writes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace br::reliability {

namespace fs = std::filesystem;

// The program the build made and the data folder beside it.
extern const char* const GAME_PROGRAM;
extern const char* const GAME_DATA;

struct GameRun {
    pid_t pid = -1;
    double startedAt = 0;  // monotonicSeconds() at the start
};

double monotonicSeconds();

// Starts `prefix... GAME_PROGRAM --headless --data-dir GAME_DATA args...` with
// the variables of env ("NAME=value") added to this process's environment;
// standard output and error both go to output.
GameRun startGame(const std::vector<std::string>& args, const fs::path& output,
                  const std::vector<std::string>& env = {}, const std::vector<std::string>& prefix = {});
// The exit code, or 128 + the number of the signal that ended it. A game that
// has not ended after limitSeconds is said to on standard error, killed, and
// answered as GAME_DID_NOT_END: a fault that keeps it running fails the test
// instead of holding it up.
constexpr int GAME_DID_NOT_END = -2;
int waitGame(const GameRun& run, double limitSeconds = 120);
// SIGKILL `delay` seconds after the start (at once when that has passed);
// answers as waitGame, so 137 unless the program had already ended.
int killGameAt(const GameRun& run, double delay);

// A write into the save folder as inotify saw it, in seconds after the start:
// a temporary file created (begun) or a file moved into place (replaced).
struct WriteEvent {
    double at;
    std::string name;
    bool replaced;
};
// Waits for the run while watching the folder; answers its status as
// waitGame and the writes in order.
int watchWrites(const GameRun& run, const fs::path& folder, std::vector<WriteEvent>& events);

// The resident set of a running process in KiB (VmRSS), 0 when it is gone.
long residentKiB(pid_t pid);

std::string readWhole(const fs::path& file);
std::vector<std::string> linesOf(const std::string& text);

}  // namespace br::reliability
