// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sound effects, declared once: each slot with its entry in the
// sound archive (sounds.vra). The asset generator writes the archive's
// entries in this order, start-up loads each slot from its entry, and the
// game plays them by these names.
#pragma once

#include <cstdint>

namespace br {

enum GameSound : int32_t {
    GAME_SOUND_POPS = 0,
    // The four wobbles: a move that makes no line plays one of them at
    // random, the menus play them as screens open and close.
    GAME_SOUND_WOBBLE_1,
    GAME_SOUND_WOBBLE_2,
    GAME_SOUND_WOBBLE_3,
    GAME_SOUND_WOBBLE_4,
    GAME_SOUND_PAGE_TURN,
    GAME_SOUND_FIRST_PICK,  // three picks: picking a ball plays one of them at random
    GAME_SOUND_LEVEL_UP = GAME_SOUND_FIRST_PICK + 3,
    GAME_SOUND_COUNT
};

struct SoundEntry {
    const char* name;  // the archive entry's name
    bool adpcm;        // stored compressed
};

constexpr SoundEntry GAME_SOUNDS[GAME_SOUND_COUNT] = {
    {"pops.wav", true},     {"wob1.wav", false},  {"wob2.wav", false},  {"wob3.wav", false},  {"wob4.wav", false},
    {"pageturn.wav", true}, {"pick1.wav", false}, {"pick2.wav", false}, {"pick3.wav", false}, {"levelup2.wav", true},
};

}  // namespace br
