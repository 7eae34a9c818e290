// The widgets and the furniture drawn with the artwork the build generates,
// cut as start-up cuts it: every piece stays inside the rectangle its place
// and look allow, and no colour-key pixel reaches the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/startup_cuts.h"
#include "base/version.h"
#include "gfx/sprite_package.h"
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
        defineFont(SPRITE_PAGE, 0, 0, 14, 16, 18, 33, 126, 0);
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
