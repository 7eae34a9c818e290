// The SDL audio back end of the wave output: see sdl_wave_output.h. Only the
// audio subsystem is started, so that a window back end can start video beside
// it. Without a usable device the back end answers that there is none, and
// the game stays silent.
#include "platform/sdl/sdl_wave_output.h"

#include <SDL.h>

#include "platform/wave_output.h"

namespace br::platform {

namespace {

constexpr uint16_t FULL_VOLUME = 65535;
// About 23 ms at 22 050 Hz: short enough that a reset is heard at once.
constexpr Uint16 DEVICE_BUFFER_SAMPLES = 512;
constexpr uint32_t SCALE_CHUNK_SAMPLES = 2048;

class SdlWaveOutput final : public WaveOutput {
public:
    int deviceCount() override {
        if (!startAudio()) return 0;
        const int n = SDL_GetNumAudioDevices(0);
        // A negative count means SDL cannot list the devices: the default one
        // may still open.
        return n < 0 ? 1 : n;
    }

    bool open(WaveHandle* handle, uint32_t device, const WaveFormat& format) override {
        if (format.formatTag != WAVE_FORMAT_PCM || format.channels != 1 || format.bitsPerSample != 16 ||
            format.samplesPerSecond == 0 || format.samplesPerSecond > 192000 || !startAudio())
            return false;
        const char* name = nullptr;
        if (device != WAVE_DEFAULT_DEVICE) {
            const int count = SDL_GetNumAudioDevices(0);
            if (count <= 0 || device >= uint32_t(count) || !(name = SDL_GetAudioDeviceName(int(device), 0)))
                return false;
        }
        closeDevice();
        SDL_AudioSpec want{};
        want.freq = int(format.samplesPerSecond);
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = DEVICE_BUFFER_SAMPLES;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the device plays.
        opened_ = SDL_OpenAudioDevice(name, 0, &want, &have, 0);
        if (opened_ == 0) return false;
        SDL_PauseAudioDevice(opened_, 0);
        volume_ = FULL_VOLUME;
        *handle = opened_;
        return true;
    }

    bool capabilities(uint32_t, WaveCapabilities* caps) override {
        // The volume is applied in software, so every device has one.
        caps->support = WAVE_SUPPORT_VOLUME;
        return true;
    }

    bool setVolume(WaveHandle handle, uint16_t left, uint16_t) override {
        if (!isOpen(handle)) return false;
        volume_ = left;  // one channel: the left volume is the one heard
        return true;
    }

    bool prepare(WaveHandle handle, WaveHeader* header) override {
        if (!isOpen(handle)) return false;
        header->flags |= WAVE_HEADER_PREPARED;
        return true;
    }

    bool release(WaveHandle handle, WaveHeader* header) override {
        if (!isOpen(handle)) return false;
        header->flags &= ~WAVE_HEADER_PREPARED;
        return true;
    }

    bool write(WaveHandle handle, WaveHeader* header) override {
        if (!isOpen(handle)) return false;
        const auto* samples = static_cast<const int16_t*>(header->data);
        const uint32_t count = header->bytes / 2;
        if (volume_ == FULL_VOLUME) return SDL_QueueAudio(opened_, samples, count * 2) == 0;
        static int16_t scaled[SCALE_CHUNK_SAMPLES];
        for (uint32_t done = 0; done < count;) {
            const uint32_t n = count - done < SCALE_CHUNK_SAMPLES ? count - done : SCALE_CHUNK_SAMPLES;
            scaleWaveSamples(samples + done, scaled, n, volume_);
            if (SDL_QueueAudio(opened_, scaled, n * 2) != 0) return false;
            done += n;
        }
        return true;
    }

    bool reset(WaveHandle handle) override {
        if (!isOpen(handle)) return false;
        SDL_ClearQueuedAudio(opened_);
        return true;
    }

    void shutdown() override {
        closeDevice();
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started_ = false;
    }

    uint32_t queuedBytes() const { return opened_ ? SDL_GetQueuedAudioSize(opened_) : 0; }

private:
    bool started_ = false;
    SDL_AudioDeviceID opened_ = 0;
    uint16_t volume_ = FULL_VOLUME;

    bool startAudio() {
        if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return started_;
    }
    bool isOpen(WaveHandle handle) const { return opened_ != 0 && handle == opened_; }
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
    for (uint32_t i = 0; i < count; ++i) out[i] = int16_t(int32_t(in[i]) * volume / FULL_VOLUME);
}

}  // namespace br::platform
