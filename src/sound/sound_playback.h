// Sound playback through the one wave output: the output is opened once with
// a fixed format, and starting a sound resets it (cutting off whatever was
// playing) and writes the slot's ready block. A small priority rule and each
// sound's whole-second duration decide which sound may cut off which; looping
// sounds are restarted by updateSounds, called once per pass of the main loop.
#pragma once

#include <cstdint>

#include "platform/wave_output.h"
#include "sound/sound_slots.h"

namespace br {

// Play flags.
enum : uint32_t {
    SOUND_LOOP = 0x01,     // restart the sound when it has ended
    SOUND_NO_LOOP = 0x02,  // clear the loop mark (wins over SOUND_LOOP)
    SOUND_HIGH = 0x04,     // priority 10
    SOUND_LOW = 0x10,      // priority -10 (unless SOUND_HIGH)
};

constexpr int8_t SOUND_PRIORITY_HIGH = 10;
constexpr int8_t SOUND_PRIORITY_LOW = -10;

struct SoundOutputState {
    // Configuration, set before the output opens.
    bool soundWanted;
    uint16_t sampleBits;
    uint32_t sampleRate;
    // The output.
    bool soundOn;
    platform::WaveHandle handle;
    uint32_t device;  // the device that opened
    bool volumeControl;
    int8_t currentPriority;
    uint32_t busyUntil;  // ms since start
};

void configureSound(int wanted, uint16_t sampleBits, uint32_t sampleRate);
// Opens the output with the configured format; false when no device takes it,
// and the game is then silent.
bool openSoundOutput();
// Stops what is playing and turns sound off; the slots keep their data.
void closeSoundOutput();
// Starts a slot at a volume in percent. True also when the slot is not started
// (sound off, slot not loaded, or a more important sound still playing);
// false only when the output refuses the write.
bool playSound(int slot, uint32_t flags, int32_t volumePercent);
void stopSound(int slot);
bool setSoundVolume(int slot, int32_t volumePercent);
void updateSounds();

const SoundOutputState& soundOutputState();
// Unloads every slot and puts the output state and configuration back to how
// the program starts (the platform's output itself stays as it is).
void resetSoundEngine();

// For the slots (sound_slots.cpp): preparing and releasing a slot's header at
// the output. Releasing stops the output first.
bool prepareSoundBlock(SoundSlot& slot);
void releaseSoundBlock(SoundSlot& slot);

}  // namespace br
