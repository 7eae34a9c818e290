// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL back end's wave output: see sdl_wave_output.h. Only the audio
// subsystem is started, so that the window can start video beside it. Without
// a usable device the output does not open, and the game stays silent, saying
// so in one line.
#include "platform/sdl/sdl_wave_output.h"

#include <SDL.h>

#include <cstdio>

#include "platform/posix/quiet_stderr.h"

namespace br::platform {

namespace {

// About 23 ms at 22 050 Hz: short enough that a stop is heard at once.
constexpr Uint16 DEVICE_BUFFER_SAMPLES = 512;
constexpr uint32_t SCALE_CHUNK_SAMPLES = 2048;
// After the queue has run dry the device's own buffers still play: it is let
// go this long after that (two buffers and a margin).
constexpr uint32_t DRAIN_MS = 60;

class SdlWaveOutput final : public WaveOutput {
public:
    bool open(const WaveFormat& format) override {
        if (format.channels != 1 || format.bitsPerSample != 16 || format.samplesPerSecond == 0 ||
            format.samplesPerSecond > 192000)
            return false;
        closeDevice();
        format_ = format;
        dozing_ = false;
        return openDevice();
    }

    bool play(const WaveBlock& block, uint16_t volume) override {
        // A device let go while the game rested comes back for the next sound.
        if (dozing_ && openDevice()) dozing_ = false;
        drySince_ = 0;
        return queue(block, volume);
    }

    void stop() override {
        if (opened_) SDL_ClearQueuedAudio(opened_);
    }

    void close() override {
        closeDevice();
        dozing_ = false;
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started_ = false;
    }

    // An open device plays silence when nothing is queued, and SDL's audio
    // thread wakes for every buffer of it: at rest the device is let go once
    // what was queued has been heard.
    uint32_t rest() override {
        if (!opened_) return 0;
        const uint32_t queued = SDL_GetQueuedAudioSize(opened_);
        if (queued > 0) return uint32_t(uint64_t(queued) * 1000 / (2 * format_.samplesPerSecond)) + DRAIN_MS;
        const uint32_t now = SDL_GetTicks();
        if (drySince_ == 0) drySince_ = now ? now : 1;
        if (now - drySince_ < DRAIN_MS) return DRAIN_MS - (now - drySince_);
        closeDevice();
        dozing_ = true;
        return 0;
    }

    uint32_t queuedBytes() const { return opened_ ? SDL_GetQueuedAudioSize(opened_) : 0; }

private:
    bool started_ = false;
    SDL_AudioDeviceID opened_ = 0;
    WaveFormat format_{};
    bool dozing_ = false;    // let go at rest: opened again by the next play
    uint32_t drySince_ = 0;  // SDL's ticks when the queue was first found empty at rest

    bool openDevice() {
        SDL_AudioSpec want{};
        want.freq = int(format_.samplesPerSecond);
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = DEVICE_BUFFER_SAMPLES;
        SDL_AudioSpec have{};
        {
            // Without a sound card the sound library prints a page of its own errors while SDL
            // looks for a device: the line below says all a player needs.
            QuietStandardError quiet;
            // No changes allowed: SDL converts to whatever the device plays.
            if (startAudio()) opened_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        }
        if (opened_ == 0) {
            std::fprintf(stderr, "beadranks: no sound device: playing silent\n");
            return false;
        }
        SDL_PauseAudioDevice(opened_, 0);
        return true;
    }

    bool queue(const WaveBlock& block, uint16_t volume) {
        if (!opened_ || !block.data) return false;
        const auto* samples = static_cast<const int16_t*>(block.data);
        const uint32_t count = block.bytes / 2;
        if (volume == WAVE_FULL_VOLUME) return SDL_QueueAudio(opened_, samples, count * 2) == 0;
        static int16_t scaled[SCALE_CHUNK_SAMPLES];
        for (uint32_t done = 0; done < count;) {
            const uint32_t n = count - done < SCALE_CHUNK_SAMPLES ? count - done : SCALE_CHUNK_SAMPLES;
            scaleWaveSamples(samples + done, scaled, n, volume);
            if (SDL_QueueAudio(opened_, scaled, n * 2) != 0) return false;
            done += n;
        }
        return true;
    }

    bool startAudio() {
        if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return started_;
    }
    void closeDevice() {
        if (opened_) SDL_CloseAudioDevice(opened_);
        opened_ = 0;
    }
};

SdlWaveOutput output;

}  // namespace

WaveOutput& sdlWaveOutput() { return output; }

uint32_t sdlQueuedBytes() { return output.queuedBytes(); }

void scaleWaveSamples(const int16_t* in, int16_t* out, uint32_t count, uint16_t volume) {
    for (uint32_t i = 0; i < count; ++i) out[i] = int16_t(int32_t(in[i]) * volume / WAVE_FULL_VOLUME);
}

}  // namespace br::platform
