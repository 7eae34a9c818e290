// Clock, sleep and file operations of the platform contract on a POSIX system;
// shared by every back end.
#include "platform/platform.h"

#include <climits>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace br::platform {

uint32_t tickCount() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint32_t(uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u);
}

void sleepMs(uint32_t ms) {
    timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

bool deleteFile(const char* path) { return path && unlink(path) == 0; }

bool syncFile(std::FILE* file) { return file && std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool programFolder(char* out, size_t cap) {
    if (!out || cap == 0) return false;
    out[0] = 0;
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return true;  // unknown: paths stay relative to the working folder
    exe[n] = 0;
    char* slash = std::strrchr(exe, '/');
    if (!slash) return true;
    slash[1] = 0;
    if (std::strlen(exe) + 1 > cap) return false;
    std::memcpy(out, exe, std::strlen(exe) + 1);
    return true;
}

}  // namespace br::platform
