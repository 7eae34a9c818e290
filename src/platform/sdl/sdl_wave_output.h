// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL back end's wave output (see platform/wave_output.h): one 16-bit mono
// stream; a play queues the block scaled by its volume, a stop empties the
// queue at once. Only the SDL back end's own files include SDL; this header
// shows the rest of the program what it may ask of it.
#pragma once

#include <cstdint>

#include "platform/wave_output.h"

namespace br::platform {

// The one SDL audio output of the process.
WaveOutput& sdlWaveOutput();
// Bytes played and not yet heard; 0 when the output is not open.
uint32_t sdlQueuedBytes();
// Applies a volume (0 silent to WAVE_FULL_VOLUME unchanged) to count samples.
void scaleWaveSamples(const int16_t* in, int16_t* out, uint32_t count, uint16_t volume);

}  // namespace br::platform
