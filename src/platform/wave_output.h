// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wave output part of the back end (backend.h): plays ready blocks of
// samples. The sound engine opens it once with a fixed format and starts a
// sound by stopping what plays and playing that sound's block at a volume.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace br::platform {

// Signed 16-bit or unsigned 8-bit PCM samples, channels interleaved.
struct WaveFormat {
    uint32_t samplesPerSecond;
    uint16_t channels;
    uint16_t bitsPerSample;
};

// One block of samples in the opened format. The caller owns the samples and
// keeps them alive until the output has been stopped or closed.
struct WaveBlock {
    const void* data;
    uint32_t bytes;
    uint32_t slot;  // the caller's number for the block, shown in recordings
};

// Volumes run from 0 (silent) to this (the samples as they are).
constexpr uint16_t WAVE_FULL_VOLUME = 65535;

class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Opens the output for a format; false when there is no device or it
    // refuses the format. Opening again replaces the previous opening.
    virtual bool open(const WaveFormat& format) = 0;
    // Plays a block at a volume after whatever still plays; false when the
    // output is not open or refuses the block.
    virtual bool play(const WaveBlock& block, uint16_t volume) = 0;
    // Stops playing at once and drops every block played.
    virtual void stop() = 0;
    // Stops and lets the device go, with whatever the back end started for it;
    // closing an output that is not open only does the latter.
    virtual void close() = 0;
    // The program is about to rest: an output whose device costs while it
    // plays nothing may let the device go until the next play. Returns 0 when
    // nothing more is to be done, else the milliseconds after which to ask again
    // (what was played is still being heard).
    virtual uint32_t rest() { return 0; }
};

}  // namespace br::platform
