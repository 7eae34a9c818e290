// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lays one cell size's board art out on its page. Masks stand on black and
// colour pieces fill their rectangles, so that no cut is trimmed.
#include "board_page.h"

#include "ball_art.h"
#include "board_art.h"
#include "content/page_layout.h"
#include "desktop_page.h"

namespace assetgen {

Page renderBoardPage(int32_t cell) {
    const br::BoardPage layout = br::boardPage(cell);
    Image img(layout.width, layout.height, KEY);
    // Two tiles per level: the odd squares above, the even squares below.
    // Classic's come out as they did on the graphics page, whose row of tiles
    // also started at the page's left edge.
    for (int level = 1; level <= br::LEVEL_COUNT; ++level) {
        const int x = layout.tiles.x + cell * (level - 1);
        img.paste(renderTile(level, false, cell), x, layout.tiles.y);
        img.paste(renderTile(level, true, cell), x, layout.tiles.y + cell);
    }
    const bool classic = cell == br::CELL_PIXELS;
    for (int style = 0; style < br::BALL_STYLES && !classic; ++style)
        for (int code = 0; code < BALL_KINDS; ++code)
            img.paste(renderBall(code, style == 1, cell), layout.balls[style].x + layout.ball * code,
                      layout.balls[style].y);
    putMask(img, layout.ballMask.x, layout.ballMask.y, renderBallMask(cell));
    putMask(img, layout.stripMasks.x, layout.stripMasks.y, renderStripMasks(cell));
    for (int k = 0; k < 4; ++k)
        putMask(img, layout.links.x + layout.linkStep * k, layout.links.y, renderLinkMask(k, cell));
    Page page = toPage(img);
    // Classic's balls keep the 16 bits they had on the desktop page.
    for (int style = 0; style < br::BALL_STYLES && classic; ++style) {
        const std::vector<Page> balls = classicBallsAsLoaded(style);
        for (int code = 0; code < BALL_KINDS; ++code)
            pastePage(page, balls[size_t(code)], layout.balls[style].x + layout.ball * code, layout.balls[style].y);
    }
    return page;
}

}  // namespace assetgen
