// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as a WAV image, loaded into a sound slot on the
// headless wave output, played and unloaded. The image sits in a block of
// exactly its size, so a read past its end is caught.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/tracked_memory.h"
#include "headless_sound.h"
#include "sound/sound_playback.h"

namespace {

bool startSound() {
    openHeadlessSound();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = startSound();
    (void)started;
    if (size > UINT32_MAX) return 0;
    const uint32_t blocks = br::liveBlockCount();
    auto* image = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(image, data, size);

    if (br::loadSound(0, image, uint32_t(size))) {
        const br::SoundSlot* s = br::soundSlot(0);
        if (!s->loaded || br::memorySize(s->samples) != s->dataBytes || s->durationMs < 0) std::abort();
        br::playSound(0, br::SOUND_LOOP, 100);
        br::updateSounds();
    } else if (br::isSoundLoaded(0)) {
        std::abort();
    }
    br::unloadSound(0);
    std::free(image);
    if (br::liveBlockCount() != blocks) std::abort();
    return 0;
}
