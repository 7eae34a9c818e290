// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound slots: each holds one sound decoded at load time into a block of
// 16-bit samples, ready to be started with a single play (sound_playback.h). Loading parses a WAV image in memory, PCM
// or Microsoft ADPCM, and works out the sound's whole-second duration.
#pragma once

#include <cstdint>

#include "platform/wave_output.h"

namespace br {

constexpr int SOUND_SLOT_COUNT = 32;

struct SoundSlot {
    bool loaded;
    uint16_t formatTag;  // 1 PCM or 2 ADPCM, as read from the file
    int8_t priority;     // of the slot's last start; 0 after loading
    uint16_t channels;
    uint32_t sampleRate;
    uint16_t blockAlign;      // 2 after ADPCM decoding
    uint32_t bytesPerSecond;  // sampleRate × 2 after ADPCM decoding
    uint16_t bitsPerSample;   // 16 after ADPCM decoding
    uint32_t dataBytes;       // size of the sample block
    uint32_t dataOffset;      // of the "data" chunk's samples in the image
    int32_t durationMs;       // whole seconds only
    int32_t endTime;          // when the last start ends, in ms since start
    bool loop;
    int16_t* samples;           // owned while loaded
    platform::WaveBlock block;  // the samples as the output plays them
};

// Loads a WAV image of imageSize bytes into a slot (the image stays the
// caller's). False for a slot out of range, an image the loader refuses or
// one without samples, or a failed allocation; the slot is then not loaded. With
// the sound output off, nothing is loaded and the answer is true.
bool loadSound(int slot, const void* image, uint32_t imageSize);
void unloadSound(int slot);
bool isSoundLoaded(int slot);
// The slot's record; nullptr for a slot out of range.
SoundSlot* soundSlot(int slot);

// Frees every slot's samples, stopping the output first while it is on,
// whatever the output's state: the engine's way back to how it started.
void clearSoundSlots();

// Duration in whole seconds, as milliseconds, of dataBytes of sound.
int32_t soundDurationMs(uint32_t dataBytes, uint32_t bytesPerSecond, uint16_t bitsPerSample, uint32_t sampleRate);

}  // namespace br
