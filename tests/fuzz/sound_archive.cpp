// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the sound archive, read through the file layer,
// with every entry and every effect name loaded into a slot on the headless
// wave output.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/file_layer.h"
#include "base/host_services.h"
#include "base/tracked_memory.h"
#include "content/sound_list.h"
#include "fuzz_file.h"
#include "headless_sound.h"
#include "sound/sound_bank.h"
#include "sound/sound_playback.h"

namespace {

std::string prepare() {
    const std::string root = makeFuzzFolder();
    br::hostServices().setProgramFolder(root.c_str());
    br::setReadFolder("");
    openHeadlessSound();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = prepare();
    writeFuzzFile(root + "sounds.vra", data, size);

    const uint32_t blocks = br::liveBlockCount();
    static br::SoundBank bank;
    br::openSoundBank(&bank, "sounds.vra");
    if (bank.count < 0 || bank.count > br::SOUND_BANK_CAPACITY || br::openFileCount() != 0) std::abort();
    for (int i = 0; i < bank.count; ++i) br::loadSoundFromBank(&bank, i % br::SOUND_SLOT_COUNT, bank.entries[i].name);
    for (int i = 0; i < br::GAME_SOUND_COUNT; ++i) br::loadSoundFromBank(&bank, i, br::GAME_SOUNDS[i].name);
    for (int i = 0; i < br::SOUND_SLOT_COUNT; ++i) br::unloadSound(i);
    br::closeSoundBank(&bank);
    if (br::liveBlockCount() != blocks) std::abort();
    return 0;
}
