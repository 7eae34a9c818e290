// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one palette all pages share: deep indigo grounds, sapphire controls,
// warm gold for captions, and the ten board themes.
#pragma once

#include "canvas.h"

namespace assetgen {

constexpr Colour INK_DARK = rgb(10, 12, 34);       // outlines
constexpr Colour NIGHT = rgb(20, 22, 58);          // deepest ground
constexpr Colour INDIGO = rgb(34, 34, 88);         // grounds
constexpr Colour INDIGO_LIGHT = rgb(58, 60, 132);  // raised parts of grounds
constexpr Colour SAPPHIRE_TOP = rgb(92, 160, 244);
constexpr Colour SAPPHIRE_BOTTOM = rgb(22, 58, 168);
constexpr Colour GOLD = rgb(255, 206, 92);
constexpr Colour GOLD_DEEP = rgb(214, 128, 28);
constexpr Colour STEEL = rgb(196, 208, 232);

// Board tiles of levels 1-10: the lighter and the darker square.
struct TileTheme {
    Colour light;
    Colour dark;
};
constexpr TileTheme TILE_THEMES[10] = {
    {rgb(84, 100, 138), rgb(70, 84, 118)},  // 1 slate blue
    {rgb(58, 112, 120), rgb(46, 94, 102)},  // 2 teal
    {rgb(78, 110, 72), rgb(64, 94, 60)},    // 3 moss
    {rgb(118, 108, 66), rgb(100, 92, 54)},  // 4 olive gold
    {rgb(126, 94, 68), rgb(108, 78, 56)},   // 5 sandstone
    {rgb(132, 78, 66), rgb(114, 64, 54)},   // 6 terracotta
    {rgb(118, 62, 86), rgb(100, 50, 72)},   // 7 wine
    {rgb(96, 72, 126), rgb(80, 58, 108)},   // 8 plum
    {rgb(60, 74, 104), rgb(48, 60, 88)},    // 9 midnight
    {rgb(88, 88, 96), rgb(72, 72, 80)},     // 10 graphite
};

}  // namespace assetgen
