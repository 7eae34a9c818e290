// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running instance per save folder: a lock file keeps a second instance
// from writing the same files, and a local socket lets it ask the first one to
// bring its window to the front (a Wayland desktop may refuse).
#pragma once

#include <cstdint>

namespace br::platform {

class InstanceLock {
public:
    ~InstanceLock() { release(); }
    // True when this process is now the only instance for the folder. When
    // another instance holds it, that one is asked to come forward.
    bool acquire(const char* folder);
    void release();
    // True (once per request) when a later instance asked us to come forward.
    bool forwardRequested();
    // Readable when a later instance asks (-1 without a socket), for waits.
    int requestDescriptor() const { return listenFd_; }

private:
    int lockFd_ = -1;
    int listenFd_ = -1;
    char socketPath_[108] = "";
};

// Creates a folder and its parents; true when it exists afterwards.
bool makeFolders(const char* path);
// The folder written files go to by default ($XDG_DATA_HOME/beadranks/ or
// ~/.local/share/beadranks/), ending in '/'.
bool defaultSaveFolder(char* out, unsigned cap);

// SIGINT, SIGTERM and SIGHUP set a flag instead of ending the process, so that the
// program can close the way the window's close button does.
void installCloseSignals();
bool closeSignalled();

// What the program runs when the process must end at once, without going back
// to its main loop (the X server's connection broke, after which the display
// library lets no program go on): it saves what can be saved. Run once.
void setLastChanceSave(void (*save)());
void runLastChanceSave();
// Waits until one of the descriptors can be read, a close signal comes or
// timeoutMs have passed (UINT32_MAX: no limit). Negative descriptors are left out.
void waitForReadable(const int* descriptors, int count, uint32_t timeoutMs);
// An input device (a game controller's device file) opened a second time for
// waits alone: readable when the device has news, which another reader (the
// toolkit) takes from its own copy. -1 when it cannot be opened.
int watchDevice(const char* path);
// The folder devices come and go in (/dev/input), watched for waits: readable
// when a device file is made, changed or removed there. -1 when it cannot be.
int watchDeviceFolder(const char* path);
// Reads and forgets what the device (or the folder's watch) sent since, so
// that the next wait sleeps: answers the bytes read, or -1 when the device is
// gone (unplugged: the wait would never sleep again).
long drainDevice(int descriptor);
void unwatchDevice(int descriptor);

}  // namespace br::platform
