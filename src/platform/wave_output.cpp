// The wave output's back-end choice and the calls that go to it: see
// wave_output.h.
#include "platform/wave_output.h"

namespace br::platform {

namespace {

// Routes wave calls to one of two outputs, picked by a single choice shared by the whole file,
// which starts as SDL. Several wrappers turn away null pointers and unusable headers before the
// output sees them, so false can come from either place. A header without the prepared flag never
// reaches the output's write.
WaveBackend chosen = WAVE_BACKEND_SDL;

WaveOutput& current() { return chosen == WAVE_BACKEND_HEADLESS ? headlessWaveOutput() : sdlWaveOutput(); }

}  // namespace

int waveDeviceCount() { return current().deviceCount(); }

bool waveOpen(WaveHandle* handle, uint32_t device, const WaveFormat& format) {
    return handle && current().open(handle, device, format);
}

bool waveCapabilities(uint32_t device, WaveCapabilities* caps) {
    return caps && current().capabilities(device, caps);
}

bool waveSetVolume(WaveHandle handle, uint16_t left, uint16_t right) {
    return current().setVolume(handle, left, right);
}

bool wavePrepare(WaveHandle handle, WaveHeader* header) {
    return header && header->data && header->bytes > 0 && current().prepare(handle, header);
}

bool waveRelease(WaveHandle handle, WaveHeader* header) {
    return header && current().release(handle, header);
}

bool waveWrite(WaveHandle handle, WaveHeader* header) {
    return header && (header->flags & WAVE_HEADER_PREPARED) && current().write(handle, header);
}

bool waveReset(WaveHandle handle) { return current().reset(handle); }

void selectWaveOutput(WaveBackend backend) {
    if (backend == chosen) return;
    // Shuts down the old output while chosen still names it; after the assignment current() would
    // reach the new one. Selecting the output already in use returns above and leaves it running.
    current().shutdown();
    chosen = backend;
}

WaveBackend selectedWaveOutput() { return chosen; }

void shutdownWaveOutput() { current().shutdown(); }

}  // namespace br::platform
