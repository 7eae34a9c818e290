// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound playback through the back end's wave output: the output is opened
// once with a fixed format, and starting a sound stops it (cutting off
// whatever was playing) and plays the slot's ready block at the volume. A small priority rule and each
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

// The first argument of configureSound.
enum SoundWish : int { SOUND_NOT_WANTED = 0, SOUND_WANTED = 2 };

struct SoundOutputState {
    // Configuration, set before the output opens.
    bool soundWanted;
    uint16_t sampleBits;
    uint32_t sampleRate;
    // The output.
    bool soundOn;
    uint16_t volume;  // of the next start, 0 to 65 535; it belongs to the output
    int8_t currentPriority;
    uint32_t busyUntil;  // ms since start
};

void configureSound(SoundWish wish, uint16_t sampleBits, uint32_t sampleRate);
// Opens the output with the configured format at full volume; false when no
// device takes it, and the game is then silent.
bool openSoundOutput();
// Stops what is playing, turns sound off and closes the output; the slots keep
// their data.
void closeSoundOutput();
// Starts a slot at a volume in percent. True also when the slot is not started
// (sound off, slot not loaded, or a more important sound still playing);
// false only when the output refuses the block.
bool playSound(int slot, uint32_t flags, int32_t volumePercent);
void stopSound(int slot);
// Sets the output's volume, percent × 655 limited to 0–65 535, for the next
// start (a start sets it too); nothing happens with sound off or the slot not
// loaded.
void setSoundVolume(int slot, int32_t volumePercent);
void updateSounds();
// While held, sounds are started and stopped as always (priorities, the log)
// but nothing reaches the output: frames run late after a rest, whose sounds
// are over by now, are not heard.
void holdSoundOutput(bool held);
// Before the main loop rests: the output may let its device go once what
// plays has been heard. 0, or the milliseconds after which to ask again.
uint32_t restSoundOutput();

// Every sound started since the program began, oldest first, for what a run
// is checked by (the state dump): the first SOUND_START_LOG_SIZE are kept.
struct SoundStart {
    uint32_t ms;  // since start
    int32_t slot;
};
constexpr int SOUND_START_LOG_SIZE = 4096;
const SoundStart* soundStarts(int& count);
int soundStartCount();

const SoundOutputState& soundOutputState();
// Unloads every slot and puts the output state and configuration back to how
// the program starts (the platform's output itself stays as it is).
void resetSoundEngine();

// For the slots (sound_slots.cpp): a slot's block is about to go; the output
// stops first so that it plays nothing freed.
void releaseSoundBlock(SoundSlot& slot);

}  // namespace br
