// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lays the menu pieces out on the graphics page. Colour pieces that
// are cut with a mask fill their whole rectangle, and every mask stands on
// black, so that no cut is trimmed and each mask keeps its piece's size.
#include "graphics_page.h"

#include "package_writer.h"
#include "ui_art.h"

namespace assetgen {

namespace {

Grey ninth(const Grey& patch, int index) {
    Grey piece(br::NINE_PATCH_PIXELS, br::NINE_PATCH_PIXELS);
    int ox = (index % 3) * br::NINE_PATCH_PIXELS, oy = (index / 3) * br::NINE_PATCH_PIXELS;
    for (int y = 0; y < br::NINE_PATCH_PIXELS; ++y)
        for (int x = 0; x < br::NINE_PATCH_PIXELS; ++x) piece.at(x, y) = patch.at(ox + x, oy + y);
    return piece;
}

}  // namespace

Image renderGraphicsPage() {
    Image page(br::GRAPHICS_PAGE_WIDTH, br::GRAPHICS_PAGE_HEIGHT, KEY);

    putMask(page, br::TAGLINE.x, br::TAGLINE.y,
            renderTagline(br::TAGLINE.w, br::TAGLINE.h, "Line up five, clear the board!"));

    Grey panel = renderPanelPieces();
    for (int a = 0; a < 9; ++a)
        putMask(page, br::PANEL_PIECES.x + br::NINE_PATCH_PIXELS * a, br::PANEL_PIECES.y, ninth(panel, a));

    page.paste(renderButtonFace(), br::BUTTON_FACE.x, br::BUTTON_FACE.y);
    page.paste(renderFieldFace(), br::FIELD_FACE.x, br::FIELD_FACE.y);
    putMask(page, br::BUTTON_MASK.x, br::BUTTON_MASK.y, renderButtonMask());
    putMask(page, br::FIELD_MASK.x, br::FIELD_MASK.y, renderFieldMask());
    page.paste(renderKeyCaps(), br::KEYCAPS.x, br::KEYCAPS.y);

    page.paste(renderVersionGlyphs(), br::VERSION_ROW.x, br::VERSION_ROW.y);
    page.paste(renderBackdropTile(), br::BACKDROP_TILE.x, br::BACKDROP_TILE.y);

    Grey border = renderBorderPieces();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            putMask(page, br::BORDER_PIECES.x + br::NINE_PATCH_PIXELS * c,
                    br::BORDER_PIECES.y + br::NINE_PATCH_PIXELS * r, ninth(border, 3 * r + c));

    page.paste(renderHand(), br::HAND.x, br::HAND.y);
    return page;
}

}  // namespace assetgen
