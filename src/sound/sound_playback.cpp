// Sound playback through the wave output: see sound_playback.h.
#include "sound/sound_playback.h"

#include "base/clock.h"
#include "base/run_reset.h"

namespace br {

namespace {

using namespace platform;

constexpr SoundOutputState START_STATE = {
    false, 8,    22050,  // configuration
    false, 0,    WAVE_DEFAULT_DEVICE,
    false, -100, 0,
};
constexpr int32_t VOLUME_STEP = 655;  // per percent; 100 % gives 65 500

SoundOutputState out = START_STATE;

SoundSlot* loadedSlot(int slot) {
    SoundSlot* s = soundSlot(slot);
    return s && s->loaded ? s : nullptr;
}

bool applyVolume(int32_t percent) {
    int64_t v = int64_t(percent) * VOLUME_STEP;
    if (v < 0) v = 0;
    if (v > 65535) v = 65535;
    return waveSetVolume(out.handle, uint16_t(v), uint16_t(v));
}

void stopEverySlot() {
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) stopSound(i);
}

int8_t priorityOf(uint32_t flags) {
    if (flags & SOUND_HIGH) return SOUND_PRIORITY_HIGH;
    if (flags & SOUND_LOW) return SOUND_PRIORITY_LOW;
    return 0;
}

}  // namespace

void configureSound(int wanted, uint16_t sampleBits, uint32_t sampleRate) {
    out.sampleBits = sampleBits;
    out.sampleRate = sampleRate;
    out.soundWanted = wanted != 0;
    if (!out.soundWanted && out.soundOn) stopEverySlot();
}

bool openSoundOutput() {
    WaveFormat format{};
    format.formatTag = WAVE_FORMAT_PCM;
    format.channels = 1;
    format.samplesPerSecond = out.sampleRate;
    format.blockAlign = uint16_t(out.sampleBits / 8);
    format.bytesPerSecond = out.sampleRate * format.blockAlign;
    format.bitsPerSample = out.sampleBits;

    const int devices = waveDeviceCount();
    if (devices <= 0) return false;
    WaveHandle handle = 0;
    uint32_t device = WAVE_DEFAULT_DEVICE;
    if (!waveOpen(&handle, device, format)) {
        for (device = 0; int(device) < devices; ++device)
            if (waveOpen(&handle, device, format)) break;
        if (int(device) == devices) return false;
    }
    out.handle = handle;
    out.device = device;

    // Only a device that offers exactly one kind of volume is trusted with it.
    WaveCapabilities caps{};
    out.volumeControl = waveCapabilities(device, &caps) &&
                        (caps.support == WAVE_SUPPORT_VOLUME || caps.support == WAVE_SUPPORT_LR_VOLUME);
    if (out.volumeControl) applyVolume(100);

    out.soundOn = true;
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) unloadSound(i);
    return true;
}

void closeSoundOutput() {
    if (!out.soundOn) return;
    stopEverySlot();
    out.soundOn = false;
}

void stopSound(int slot) {
    SoundSlot* s = loadedSlot(slot);
    if (!out.soundOn || !s) return;
    waveReset(out.handle);
    s->endTime = 0;
    s->loop = false;
}

bool setSoundVolume(int slot, int32_t volumePercent) {
    if (!out.soundOn || !loadedSlot(slot) || !out.volumeControl) return true;
    return applyVolume(volumePercent);
}

bool playSound(int slot, uint32_t flags, int32_t volumePercent) {
    SoundSlot* s = loadedSlot(slot);
    if (!out.soundOn || !s) return true;
    const uint32_t now = millisecondsSinceStart();
    if (!(s->priority > out.currentPriority || out.busyUntil <= now)) return true;

    stopSound(slot);
    setSoundVolume(slot, volumePercent);
    if (flags & SOUND_LOOP) s->loop = true;
    if (flags & SOUND_NO_LOOP) s->loop = false;
    s->priority = priorityOf(flags);
    if (!waveWrite(out.handle, &s->header)) return false;

    out.busyUntil = now + uint32_t(s->durationMs);
    s->endTime = int32_t(out.busyUntil);
    out.currentPriority = s->priority;
    return true;
}

void updateSounds() {
    if (!out.soundOn) return;
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) {
        SoundSlot* s = loadedSlot(i);
        if (s && s->loop && int32_t(uint32_t(s->endTime) - millisecondsSinceStart()) < 0)
            playSound(i, SOUND_LOOP, 100);
    }
}

const SoundOutputState& soundOutputState() { return out; }

void resetSoundEngine() {
    clearSoundSlots();
    out = START_STATE;
}

bool prepareSoundBlock(SoundSlot& slot) { return wavePrepare(out.handle, &slot.header); }

void releaseSoundBlock(SoundSlot& slot) {
    if (!slot.loaded) return;
    stopSound(int(slot.header.slot));
    waveRelease(out.handle, &slot.header);
}

namespace {
const ResetHook moduleReset(resetSoundEngine);
}  // namespace

}  // namespace br
