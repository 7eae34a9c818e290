// Fuzz target: any bytes as the sound archive, read through the file layer,
// with every entry and every effect name loaded into a slot on the headless
// wave output.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/file_layer.h"
#include "base/host_services.h"
#include "base/tracked_memory.h"
#include "headless_sound.h"
#include "sound/sound_bank.h"
#include "sound/sound_playback.h"

namespace {

std::string prepare() {
    char pattern[] = "/tmp/beadranks-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    const std::string root = std::string(pattern) + "/";
    br::hostServices().setProgramFolder(root.c_str());
    br::setReadFolder("");
    openHeadlessSound();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = prepare();
    std::FILE* f = std::fopen((root + "sounds.vra").c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    const uint32_t blocks = br::liveBlockCount();
    static br::SoundBank bank;
    br::openSoundBank(&bank, "sounds.vra");
    if (bank.count < 0 || bank.count > br::SOUND_BANK_CAPACITY || br::openFileCount() != 0) std::abort();
    for (int i = 0; i < bank.count; ++i) br::loadSoundFromBank(&bank, i % br::SOUND_SLOT_COUNT, bank.entries[i].name);
    for (int i = 0; i < br::EFFECT_SOUND_COUNT; ++i) br::loadSoundFromBank(&bank, i, br::EFFECT_SOUND_NAMES[i]);
    for (int i = 0; i < br::SOUND_SLOT_COUNT; ++i) br::unloadSound(i);
    br::closeSoundBank(&bank);
    if (br::liveBlockCount() != blocks) std::abort();
    return 0;
}
