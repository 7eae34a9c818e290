// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Single instance, folders and close signals on a POSIX system: see instance.h.
#include "platform/instance.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace br::platform {

namespace {

volatile sig_atomic_t closeSignal = 0;
// A close signal also writes a byte here, so that a wait wakes for it.
int signalPipe[2] = {-1, -1};

void onCloseSignal(int) {
    closeSignal = 1;
    if (signalPipe[1] >= 0) {
        const int saved = errno;
        const char byte = 1;
        if (write(signalPipe[1], &byte, 1) < 0) {}  // a full pipe wakes a wait already
        errno = saved;
    }
}

bool socketAddress(const char* path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof addr.sun_path) return false;
    std::strcpy(addr.sun_path, path);
    return true;
}

}  // namespace

bool InstanceLock::acquire(const char* folder) {
    release();
    char lockPath[4096];
    std::snprintf(lockPath, sizeof lockPath, "%sbeadranks.lock", folder);
    std::snprintf(socketPath_, sizeof socketPath_, "%sbeadranks.sock", folder);
    const bool socketFits = std::strlen(folder) + std::strlen("beadranks.sock") < sizeof socketPath_;
    lockFd_ = open(lockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) return true;  // a folder we cannot lock in: nothing to share either
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        close(lockFd_);
        lockFd_ = -1;
        sockaddr_un addr;
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && socketFits && socketAddress(socketPath_, addr) &&
            connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            const char request[] = "forward\n";
            (void)!write(fd, request, sizeof request - 1);
        }
        if (fd >= 0) close(fd);
        socketPath_[0] = 0;
        return false;
    }
    sockaddr_un addr;
    if (!socketFits || !socketAddress(socketPath_, addr)) {
        socketPath_[0] = 0;
        return true;
    }
    unlink(socketPath_);  // left by an instance that did not end cleanly; we hold the lock now
    listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ >= 0 &&
        (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 4) != 0)) {
        close(listenFd_);
        listenFd_ = -1;
    }
    return true;
}

void InstanceLock::release() {
    if (listenFd_ >= 0) {
        close(listenFd_);
        listenFd_ = -1;
        if (socketPath_[0]) unlink(socketPath_);
    }
    socketPath_[0] = 0;
    if (lockFd_ >= 0) {
        close(lockFd_);  // drops the lock
        lockFd_ = -1;
    }
}

bool InstanceLock::forwardRequested() {
    if (listenFd_ < 0) return false;
    // Asked every frame: a look at the socket costs far less than an accept
    // that finds nobody (the kernel makes and drops a socket for it).
    pollfd waiting{listenFd_, POLLIN, 0};
    if (poll(&waiting, 1, 0) <= 0 || !(waiting.revents & POLLIN)) return false;
    bool requested = false;
    for (;;) {
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) break;
        requested = true;
        close(fd);
    }
    return requested;
}

bool makeFolders(const char* path) {
    char buf[4096];
    if (!path || std::strlen(path) >= sizeof buf) return false;
    std::strcpy(buf, path);
    for (char* p = buf + 1; *p; ++p) {
        if (*p != '/') continue;
        *p = 0;
        if (mkdir(buf, 0700) != 0 && errno != EEXIST) return false;
        *p = '/';
    }
    if (mkdir(buf, 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    return stat(buf, &st) == 0 && S_ISDIR(st.st_mode);
}

bool defaultSaveFolder(char* out, unsigned cap) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    int n;
    if (xdg && xdg[0] == '/')
        n = std::snprintf(out, cap, "%s/beadranks/", xdg);
    else if (home && home[0] == '/')
        n = std::snprintf(out, cap, "%s/.local/share/beadranks/", home);
    else
        return false;
    return n > 0 && unsigned(n) < cap;
}

void installCloseSignals() {
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) != 0) signalPipe[0] = signalPipe[1] = -1;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = onCloseSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);  // the terminal it was started from closed
}

namespace {
void (*lastChanceSave)() = nullptr;
}  // namespace

void setLastChanceSave(void (*save)()) { lastChanceSave = save; }

void runLastChanceSave() {
    void (*save)() = lastChanceSave;
    lastChanceSave = nullptr;  // a failure inside it must not run it again
    if (save) save();
}

bool closeSignalled() {
    if (!closeSignal) return false;
    closeSignal = 0;
    return true;
}

void waitForReadable(const int* descriptors, int count, uint32_t timeoutMs) {
    constexpr int MOST = 12;
    pollfd waiting[MOST + 1];
    int n = 0;
    for (int i = 0; i < count && n < MOST; ++i)
        if (descriptors[i] >= 0) waiting[n++] = {descriptors[i], POLLIN, 0};
    if (signalPipe[0] >= 0) waiting[n++] = {signalPipe[0], POLLIN, 0};
    if (closeSignal) return;  // a signal before the wait: its byte wakes the poll anyway
    const int timeout = timeoutMs > uint32_t(INT32_MAX) ? -1 : int(timeoutMs);
    if (poll(waiting, nfds_t(n), timeout) <= 0) return;
    char drained[16];
    if (signalPipe[0] >= 0)
        while (read(signalPipe[0], drained, sizeof drained) > 0) {}
}

int watchDevice(const char* path) {
    if (!path || !*path) return -1;
    return open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int watchDeviceFolder(const char* path) {
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return -1;
    if (inotify_add_watch(fd, path, IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

long drainDevice(int descriptor) {
    if (descriptor < 0) return 0;
    // Room for an inotify event with a whole file name, which must be read at once.
    alignas(8) char drained[4096];
    long total = 0;
    ssize_t got = 0;
    while ((got = read(descriptor, drained, sizeof drained)) > 0) total += got;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return total;
    return -1;
}

void unwatchDevice(int descriptor) {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace br::platform
