// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading WAV images into sound slots: see sound_slots.h.
#include "sound/sound_slots.h"

#include "base/engine_services.h"
#include "base/tracked_memory.h"
#include "sound/adpcm.h"
#include "sound/sound_playback.h"
#include "sound/wav_image.h"

namespace br {

namespace {

// Turns a WAV image into a block that the wave output can play, and keeps the result in a fixed
// table indexed by slot. loadSound empties the slot, decodes into a local record and copies that
// into the table only once everything has succeeded, so a failed load leaves the slot empty. Each
// loaded slot owns its samples. Both ways of unloading have the playback side let go of the block
// before the memory is freed.
SoundSlot slots[SOUND_SLOT_COUNT];

bool validSlot(int slot) { return slot >= 0 && slot < SOUND_SLOT_COUNT; }

// Fills the slot's format fields and sample block from the image; false when
// the image is refused or the block cannot be had.
bool decodeImage(const uint8_t* image, uint32_t size, SoundSlot& s) {
    WavLayout wav{};
    if (!readWavLayout(image, size, &wav)) return false;
    // For ADPCM the tag stays 2 even though the block then holds decoded samples; the fields that
    // describe the block are overwritten below.
    s.formatTag = wav.formatTag;
    s.channels = wav.channels;
    s.sampleRate = wav.sampleRate;
    s.bytesPerSecond = wav.bytesPerSecond;
    s.blockAlign = wav.blockAlign;
    s.bitsPerSample = wav.bitsPerSample;
    s.dataBytes = wav.dataBytes;
    s.dataOffset = wav.dataOffset;

    if (wav.formatTag == WAV_FORMAT_PCM) {
        s.samples = static_cast<int16_t*>(allocMemory(s.dataBytes, 0));
        if (!s.samples) return false;
        // readWavLayout has checked that offset plus size lies within the image, so this copy
        // cannot read past its end.
        services().copyBytes(s.samples, image + wav.dataOffset, s.dataBytes);
        return true;
    }

    AdpcmFormat adpcm{};
    if (!readAdpcmFormat(image, size, &adpcm)) return false;
    const uint64_t bytes = adpcmDecodedLength(adpcm) * adpcm.channels * 2;
    // The upper limit keeps the casts to 32 bits below exact.
    if (bytes == 0 || bytes > UINT32_MAX - 8) return false;
    s.samples = static_cast<int16_t*>(allocMemory(uint32_t(bytes), 0));
    if (!s.samples) return false;
    decodeAdpcm(image, adpcm, s.samples);
    s.channels = adpcm.channels;
    s.sampleRate = adpcm.sampleRate;
    s.dataBytes = uint32_t(bytes);
    s.blockAlign = 2;
    s.bytesPerSecond = adpcm.sampleRate * 2;
    s.bitsPerSample = 16;
    return true;
}

}  // namespace

// The division drops the fraction: 110250 bytes at 44100 bytes per second last 2.5 s and give
// 2000. Without a byte rate, bytes per sample and the sample rate are used instead; if those are
// unusable too, the answer is 0.
int32_t soundDurationMs(uint32_t dataBytes, uint32_t bytesPerSecond, uint16_t bitsPerSample, uint32_t sampleRate) {
    uint64_t seconds = 0;
    if (bytesPerSecond != 0)
        seconds = dataBytes / bytesPerSecond;
    else if (bitsPerSample / 8 != 0 && sampleRate != 0)
        seconds = dataBytes / (bitsPerSample / 8u) / sampleRate;
    const uint64_t ms = seconds * 1000;
    return ms > uint64_t(INT32_MAX) ? INT32_MAX : int32_t(ms);
}

bool loadSound(int slot, const void* image, uint32_t imageSize) {
    if (!validSlot(slot)) return false;
    if (!soundOutputState().soundOn) return true;
    unloadSound(slot);
    // A partly filled record from a failed decode stays in this local and never reaches the table.
    SoundSlot s{};
    // The output takes no empty block.
    if (!decodeImage(static_cast<const uint8_t*>(image), imageSize, s) || !s.samples || s.dataBytes == 0) {
        freeMemory(s.samples);
        return false;
    }
    s.durationMs = soundDurationMs(s.dataBytes, s.bytesPerSecond, s.bitsPerSample, s.sampleRate);
    s.block = platform::WaveBlock{s.samples, s.dataBytes, uint32_t(slot)};
    s.loaded = true;
    slots[slot] = s;
    return true;
}

// Does nothing while the sound is off, so samples loaded earlier stay allocated; clearSoundSlots
// frees them in that state too.
void unloadSound(int slot) {
    if (!validSlot(slot) || !slots[slot].loaded || !soundOutputState().soundOn) return;
    releaseSoundBlock(slots[slot]);
    freeMemory(slots[slot].samples);
    slots[slot] = SoundSlot{};
}

void clearSoundSlots() {
    for (SoundSlot& s : slots) {
        if (!s.loaded) continue;
        if (soundOutputState().soundOn) releaseSoundBlock(s);
        freeMemory(s.samples);
        s = SoundSlot{};
    }
}

bool isSoundLoaded(int slot) { return validSlot(slot) && slots[slot].loaded; }

SoundSlot* soundSlot(int slot) { return validSlot(slot) ? &slots[slot] : nullptr; }

}  // namespace br
