// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widgets and the furniture drawn with the artwork the build generates,
// cut as start-up cuts it: every piece stays inside the rectangle its place
// and look allow, and no colour-key pixel reaches the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "base/version.h"
#include "content/page_cuts.h"
#include "gfx/sprite_package.h"
#include "platform/key_codes.h"
#include "platform/png_writer.h"
#include "ui/menu_furniture.h"
#include "ui/ui_fixture.h"

namespace br {
namespace {

class RealArtwork : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* name : {"graphics-pda.vtp", "logo-pda.vtp", "font-pda.vtp"})
            std::filesystem::copy_file(std::filesystem::path(BEADRANKS_TEST_DATA_DIR) / name, root / "data" / name);
        ASSERT_TRUE(loadPackage(SPRITE_PAGE, "data/graphics-pda.vtp", 16));
        ASSERT_TRUE(cutAll(SPRITE_PAGE, graphicsPageCuts(true)));
        ASSERT_TRUE(loadPackage(SPRITE_PAGE, "data/logo-pda.vtp", 16));
        ASSERT_TRUE(cutAll(SPRITE_PAGE, logoCuts(spriteWidth(SPRITE_PAGE), spriteHeight(SPRITE_PAGE))));
        ASSERT_TRUE(loadPackage(SPRITE_PAGE, "data/font-pda.vtp", 16));
        defineGameFont(SPRITE_PAGE);
        freeSprite(SPRITE_PAGE);
        selectTarget(0);
        fillSprite(0, background, 0);
    }

    // The smallest rectangle holding every pixel that is not the background.
    struct Box {
        int left = 240, top = 320, right = 0, bottom = 0;
        bool empty() const { return right <= left; }
        bool within(int l, int t, int r, int b) const { return left >= l && top >= t && right <= r && bottom <= b; }
    };
    Box drawnBox() const {
        Box box;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x)
                if (at(x, y) != background) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }
    friend std::ostream& operator<<(std::ostream& o, const Box& b) {
        return o << "[" << b.left << ", " << b.right << ") x [" << b.top << ", " << b.bottom << ")";
    }
    static bool keyShows() { return find(colourKey()).first != -1; }
};

