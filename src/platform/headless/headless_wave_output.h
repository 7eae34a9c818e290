// The headless back end of the wave output (see platform/wave_output.h): no
// sound is heard; every write is recorded with its slot, samples, volume and
// time, and switches make the "device" missing or refusing, so that tests and
// tools can see what the sound engine played and how it copes with failure.
#pragma once

#include <cstdint>

#include "platform/wave_output.h"

namespace br::platform {

struct HeadlessWaveWrite {
    uint32_t slot;           // from the header written
    const int16_t* samples;  // the block written (owned by the caller)
    uint32_t sampleCount;
    uint16_t volumeLeft;  // output volume when written
    uint16_t volumeRight;
    uint32_t time;  // from the clock below; 0 without one
};

constexpr int HEADLESS_WAVE_RECORDS = 64;

struct HeadlessWave {
    // Switches; resetHeadlessWave puts them back to a working device.
    int devices = 1;
    bool refuseFormat = false;    // every device refuses every format
    bool refuseDefault = false;   // the default device refuses
    uint32_t refusedDevices = 0;  // bit d set: device d refuses
    bool refusePrepare = false;
    bool refuseWrites = false;
    bool refuseVolume = false;
    uint32_t support = WAVE_SUPPORT_VOLUME;  // capabilities answered
    uint32_t (*clock)() = nullptr;           // stamps the recorded writes

    // What happened.
    bool open = false;
    uint32_t openedDevice = 0;
    WaveFormat format{};
    WaveHandle handle = 0;
    uint16_t volumeLeft = 65535;
    uint16_t volumeRight = 65535;
    int volumeChanges = 0;
    int preparedHeaders = 0;  // prepared and not yet released
    int resets = 0;
    int writes = 0;  // every write taken; the latest HEADLESS_WAVE_RECORDS are kept
    HeadlessWaveWrite recorded[HEADLESS_WAVE_RECORDS]{};
};

HeadlessWave& headlessWave();
// A working device with nothing recorded and no output open.
void resetHeadlessWave();
// A recorded write: 0 is the latest, 1 the one before; nullptr when there is
// no such record.
const HeadlessWaveWrite* recentWaveWrite(int back);

}  // namespace br::platform
