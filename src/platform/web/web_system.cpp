// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web back end's sound, clock and files: see web_system.h.
#include "platform/web/web_system.h"

#include <emscripten.h>
#include <unistd.h>

#include <cstdio>

namespace br::platform {

// clang-format off
EM_JS(int, pageOpenSound, (int samplesPerSecond), {
    return Module.beadranks.openSound(samplesPerSecond) ? 1 : 0;
});
EM_JS(int, pagePlaySound, (const void* samples, int count, double gain), {
    return Module.beadranks.playSound(samples, count, gain) ? 1 : 0;
});
EM_JS(void, pageStopSound, (), {
    Module.beadranks.stopSound();
});
EM_JS(void, pageCloseSound, (), {
    Module.beadranks.closeSound();
});
EM_JS(void, pageSaveFolderChanged, (), {
    Module.beadranks.saveFolderChanged();
});
// The page's time of day and 32 bits from the browser's random source.
EM_JS(double, pageTimeOfDay, (), {
    return Date.now();
});
EM_JS(unsigned, pageRandomWord, (), {
    const word = new Uint32Array(1);
    self.crypto.getRandomValues(word);
    return word[0];
});
// clang-format on

namespace {

class WebWaveOutput final : public WaveOutput {
public:
    bool open(const WaveFormat& format) override {
        if (format.channels != 1 || format.bitsPerSample != 16 || format.samplesPerSecond < 3000 ||
            format.samplesPerSecond > 192000)
            return false;
        opened_ = pageOpenSound(int(format.samplesPerSecond)) != 0;
        return opened_;
    }
    bool play(const WaveBlock& block, uint16_t volume) override {
        if (!opened_ || !block.data) return false;
        const uint32_t count = block.bytes / 2;
        if (count == 0) return true;
        return pagePlaySound(block.data, int(count), double(volume) / WAVE_FULL_VOLUME) != 0;
    }
    void stop() override {
        if (opened_) pageStopSound();
    }
    void close() override {
        pageCloseSound();
        opened_ = false;
    }

private:
    bool opened_ = false;
};

class WebClock final : public Clock {
public:
    uint32_t tickCount() override { return uint32_t(uint64_t(emscripten_get_now())); }
#ifdef BEADRANKS_WEB_ASYNCIFY
    // The page goes on while the program waits (Asyncify unwinds and rewinds the stack).
    void sleep(uint32_t ms) override { emscripten_sleep(ms); }
#else
    // A page cannot sleep: the web main loop waits on the page's timer
    // instead, so nothing sleeps here.
    void sleep(uint32_t) override {}
#endif
    bool launchNoise(uint32_t& out) override {
        out = mixLaunchNoise(uint64_t(pageTimeOfDay()) * 1000u, pageRandomWord());
        return true;
    }
};

class WebFiles final : public SystemFiles {
public:
    bool deleteFile(const char* path) override {
        if (!path || unlink(path) != 0) return false;
        pageSaveFolderChanged();
        return true;
    }
    // The file is renamed into place after this, in the same step of the
    // game: the copy to the browser's storage runs once the step is over.
    bool syncFile(std::FILE* file) override {
        if (!file || std::fflush(file) != 0) return false;
        pageSaveFolderChanged();
        return true;
    }
    bool programFolder(char* out, size_t cap) override {
        if (!out || cap < 2) return false;
        out[0] = '/';
        out[1] = 0;
        return true;
    }
};

WebWaveOutput pageWaveOutput;

}  // namespace

WaveOutput& webWaveOutput() { return pageWaveOutput; }

Clock& webClock() {
    static WebClock clock;
    return clock;
}

SystemFiles& webFiles() {
    static WebFiles files;
    return files;
}

}  // namespace br::platform