TEST_F(RealArtwork, AButtonStaysWithinItsPiecesAndShadowInEveryLook) {
    const int y = 120, width = 5 * spriteWidth(SPRITE_BUTTON), h = spriteHeight(SPRITE_BUTTON);
    const int left = 120 - width / 2;
    struct Case {
        const char* look;
        uint8_t state;
        int stylusY;
        int l, t, r, b;  // what it may cover, relative to the pieces' corner
    };
    const Case cases[] = {
        {"raised", WIDGET_SHOWN, 300, 0, 0, width + 3, h + 3},
        {"lit", WIDGET_SHOWN, y + 5, 1, 1, width + 2, h + 2},
        {"disabled", WIDGET_SHOWN | WIDGET_DISABLED, 300, 1, 1, width + 1, h + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        updateStylus(120, c.stylusY);
        clearWidgets();
        addButton(0, 120, int16_t(y), 5, "", c.state);
        fillSprite(0, background, 0);
        drawWidgets();
        const Box bare = drawnBox();
        EXPECT_FALSE(bare.empty());
        EXPECT_TRUE(bare.within(left + c.l, y + c.t, left + c.r, y + c.b)) << bare;
        EXPECT_FALSE(keyShows());
        const std::vector<uint16_t> without(pixels(0), pixels(0) + 240 * 320);

        // The label shows on the face and stays on it.
        setWidgetText(0, "Play");
        fillSprite(0, background, 0);
        drawWidgets();
        EXPECT_TRUE(drawnBox().within(bare.left, bare.top, bare.right, bare.bottom)) << drawnBox();
        EXPECT_FALSE(std::equal(without.begin(), without.end(), pixels(0))) << "no label to be seen";
    }
}

// The contrast ratio of two 5-6-5 colours, from their relative luminance.
double contrast(uint16_t a, uint16_t b) {
    const auto luminance = [](uint16_t c) {
        uint8_t rgb[3];
        platform::widen565(c, rgb);
        double l[3];
        for (int i = 0; i < 3; ++i) {
            const double v = rgb[i] / 255.0;
            l[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(RealArtwork, TheKeyboardFocusIsARingThatStandsOutFromTheFaceAndTheBackdrop) {
    // Two buttons of a menu on the backdrop, the upper one focused by an arrow.
    const int pieces = 10, width = pieces * spriteWidth(SPRITE_BUTTON), height = spriteHeight(SPRITE_BUTTON);
    const int left = 120 - width / 2, focusedTop = 100, otherTop = 160;
    addButton(0, 120, int16_t(focusedTop), int16_t(pieces), "Play", WIDGET_SHOWN);
    addButton(1, 120, int16_t(otherTop), int16_t(pieces), "Quit", WIDGET_SHOWN);
    onKeyDown(platform::KEYCODE_UP);  // keyboard play; Up from no focus goes to the lowest button...
    drawBackdrop();
    drawWidgets();
    onKeyDown(platform::KEYCODE_UP);  // ... and Up again to the upper one
    drawBackdrop();
    drawWidgets();
    ASSERT_TRUE(keyboardPlay());

    // Out from the middle of each edge of a button (the face pushed in by one
    // pixel when focused): the pixels from its outline to 6 pixels beyond must
    // hold one of at least 3:1 against the face inside and one of at least 3:1
    // against the backdrop outside.
    const auto ringStandsOut = [&](int top, int push, std::string& where) {
        struct Edge {
            const char* name;
            int x, y, dx, dy;  // the outermost face pixel, and the way out
        };
        const int faceLeft = left + push, faceTop = top + push, faceRight = faceLeft + width - 1,
                  faceBottom = faceTop + height - 1, midY = faceTop + height / 2;
        const Edge edges[] = {{"left", faceLeft, midY, -1, 0},
                              {"right", faceRight, midY, 1, 0},
                              {"top", 120, faceTop, 0, -1},
                              {"bottom", 120, faceBottom, 0, 1}};
        for (const Edge& e : edges) {
            const uint16_t face = at(e.x - 5 * e.dx, e.y - 5 * e.dy), outside = at(e.x + 10 * e.dx, e.y + 10 * e.dy);
            double againstFace = 0, againstBackdrop = 0;
            for (int step = -1; step <= 6; ++step) {
                const uint16_t p = at(e.x + step * e.dx, e.y + step * e.dy);
                againstFace = std::max(againstFace, contrast(p, face));
                againstBackdrop = std::max(againstBackdrop, contrast(p, outside));
            }
            if (againstFace < 3 || againstBackdrop < 3) {
                where = std::string(e.name) + ": " + std::to_string(againstFace) + " against the face, " +
                        std::to_string(againstBackdrop) + " against the backdrop";
                return false;
            }
        }
        return true;
    };
    std::string where;
    EXPECT_TRUE(ringStandsOut(focusedTop, 1, where)) << where;
    EXPECT_FALSE(ringStandsOut(otherTop, 0, where)) << "the unfocused button has a ring too";
}

TEST_F(RealArtwork, APanelCoversItsCellsOnly) {
    drawPanel(9, 3, makeColour(0, 0, 40), 0);
    const Box box = drawnBox();
    EXPECT_TRUE(box.within(48, 128, 192, 192)) << box;
    EXPECT_LT(box.left, 48 + 16);
    EXPECT_GT(box.right, 192 - 16);
    EXPECT_LT(box.top, 128 + 16);
    EXPECT_GT(box.bottom, 192 - 16);
    EXPECT_FALSE(keyShows());
}

TEST_F(RealArtwork, TheBackdropLeavesNothingUncoveredAndTheLogoAndVersionStayInPlace) {
    drawBackdrop();
    EXPECT_EQ(find(background).first, -1);
    EXPECT_FALSE(keyShows());

    fillSprite(0, background, 0);
    drawLogo();
    const int logoLeft = 120 - spriteWidth(SPRITE_LOGO) / 2;
    const Box logo = drawnBox();
    EXPECT_FALSE(logo.empty());
    EXPECT_TRUE(logo.within(logoLeft, 20, logoLeft + spriteWidth(SPRITE_LOGO), 20 + spriteHeight(SPRITE_LOGO))) << logo;
    EXPECT_FALSE(keyShows());

    fillSprite(0, background, 0);
    drawVersion(150, 300);
    const Box version = drawnBox();
    EXPECT_FALSE(version.empty());
    // The last glyph starts after "v" and every character before it; glyphs are 7 x 11 at most.
    int lastStart = 150 + 6;
    for (const char* c = GAME_VERSION; c[1]; ++c) lastStart += *c == '.' ? 4 : 6;
    EXPECT_TRUE(version.within(150, 300, lastStart + 7, 311)) << version;
    EXPECT_FALSE(keyShows());
}

}  // namespace
}  // namespace br
