// Lays the menu and board pieces out on the graphics page. Colour pieces that
// are cut with a mask fill their whole rectangle, and every mask stands on
// black, so that no cut is trimmed and each mask keeps its piece's size.
#include "graphics_page.h"

#include "board_art.h"
#include "package_writer.h"
#include "ui_art.h"

namespace assetgen {

namespace {

// Where the pieces are cut (left, top).
constexpr int TAGLINE_X = 26, TAGLINE_Y = 0, TAGLINE_W = 216, TAGLINE_H = 12;
constexpr int PANEL_X = 26, PANEL_Y = 12;
constexpr int BUTTON_X = 0, FIELD_X = 45, BUTTON_MASK_X = 90, FIELD_MASK_X = 135, PIECES_Y = 28;
constexpr int KEYCAP_X = 180, KEYCAP_Y = 28;
constexpr int VERSION_X = 0, VERSION_Y = 52;
constexpr int BACKDROP_X = 191, BACKDROP_Y = 46;
constexpr int BORDER_X = 0, BORDER_Y = 66;
constexpr int LINK_X = 77, LINK_Y = 66, LINK_STEP = 15;
constexpr int HAND_X = 77, HAND_Y = 80;
constexpr int TILES_X = 0, TILES_Y = 126;

Grey ninth(const Grey& patch, int index) {
    Grey piece(NINE_PATCH, NINE_PATCH);
    int ox = (index % 3) * NINE_PATCH, oy = (index / 3) * NINE_PATCH;
    for (int y = 0; y < NINE_PATCH; ++y)
        for (int x = 0; x < NINE_PATCH; ++x) piece.at(x, y) = patch.at(ox + x, oy + y);
    return piece;
}

}  // namespace

Image renderGraphicsPage() {
    Image page(GRAPHICS_PAGE_WIDTH, GRAPHICS_PAGE_HEIGHT, KEY);

    putMask(page, TAGLINE_X, TAGLINE_Y, renderTagline(TAGLINE_W, TAGLINE_H, "Line up five, clear the board!"));

    Grey panel = renderPanelPieces();
    for (int a = 0; a < 9; ++a) putMask(page, PANEL_X + NINE_PATCH * a, PANEL_Y, ninth(panel, a));

    page.paste(renderButtonFace(), BUTTON_X, PIECES_Y);
    page.paste(renderFieldFace(), FIELD_X, PIECES_Y);
    putMask(page, BUTTON_MASK_X, PIECES_Y, renderButtonMask());
    putMask(page, FIELD_MASK_X, PIECES_Y, renderFieldMask());
    page.paste(renderKeyCaps(), KEYCAP_X, KEYCAP_Y);

    page.paste(renderVersionGlyphs(), VERSION_X, VERSION_Y);
    page.paste(renderBackdropTile(), BACKDROP_X, BACKDROP_Y);

    Grey border = renderBorderPieces();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) putMask(page, BORDER_X + NINE_PATCH * c, BORDER_Y + NINE_PATCH * r, ninth(border, 3 * r + c));

    for (int k = 0; k < 4; ++k) putMask(page, LINK_X + LINK_STEP * k, LINK_Y, renderLinkMask(k));
    page.paste(renderHand(), HAND_X, HAND_Y);

    // Two tiles per level: the odd squares above, the even squares below.
    for (int level = 1; level <= 10; ++level) {
        page.paste(renderTile(level, false), TILES_X + TILE_SIZE * (level - 1), TILES_Y);
        page.paste(renderTile(level, true), TILES_X + TILE_SIZE * (level - 1), TILES_Y + TILE_SIZE);
    }
    return page;
}

}  // namespace assetgen
