// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract between the program and the system: one record that a back end
// fills with every part (window system, display, wave output, clock and the
// file operations beyond standard C), built once at launch and installed
// before the program starts. src/platform/README.md says what each part must
// do and in which order the program calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace br::platform {

class WindowSystem;  // window.h
class Display;       // display.h
class WaveOutput;    // wave_output.h
class InstanceLock;  // instance.h
class ScriptPlayer;  // input_script.h

// The one clock of a run: every reading the program takes comes from here.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a monotonic clock, wrapping at 2^32.
    virtual uint32_t tickCount() = 0;
    virtual void sleep(uint32_t ms) = 0;
    // A value that differs from one launch to the next (the time of day mixed
    // with the process), which start-up seeds the random generator with; false
    // where a run must come out the same every time (the headless back end).
    virtual bool launchNoise(uint32_t& out) {
        (void)out;
        return false;
    }
};

// Folds a wide value (microseconds of the time of day, say) and a small one
// (a process id) into 32 well-mixed bits: launches a microsecond or one
// process apart get unrelated values.
uint32_t mixLaunchNoise(uint64_t wide, uint32_t small);

// What the program needs from the file system beyond the C library's streams.
class SystemFiles {
public:
    virtual ~SystemFiles() = default;
    // Removes a file; true when it existed and is gone.
    virtual bool deleteFile(const char* path) = 0;
    // Makes a file's written data durable before it is closed.
    virtual bool syncFile(std::FILE* file) = 0;
    // Folder of the running program file, ending in '/'; empty when it cannot
    // be found. Answers false when it does not fit in cap bytes.
    virtual bool programFolder(char* out, size_t cap) = 0;
};

struct Backend {
    WindowSystem* window;
    Display* display;
    WaveOutput* wave;
    Clock* clock;
    SystemFiles* files;
};

// The parts in place until a back end is installed, and the starting point of
// a test's own record: no window, a display and a wave output that never
// open, a clock and files from the standard library alone (no sync to the
// disk, no program folder).
Backend standInBackend();
// A wave output that opens and takes every block, playing nothing: a muted
// game's and the headless back end's.
WaveOutput& silentWaveOutput();

// What a launcher asks of a back end for one run; each back end reads the
// fields that concern it.
struct BackendRequest {
    const char* title = "";            // the window's
    int scale = 0;                     // whole factor of the window; 0 for the largest that fits
    bool mute = false;                 // no sound device: the silent output
    InstanceLock* instance = nullptr;  // asked by later instances to bring the window forward
    ScriptPlayer* script = nullptr;    // the headless back end's input and clock
    bool rest = false;                 // headless: the run rests while nothing moves, as a window does
};

// A back end made for one run: the record of its parts, which live as long
// as it does. Captures of shown frames are the headless back end's; the
// others have none.
class RunBackend {
public:
    virtual ~RunBackend() = default;
    Backend parts{};
    // Writes the next frame shown at or after atMs to path; false when this
    // back end cannot.
    virtual bool requestCapture(uint32_t, const char*) { return false; }
    // After each presentation, with the time it was shown at.
    virtual void captureDue(uint32_t) {}
    virtual int capturesPending() const { return 0; }
    // When the next capture not taken yet is due (UINT32_MAX: none).
    virtual uint32_t nextCaptureDue() const { return UINT32_MAX; }
};

// Each back end offers one maker (make...Backend in its own folder); the
// program's entry point hands the makers it links to the launcher. Answers
// nullptr when the back end cannot be made.
using BackendMaker = std::unique_ptr<RunBackend> (*)(const BackendRequest& request);
// Installs a back end; refuses (and changes nothing) a record with a part
// missing. The parts stay the caller's and must outlive the installation.
bool installBackend(const Backend& backend);
const Backend& installedBackend();

// The installed back end's parts.
WindowSystem& windowSystem();
Display& display();
WaveOutput& waveOutput();
Clock& systemClock();
SystemFiles& systemFiles();

}  // namespace br::platform
