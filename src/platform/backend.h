// The contract between the program and the system: one record that a back end
// fills with every part (window system, display, wave output, clock and the
// file operations beyond standard C), built once at launch and installed
// before the program starts. src/platform/README.md says what each part must
// do and in which order the program calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace br::platform {

class WindowSystem;  // window.h
class Display;       // display.h
class WaveOutput;    // wave_output.h

// The one clock of a run: every reading the program takes comes from here.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a monotonic clock, wrapping at 2^32.
    virtual uint32_t tickCount() = 0;
    virtual void sleep(uint32_t ms) = 0;
};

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
// open, the system's clock and files.
Backend standInBackend();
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
