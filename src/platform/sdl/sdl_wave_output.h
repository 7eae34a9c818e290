// The SDL audio back end of the wave output (see platform/wave_output.h):
// one 16-bit mono stream; a write queues the block scaled by the volume, a
// reset empties the queue at once. Only the SDL back end's own files include
// SDL; this header shows the rest of the program what it may ask of it.
#pragma once

#include <cstdint>

namespace br::platform {

// Bytes written and not yet played; 0 when no output is open.
uint32_t sdlQueuedBytes();
// Applies a volume (0 silent to 65535 unchanged) to count samples.
void scaleWaveSamples(const int16_t* in, int16_t* out, uint32_t count, uint16_t volume);

}  // namespace br::platform
