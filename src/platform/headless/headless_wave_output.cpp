// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless back end's wave output: see headless_wave_output.h.
#include "platform/headless/headless_wave_output.h"

namespace br::platform {

namespace {

// Stands in for a sound device by checking the format on open and then noting each accepted block
// in a ring of records. The counters move only when a call takes effect: a refused play, or a stop
// or close while not open, changes nothing.
bool formatPlayable(const WaveFormat& f) {
    return f.channels >= 1 && f.samplesPerSecond > 0 && (f.bitsPerSample == 8 || f.bitsPerSample == 16);
}

}  // namespace

bool HeadlessWaveOutput::open(const WaveFormat& wanted) {
    if (refuseOpen || !formatPlayable(wanted)) return false;
    isOpen = true;
    format = wanted;
    ++opens;
    return true;
}

bool HeadlessWaveOutput::play(const WaveBlock& block, uint16_t volume) {
    if (!isOpen || refusePlays || !block.data) return false;
    // The count never wraps back itself: with 64 records, the 65th play finds plays at 64 and
    // overwrites record 0, the oldest.
    HeadlessWavePlay& p = recorded_[plays % HEADLESS_WAVE_RECORDS];
    p.slot = block.slot;
    p.samples = static_cast<const int16_t*>(block.data);
    p.sampleCount = block.bytes / 2;
    p.volume = volume;
    p.time = timeSource ? timeSource() : 0;
    ++plays;
    return true;
}

void HeadlessWaveOutput::stop() {
    if (isOpen) ++stops;
}

void HeadlessWaveOutput::close() {
    if (!isOpen) return;
    isOpen = false;
    ++closes;
}

const HeadlessWavePlay* HeadlessWaveOutput::recentPlay(int back) const {
    if (back < 0 || back >= plays || back >= HEADLESS_WAVE_RECORDS) return nullptr;
    // After 65 plays, back 0 gives 64 % 64, record 0, and back 63 gives record 1, the oldest kept.
    return &recorded_[(plays - 1 - back) % HEADLESS_WAVE_RECORDS];
}

}  // namespace br::platform
