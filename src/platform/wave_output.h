// The wave output: the platform service that plays ready blocks of samples.
// The sound engine opens one output with a fixed format, prepares one header
// per loaded sound, and starts a sound by resetting the output and writing
// that sound's block. Two back ends fill this contract: SDL audio (one queued
// stream) and a headless recorder for tests and tools; one is chosen at run
// time, SDL unless told otherwise.
#pragma once

#include <cstdint>

namespace br::platform {

constexpr uint16_t WAVE_FORMAT_PCM = 1;

struct WaveFormat {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSecond;
    uint32_t bytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
};

// One block of samples the output may be asked to play. The caller owns the
// samples and keeps them, and the header, alive while it is prepared.
struct WaveHeader {
    const void* data;
    uint32_t bytes;
    uint32_t flags;  // WAVE_HEADER_*, kept by the output
    uint32_t slot;   // the caller's number for the block, shown in recordings
};

enum : uint32_t { WAVE_HEADER_PREPARED = 0x02 };

// Support flags of the capabilities answer.
enum : uint32_t {
    WAVE_SUPPORT_VOLUME = 0x04,     // one volume for the output
    WAVE_SUPPORT_LR_VOLUME = 0x08,  // separate left and right volumes
};

struct WaveCapabilities {
    uint32_t support;
};

using WaveHandle = uint32_t;  // 0 is never a valid handle

// The system's preferred device, for open and capabilities.
constexpr uint32_t WAVE_DEFAULT_DEVICE = 0xFFFFFFFFu;

// Number of devices; 0 or less when there is none.
int waveDeviceCount();
// Opens a device for the format; false (and *handle untouched) when the device
// is missing or refuses the format. A back end has one output: opening again
// replaces the previous one.
bool waveOpen(WaveHandle* handle, uint32_t device, const WaveFormat& format);
bool waveCapabilities(uint32_t device, WaveCapabilities* caps);
// Volumes 0 (silent) to 65535 (full).
bool waveSetVolume(WaveHandle handle, uint16_t left, uint16_t right);
bool wavePrepare(WaveHandle handle, WaveHeader* header);
bool waveRelease(WaveHandle handle, WaveHeader* header);
// Plays a prepared block after whatever is still playing.
bool waveWrite(WaveHandle handle, WaveHeader* header);
// Stops playing at once and drops every block written.
bool waveReset(WaveHandle handle);

enum WaveBackend { WAVE_BACKEND_SDL, WAVE_BACKEND_HEADLESS };

// Chooses the back end for every call above; SDL until told otherwise. The
// previous back end's output is closed.
void selectWaveOutput(WaveBackend backend);
WaveBackend selectedWaveOutput();
// Closes the output and lets the back end release what it holds (the SDL
// audio subsystem); the next call starts it again.
void shutdownWaveOutput();

// What a back end provides; one object per back end.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    virtual int deviceCount() = 0;
    virtual bool open(WaveHandle* handle, uint32_t device, const WaveFormat& format) = 0;
    virtual bool capabilities(uint32_t device, WaveCapabilities* caps) = 0;
    virtual bool setVolume(WaveHandle handle, uint16_t left, uint16_t right) = 0;
    virtual bool prepare(WaveHandle handle, WaveHeader* header) = 0;
    virtual bool release(WaveHandle handle, WaveHeader* header) = 0;
    virtual bool write(WaveHandle handle, WaveHeader* header) = 0;
    virtual bool reset(WaveHandle handle) = 0;
    virtual void shutdown() = 0;
};

WaveOutput& sdlWaveOutput();
WaveOutput& headlessWaveOutput();

}  // namespace br::platform
