// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The playing field drawn once per frame, with the small animations that run
// while it is drawn: balls fading in, the wobble jitter on the 40 ms board
// tick, the edge strips where balls touch, the links inside straight runs of
// three or more, the shimmer of ghost balls along the picked ball's path on
// the 40 ms path phase, the removed balls flying off, the picked ball under
// the stylus (or the example player's hand), the score, best score and level,
// and the tray in which the coming balls roll into place. Every screen that
// shows the board calls drawBoard each frame and then draws its overlay.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace br {

// Where each cell is drawn: BOARD_LEFT, BOARD_TOP and CELL_PIXELS (content/page_layout.h).
constexpr int32_t BOARD_TICK_MS = 40;
constexpr int32_t PATH_PHASE_MS = 40;
constexpr int PATH_PHASE_COUNT = 16;
// The tray: a ball at position 0 is drawn at x 200; a ball further out than
// x 115 (position 85) is hidden behind the panel.
constexpr int32_t TRAY_ORIGIN_X = 200;
constexpr int32_t TRAY_HIDDEN_X = 115;
constexpr int32_t TRAY_BALL_Y = 286;
constexpr int TRAY_SHOWN = 4;  // queue entries the tray may show

struct LinkTint {
    uint8_t r, g, b;
};
// The tint of the links of colour code 0 ... 9 (9, the joker, links white).
LinkTint linkTint(int8_t colour);

// The whole playing field for one frame, running the animations. It asks
// for every frame while something moves (stage/frame_demand.h).
void drawBoard();
// The cell cursor of keyboard play, a frame around its cell.
void drawBoardCursor();
// Moves the cell cursor, stopping at the board's edges.
void moveBoardCursor(int dx, int dy);
// One board tick of a cell's wobble.
void updateJitter(BoardCell& cell);
// Ghost balls along the path from the selected ball to the empty cell under
// the cursor; true when there were any.
bool drawPathPreview();
// Score, best score, level and the tray.
void drawGameHud();
// One frame of the tray's physics.
void updateTray();
// Draws every flying ball with its shadow and moves it one frame on.
void updatePopParticles();

// The path phase, 0 ... 15.
int pathPhase();
// The two 40 ms clocks and the path phase as they are at program start.
void resetBoardDrawing();

}  // namespace br
