// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock and file operations of a POSIX system: see posix_system.h.
#include "platform/posix/posix_system.h"

#include <unistd.h>
#include <climits>
#include <cstring>
#include <ctime>

namespace br::platform {

namespace {

// Answers the Clock and SystemFiles interfaces with direct system calls. Neither class keeps state
// of its own; posixClock and posixFiles each make one object at the first call and hand out the
// same reference afterwards.
class PosixClock final : public Clock {
public:
    uint32_t tickCount() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        // Wraps to 0 after about 49.7 days, so compare ticks by unsigned subtraction.
        return uint32_t(uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u);
    }
    void sleep(uint32_t ms) override {
        timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000L};
        // A signal cuts nanosleep short; it then stores the time left in ts, and the loop sleeps
        // only that.
        while (nanosleep(&ts, &ts) != 0) {}
    }
    bool launchNoise(uint32_t& out) override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        out = mixLaunchNoise(uint64_t(ts.tv_sec) * 1000000u + uint64_t(ts.tv_nsec) / 1000u, uint32_t(getpid()));
        return true;
    }
};

class PosixFiles final : public SystemFiles {
public:
    bool deleteFile(const char* path) override { return path && unlink(path) == 0; }
    // fflush must come first: fsync sees only what has left the stdio buffer.
    bool syncFile(std::FILE* file) override { return file && std::fflush(file) == 0 && fsync(fileno(file)) == 0; }
    bool programFolder(char* out, size_t cap) override {
        if (!out || cap == 0) return false;
        out[0] = 0;
        char exe[PATH_MAX];
        // readlink adds no terminator, hence the byte kept back.
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return true;  // unknown: paths stay relative to the working folder
        exe[n] = 0;
        char* slash = std::strrchr(exe, '/');
        if (!slash) return true;
        slash[1] = 0;
        // "/opt/x/game" has become "/opt/x/", 7 characters, which needs a cap of 8. On false, out
        // stays empty.
        if (std::strlen(exe) + 1 > cap) return false;
        std::memcpy(out, exe, std::strlen(exe) + 1);
        return true;
    }
};

}  // namespace

Clock& posixClock() {
    static PosixClock clock;
    return clock;
}

SystemFiles& posixFiles() {
    static PosixFiles files;
    return files;
}

}  // namespace br::platform
