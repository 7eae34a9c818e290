// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless back end's wave output: no sound is heard; every block played
// is recorded with its slot, samples, volume and time, and switches make the
// "device" missing or refusing, so that tests and tools can see what the
// sound engine played and how it copes with failure. The SDL back end uses it
// too when the game runs muted.
#pragma once

#include <cstdint>

#include "platform/wave_output.h"

namespace br::platform {

struct HeadlessWavePlay {
    uint32_t slot;           // from the block played
    const int16_t* samples;  // the block played (owned by the caller)
    uint32_t sampleCount;
    uint16_t volume;
    uint32_t time;  // from timeSource; 0 without one
};

constexpr int HEADLESS_WAVE_RECORDS = 64;

class HeadlessWaveOutput final : public WaveOutput {
public:
    // Switches.
    bool refuseOpen = false;   // no device: open fails
    bool refusePlays = false;  // play fails
    // Stamps the recorded plays. It is not the back end's clock: reading that
    // would put readings into recordings that a replay does not take.
    uint32_t (*timeSource)() = nullptr;

    // What happened.
    bool isOpen = false;
    WaveFormat format{};
    int opens = 0;
    int plays = 0;  // every play taken; the latest HEADLESS_WAVE_RECORDS are kept
    int stops = 0;
    int closes = 0;

    bool open(const WaveFormat& format) override;
    bool play(const WaveBlock& block, uint16_t volume) override;
    void stop() override;
    void close() override;

    // A recorded play: 0 is the latest, 1 the one before; nullptr when there
    // is no such record.
    const HeadlessWavePlay* recentPlay(int back) const;

private:
    HeadlessWavePlay recorded_[HEADLESS_WAVE_RECORDS]{};
};

}  // namespace br::platform
