// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the fuzz targets that load sounds: the sound engine opened on a headless
// wave output, so that loading and playing run without a device.
#pragma once

#include <cstdlib>

#include "platform/backend.h"
#include "platform/headless/headless_wave_output.h"
#include "sound/sound_playback.h"

inline void openHeadlessSound() {
    static br::platform::HeadlessWaveOutput wave;
    br::platform::Backend backend = br::platform::standInBackend();
    backend.wave = &wave;
    br::platform::installBackend(backend);
    br::configureSound(br::SOUND_WANTED, 16, 22050);
    if (!br::openSoundOutput()) std::abort();
}
