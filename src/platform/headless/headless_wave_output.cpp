// The headless back end of the wave output: see headless_wave_output.h.
#include "platform/headless/headless_wave_output.h"

namespace br::platform {

namespace {

HeadlessWave state;

bool formatPlayable(const WaveFormat& f) {
    return f.formatTag == WAVE_FORMAT_PCM && f.channels >= 1 && f.samplesPerSecond > 0 &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16);
}

bool deviceRefuses(uint32_t device) {
    if (state.refuseFormat) return true;
    if (device == WAVE_DEFAULT_DEVICE) return state.refuseDefault;
    return device >= uint32_t(state.devices < 0 ? 0 : state.devices) ||
           (device < 32 && (state.refusedDevices >> device & 1u));
}

class HeadlessWaveOutput final : public WaveOutput {
public:
    int deviceCount() override { return state.devices; }

    bool open(WaveHandle* handle, uint32_t device, const WaveFormat& format) override {
        if (state.devices <= 0 || deviceRefuses(device) || !formatPlayable(format)) return false;
        state.open = true;
        state.openedDevice = device;
        state.format = format;
        state.handle = state.handle + 1;  // a handle of an earlier opening no longer works
        state.volumeLeft = state.volumeRight = 65535;
        *handle = state.handle;
        return true;
    }

    bool capabilities(uint32_t, WaveCapabilities* caps) override {
        if (state.devices <= 0) return false;
        caps->support = state.support;
        return true;
    }

    bool setVolume(WaveHandle handle, uint16_t left, uint16_t right) override {
        if (!isOpen(handle) || state.refuseVolume) return false;
        state.volumeLeft = left;
        state.volumeRight = right;
        ++state.volumeChanges;
        return true;
    }

    bool prepare(WaveHandle handle, WaveHeader* header) override {
        if (!isOpen(handle) || state.refusePrepare) return false;
        header->flags |= WAVE_HEADER_PREPARED;
        ++state.preparedHeaders;
        return true;
    }

    bool release(WaveHandle handle, WaveHeader* header) override {
        if (!isOpen(handle) || !(header->flags & WAVE_HEADER_PREPARED)) return false;
        header->flags &= ~WAVE_HEADER_PREPARED;
        --state.preparedHeaders;
        return true;
    }

    bool write(WaveHandle handle, WaveHeader* header) override {
        if (!isOpen(handle) || state.refuseWrites) return false;
        HeadlessWaveWrite& w = state.recorded[state.writes % HEADLESS_WAVE_RECORDS];
        w.slot = header->slot;
        w.samples = static_cast<const int16_t*>(header->data);
        w.sampleCount = header->bytes / 2;
        w.volumeLeft = state.volumeLeft;
        w.volumeRight = state.volumeRight;
        w.time = state.clock ? state.clock() : 0;
        ++state.writes;
        return true;
    }

    bool reset(WaveHandle handle) override {
        if (!isOpen(handle)) return false;
        ++state.resets;
        return true;
    }

    void shutdown() override { state.open = false; }

private:
    static bool isOpen(WaveHandle handle) { return state.open && handle == state.handle; }
};

HeadlessWaveOutput output;

}  // namespace

WaveOutput& headlessWaveOutput() { return output; }

HeadlessWave& headlessWave() { return state; }

void resetHeadlessWave() {
    const WaveHandle lastHandle = state.handle;
    state = HeadlessWave{};
    state.handle = lastHandle;  // handles stay unique across resets
}

const HeadlessWaveWrite* recentWaveWrite(int back) {
    if (back < 0 || back >= state.writes || back >= HEADLESS_WAVE_RECORDS) return nullptr;
    return &state.recorded[(state.writes - 1 - back) % HEADLESS_WAVE_RECORDS];
}

}  // namespace br::platform
