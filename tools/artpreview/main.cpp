// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// artpreview: draws composed pictures of the generated art with the game's
// own engine (packages, cuts, sprite and text drawing on a memory display) and
// writes them as PNG files at twice the screen's size, for the README:
//   artpreview --root DIR --out DIR
// where DIR/data/ holds the generated packages (the build tree's root).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "artpreview/scenes.h"
#include "base/host_services.h"
#include "content/page_cuts.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "game/rule_sets.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_package.h"
#include "gfx/sprites.h"
#include "platform/display.h"
#include "platform/memory/memory_display.h"
#include "platform/png_writer.h"

namespace {

constexpr int SCALE = 2;

// The back buffer's 5-6-5 pixels, widened to bytes and enlarged.
bool saveBackBuffer(const std::string& path) {
    const int w = br::spriteWidth(0), h = br::spriteHeight(0);
    const auto* px = reinterpret_cast<const uint16_t*>(br::spritePixels(0));
    if (!px) return false;
    std::vector<uint8_t> rgb(size_t(w * SCALE) * size_t(h * SCALE) * 3);
    for (int y = 0; y < h * SCALE; ++y)
        for (int x = 0; x < w * SCALE; ++x)
            br::platform::widen565(px[(y / SCALE) * w + x / SCALE],
                                   &rgb[(size_t(y) * size_t(w * SCALE) + size_t(x)) * 3]);
    return br::platform::writePng(path.c_str(), rgb.data(), rgb.size(), w * SCALE, h * SCALE, 3);
}

}  // namespace

// Loads the packages from "data/" as start-up does (Classic's board page of
// the board pages) and makes its cuts, the balls in the given look; false at
// the first failure.
static bool loadAndCut(int ballStyle) {
    using namespace br;
    constexpr uint8_t LOAD_FLAGS = 16;  // as start-up: the screen's depth
    if (!loadPackage(SPRITE_PAGE, "data/graphics-pda.vtp", LOAD_FLAGS) || !cutAll(SPRITE_PAGE, graphicsPageCuts(true)))
        return false;
    if (!loadPackage(SPRITE_PAGE, "data/logo-pda.vtp", LOAD_FLAGS) ||
        !cutAll(SPRITE_PAGE, logoCuts(spriteWidth(SPRITE_PAGE), spriteHeight(SPRITE_PAGE))))
        return false;
    if (!loadPackage(SPRITE_PAGE, "data/font-pda.vtp", LOAD_FLAGS)) return false;
    defineGameFont(SPRITE_PAGE);
    freeSprite(SPRITE_PAGE);
    if (!loadPackage(SPRITE_DESKTOP, "data/desktop-pda.vtp", LOAD_FLAGS)) return false;
    for (const RuleSet& rules : RULE_SETS) {
        const int32_t cell = boardLayoutOf(rules).cell;
        char name[32], board[64];
        std::snprintf(name, sizeof name, BOARD_PAGE_NAME, int(cell));
        std::snprintf(board, sizeof board, "data/%s", name);
        if (!isSpriteValid(boardPageSlot(cell)) && !loadPackage(boardPageSlot(cell), board, LOAD_FLAGS)) return false;
    }
    return cutAll(SPRITE_DESKTOP, trayCuts()) && cutBallSprites(ballStyle);
}

int main(int argc, char** argv) {
    std::string root, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--root"))
            root = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (root.empty() || out.empty()) {
        std::fprintf(stderr, "usage: artpreview --root DIR --out DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    br::hostServices().setProgramFolder((root + "/").c_str());

    br::platform::MemoryDisplay display({240, 320, 2, 480, 16, br::platform::DISPLAY_FORMAT_565});
    br::platform::Backend backend = br::platform::standInBackend();
    backend.display = &display;
    br::platform::installBackend(backend);
    br::setSpriteCount(1100);
    br::setFontCount(3);
    br::setScreenMode(240, 320, 16, 1);
    bool ok = br::startGraphics();
    br::setColourKey(128, 0, 168);
    ok = ok && loadAndCut(0);
    if (ok) {
        artpreview::drawPlayingScreen(2, false);
        ok = saveBackBuffer(out + "/board-plain.png");
        artpreview::drawTitleScreen();
        ok = ok && saveBackBuffer(out + "/title.png");
        artpreview::drawGameOverScreen();
        ok = ok && saveBackBuffer(out + "/game-over.png");
        artpreview::drawInstructionsScreen();
        ok = ok && saveBackBuffer(out + "/instructions.png");
        artpreview::drawLettersScreen();
        ok = ok && saveBackBuffer(out + "/letters.png");
        artpreview::drawRuleSetBoard(br::RULES_SMALL, 4, 0);
        ok = ok && saveBackBuffer(out + "/board-small.png");
        artpreview::drawRuleSetBoard(br::RULES_LARGE, 8, 1);
        ok = ok && saveBackBuffer(out + "/board-large.png");
        ok = ok && br::cutBallSprites(1);
        artpreview::drawPlayingScreen(7, true);
        ok = ok && saveBackBuffer(out + "/board-shapes.png");
    }
    br::stopGraphics();
    br::platform::installBackend(br::platform::standInBackend());
    if (!ok) {
        std::fprintf(stderr, "artpreview: could not load the packages under %s/data or write %s\n", root.c_str(),
                     out.c_str());
        return 1;
    }
    return 0;
}
