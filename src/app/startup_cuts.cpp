// The start-up cut tables: see startup_cuts.h.
#include "app/startup_cuts.h"

#include "frame/sprite_ids.h"
#include "gfx/sprite_cuts.h"

namespace br {

// Builds lists of rectangles on a sprite page, which cutAll turns into sprites one by one in list
// order. An entry carries the sprite's number, its place and size on the page, and a flag for a
// brightness mask. Where a number stands in two entries, the plain cut comes first and its mask
// second. Most rows step by a fixed width, so number and position grow together: button part 2
// lies at x 30 and its mask at x 120. Key caps are cut only on request.
std::vector<PageCut> graphicsPageCuts(bool withKeyCaps) {
    constexpr uint8_t M = CUT_BRIGHTNESS_MASK;
    std::vector<PageCut> cuts{{52, 26, 0, 216, 12, M, false}};
    for (uint16_t i = 0; i < 12; ++i) cuts.push_back({SPRITE_VERSION_V + i, uint16_t(8 * i), 52, 7, 11, 0, true});
    cuts.push_back({SPRITE_BACKDROP_TILE, 191, 46, 80, 80, 0, false});
    if (withKeyCaps)
        for (uint16_t i = 0; i < 3; ++i) cuts.push_back({5u + i, uint16_t(180 + 13 * i), 28, 13, 18, 0, false});
    cuts.push_back({4, 77, 80, 41, 37, 0, true});
    for (uint16_t a = 0; a < 9; ++a) cuts.push_back({SPRITE_PANEL + a, uint16_t(26 + 16 * a), 12, 16, 16, M, false});
    // Numbers run down each column first: c = 3, r = 1 gives 194 + 6 + 1 = 201 at x 72, y 150.
    for (uint16_t c = 0; c < 10; ++c)
        for (uint16_t r = 0; r < 2; ++r)
            cuts.push_back({194u + 2 * c + r, uint16_t(24 * c), uint16_t(126 + 24 * r), 24, 24, 0, false});
    for (uint16_t r = 0; r < 3; ++r)
        for (uint16_t c = 0; c < 3; ++c)
            cuts.push_back({SPRITE_BORDER + 3 * r + c, uint16_t(16 * c), uint16_t(66 + 16 * r), 16, 16, M, false});
    for (uint16_t k = 0; k < 4; ++k) cuts.push_back({190u + k, uint16_t(77 + 15 * k), 66, 14, 14, M, false});
    for (uint16_t j = 0; j < 3; ++j) {
        cuts.push_back({SPRITE_BUTTON + j, uint16_t(15 * j), 28, 15, 24, 0, false});
        cuts.push_back({SPRITE_BUTTON + j, uint16_t(90 + 15 * j), 28, 15, 24, M, false});
    }
    for (uint16_t j = 0; j < 3; ++j) {
        cuts.push_back({SPRITE_TEXT_FIELD + j, uint16_t(45 + 15 * j), 28, 15, 24, 0, false});
        cuts.push_back({SPRITE_TEXT_FIELD + j, uint16_t(135 + 15 * j), 28, 15, 24, M, false});
    }
    return cuts;
}

// The page holds the picture in its upper half and the mask in its lower half. The division rounds
// down, so a page 101 high gives two cuts of 50 rows and leaves the last row out.
std::vector<PageCut> logoCuts(uint16_t pageWidth, uint16_t pageHeight) {
    const uint16_t half = uint16_t(pageHeight / 2);
    return {{SPRITE_LOGO, 0, 0, pageWidth, half, 0, false},
            {SPRITE_LOGO, 0, half, pageWidth, half, CUT_BRIGHTNESS_MASK, false}};
}

std::vector<PageCut> ballCuts(int style) {
    constexpr uint8_t M = CUT_BRIGHTNESS_MASK;
    std::vector<PageCut> cuts;
    for (uint16_t b = 0; b < 10; ++b) {
        // The first nine balls form a 3 by 3 grid and the tenth stands apart at x 96. A style
        // moves only the plain cuts, by 85 rows: ball 5 in style 1 is at x 68, y 180.
        uint16_t x = b < 9 ? uint16_t(12 + 28 * (b % 3)) : 96;
        uint16_t y = uint16_t((b < 9 ? 67 + 28 * (b / 3) : 123) + 85 * style);
        cuts.push_back({54u + b, x, y, 28, 28, 0, false});
        // The masks have fixed places, so the ten balls of each style share them.
        cuts.push_back({54u + b, 96, 67, 28, 28, M, false});
        cuts.push_back({70u + 4 * b, uint16_t(x + 2), uint16_t(y + 6), 8, 13, 0, false});
        cuts.push_back({70u + 4 * b, 96, 101, 8, 13, M, false});
        cuts.push_back({71u + 4 * b, uint16_t(x + 6), uint16_t(y + 2), 13, 8, 0, false});
        cuts.push_back({71u + 4 * b, 102, 95, 13, 8, M, false});
        cuts.push_back({72u + 4 * b, uint16_t(x + 17), uint16_t(y + 6), 8, 13, 0, false});
        cuts.push_back({72u + 4 * b, 113, 101, 8, 13, M, false});
        cuts.push_back({73u + 4 * b, uint16_t(x + 6), uint16_t(y + 17), 13, 8, 0, false});
        cuts.push_back({73u + 4 * b, 102, 112, 13, 8, M, false});
    }
    return cuts;
}

std::vector<PageCut> trayCuts() {
    constexpr uint8_t M = CUT_BRIGHTNESS_MASK;
    return {{47, 105, 283, 33, 33, 0, false},
            {48, 138, 287, 90, 26, M, false},
            {45, 225, 287, 3, 26, 0, false},
            {46, 12, 257, 15, 26, M, false}};
}

bool cutAll(SpriteId page, const std::vector<PageCut>& cuts) {
    bool all = true;
    // The call stands before "&& all" so that a failed cut does not stop the later ones from being
    // made. An empty list gives true.
    for (const PageCut& c : cuts) all = defineSprite(c.id, page, c.x, c.y, c.w, c.h, c.flags) && all;
    return all;
}

}  // namespace br
