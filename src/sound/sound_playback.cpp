// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound playback through the wave output: see sound_playback.h.
#include "sound/sound_playback.h"

#include "base/clock.h"
#include "base/run_reset.h"

namespace br {

namespace {

using platform::waveOutput;

constexpr SoundOutputState START_STATE = {
    false, 8,
    22050,  // configuration
    false, platform::WAVE_FULL_VOLUME,
    -100,  0,
};
constexpr int32_t VOLUME_STEP = 655;  // per percent; 100 % gives 65 500

// There is one output, so volume, currentPriority and busyUntil describe whatever sounds now, not
// a particular slot.
SoundOutputState out = START_STATE;

SoundSlot* loadedSlot(int slot) {
    SoundSlot* s = soundSlot(slot);
    return s && s->loaded ? s : nullptr;
}

// 50 % gives 32750; 101 % would give 66155 and is held at 65535, and negative values become 0.
uint16_t volumeOf(int32_t percent) {
    int64_t v = int64_t(percent) * VOLUME_STEP;
    if (v < 0) v = 0;
    if (v > 65535) v = 65535;
    return uint16_t(v);
}

void stopEverySlot() {
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) stopSound(i);
}

// SOUND_HIGH wins when both flags are set.
int8_t priorityOf(uint32_t flags) {
    if (flags & SOUND_HIGH) return SOUND_PRIORITY_HIGH;
    if (flags & SOUND_LOW) return SOUND_PRIORITY_LOW;
    return 0;
}

SoundStart startLog[SOUND_START_LOG_SIZE];
int startCount = 0;  // every start, also those beyond the log
// While held, starts and stops skip the device but still update times, priorities and the log.
bool outputHeld = false;

}  // namespace

// Bits and rate are only stored here; they reach the device at the next openSoundOutput.
void configureSound(SoundWish wish, uint16_t sampleBits, uint32_t sampleRate) {
    out.sampleBits = sampleBits;
    out.sampleRate = sampleRate;
    out.soundWanted = wish != SOUND_NOT_WANTED;
    if (!out.soundWanted && out.soundOn) stopEverySlot();
}

bool openSoundOutput() {
    if (!waveOutput().open(platform::WaveFormat{out.sampleRate, 1, out.sampleBits})) return false;
    out.volume = volumeOf(100);
    out.soundOn = true;
    // Every slot is unloaded, so sounds have to be loaded after the output is opened.
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) unloadSound(i);
    return true;
}

void closeSoundOutput() {
    if (!out.soundOn) return;
    // Must come before soundOn is cleared, because stopSound does nothing once it is false.
    stopEverySlot();
    out.soundOn = false;
    waveOutput().close();
}

void holdSoundOutput(bool held) { outputHeld = held; }

uint32_t restSoundOutput() { return out.soundOn ? waveOutput().rest() : 0; }

void stopSound(int slot) {
    SoundSlot* s = loadedSlot(slot);
    if (!out.soundOn || !s) return;
    if (!outputHeld) waveOutput().stop();
    s->endTime = 0;
    s->loop = false;
}

// The slot only has to be loaded; the volume itself is the output's and is passed on at the next
// play.
void setSoundVolume(int slot, int32_t volumePercent) {
    if (out.soundOn && loadedSlot(slot)) out.volume = volumeOf(volumePercent);
}

// Answers false only when the device refuses the block; a sound that is skipped still answers
// true.
bool playSound(int slot, uint32_t flags, int32_t volumePercent) {
    SoundSlot* s = loadedSlot(slot);
    if (!out.soundOn || !s) return true;
    const uint32_t now = millisecondsSinceStart();
    // A busy output gives way only to a higher priority, and a refused sound is dropped, not
    // queued. The priority compared is the one the slot already holds, as flags are applied
    // further down.
    if (!(s->priority > out.currentPriority || out.busyUntil <= now)) return true;

    stopSound(slot);
    setSoundVolume(slot, volumePercent);
    // Has to follow stopSound, which clears loop.
    if (flags & SOUND_LOOP) s->loop = true;
    if (flags & SOUND_NO_LOOP) s->loop = false;
    s->priority = priorityOf(flags);
    // A refused start returns before busyUntil is set, so it does not block other sounds.
    if (!outputHeld && !waveOutput().play(s->block, out.volume)) return false;

    out.busyUntil = now + uint32_t(s->durationMs);
    s->endTime = int32_t(out.busyUntil);
    out.currentPriority = s->priority;
    if (startCount < SOUND_START_LOG_SIZE) startLog[startCount] = SoundStart{now, slot};
    ++startCount;
    return true;
}

void updateSounds() {
    if (!out.soundOn) return;
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) {
        SoundSlot* s = loadedSlot(i);
        // The signed difference stays right when the millisecond counter wraps: an endTime of 5000
        // repeats from 5001 on. If playSound skips the repeat for a busy output, loop stays set
        // and the next update tries again.
        if (s && s->loop && int32_t(uint32_t(s->endTime) - millisecondsSinceStart()) < 0) playSound(i, SOUND_LOOP, 100);
    }
}

const SoundOutputState& soundOutputState() { return out; }

void resetSoundEngine() {
    outputHeld = false;
    clearSoundSlots();
    out = START_STATE;
    // The log's old entries stay in place, but soundStarts no longer counts them.
    startCount = 0;
}

// The count is capped at the log's size and the log keeps the earliest starts; soundStartCount
// gives the full number.
const SoundStart* soundStarts(int& count) {
    count = startCount < SOUND_START_LOG_SIZE ? startCount : SOUND_START_LOG_SIZE;
    return startLog;
}

int soundStartCount() { return startCount; }

// Call this while the slot is still marked loaded, or stopSound will ignore it.
void releaseSoundBlock(SoundSlot& slot) {
    if (slot.loaded) stopSound(int(slot.block.slot));
}

namespace {
const ResetHook moduleReset(resetSoundEngine);
}  // namespace

}  // namespace br
