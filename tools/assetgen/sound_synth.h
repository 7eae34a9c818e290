// The ten sound effects, synthesised as 16-bit mono samples at 22 050 Hz:
// a pop, four wobbles, a page turn, three picks and the level-up fanfare.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int SAMPLE_RATE = 22050;
constexpr int EFFECT_COUNT = 10;

struct EffectInfo {
    const char* name;  // the entry's name in the archive
    bool adpcm;        // stored compressed
};

// In slot order: "pops.wav", "wob1.wav" ... "levelup2.wav".
extern const EffectInfo EFFECTS[EFFECT_COUNT];

std::vector<int16_t> synthesiseEffect(int slot);

}  // namespace assetgen
