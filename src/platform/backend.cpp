// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed back end and the stand-in parts: see backend.h.
#include "platform/backend.h"

#include <chrono>
#include <thread>

#include "platform/display.h"
#include "platform/wave_output.h"
#include "platform/window.h"

namespace br::platform {

namespace {

// Without a back end there is no window, nothing to show the picture on and
// nothing to play sound on.
class NoWindowSystem : public WindowSystem {
public:
    bool createWindow(const char*, int, int) override { return false; }
    void destroyWindow() override {}

protected:
    bool pollOutside(Message&) override { return false; }
};

class NoDisplay : public Display {
public:
    bool open(uint32_t, uint32_t) override { return false; }
    void close() override {}
    DisplayProperties properties() override { return {}; }
    uint8_t* beginDraw() override { return nullptr; }
    void endDraw() override {}
    void suspend() override {}
    void resume() override {}
};

class NoWaveOutput : public WaveOutput {
public:
    bool open(const WaveFormat&) override { return false; }
    bool play(const WaveBlock&, uint16_t) override { return false; }
    void stop() override {}
    void close() override {}
};

class SilentWaveOutput : public WaveOutput {
public:
    bool open(const WaveFormat&) override { return true; }
    bool play(const WaveBlock&, uint16_t) override { return true; }
    void stop() override {}
    void close() override {}
};

// The standard library's steady clock in milliseconds, wrapping at 2^32.
class StandardClock : public Clock {
public:
    uint32_t tickCount() override {
        using namespace std::chrono;
        return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void sleep(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

class StandardFiles : public SystemFiles {
public:
    bool deleteFile(const char* path) override { return path && std::remove(path) == 0; }
    bool syncFile(std::FILE* file) override { return file && std::fflush(file) == 0; }
    bool programFolder(char* out, size_t cap) override {
        if (!out || cap == 0) return false;
        out[0] = 0;  // unknown: paths stay relative to the working folder
        return true;
    }
};

NoWindowSystem noWindow;
NoDisplay noDisplay;
NoWaveOutput noWave;
SilentWaveOutput silentWave;
StandardClock standardClock;
StandardFiles standardFiles;

// Built on first use, so that a reading taken while other files are being
// initialised finds the stand-ins.
Backend& installed() {
    static Backend backend = standInBackend();
    return backend;
}

}  // namespace

uint32_t mixLaunchNoise(uint64_t wide, uint32_t small) {
    // The 64-bit finaliser of MurmurHash3: every input bit reaches every output bit.
    uint64_t x = wide ^ (uint64_t(small) * 0x9E3779B97F4A7C15ull);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return uint32_t(x) ^ uint32_t(x >> 32);
}

Backend standInBackend() { return {&noWindow, &noDisplay, &noWave, &standardClock, &standardFiles}; }

WaveOutput& silentWaveOutput() { return silentWave; }

bool installBackend(const Backend& backend) {
    if (!backend.window || !backend.display || !backend.wave || !backend.clock || !backend.files) return false;
    installed() = backend;
    return true;
}

const Backend& installedBackend() { return installed(); }

WindowSystem& windowSystem() { return *installed().window; }
Display& display() { return *installed().display; }
WaveOutput& waveOutput() { return *installed().wave; }
Clock& systemClock() { return *installed().clock; }
SystemFiles& systemFiles() { return *installed().files; }

}  // namespace br::platform
