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

#include "game/board_rules.h"
#include "game/coach.h"
#include "game/game_state.h"

namespace br {

// Where each cell is drawn: boardLayout() (game/game_state.h).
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

// One frame of the board's animations: the two 40 ms clocks, the wobble and
// the fade of the balls, the tray's physics, the flying balls and the cursor
// that follows the stylus. It asks for every frame while something moves
// (stage/frame_demand.h). Each screen that shows the board calls it once a
// frame, before drawBoard.
void updateBoard();
// The whole playing field as the last update left it; draws only, so that a
// frame may be drawn twice, or not at all, without changing the game.
void drawBoard();
// The cell cursor of keyboard play, a frame around its cell.
void drawBoardCursor();
// The coach's yellow: its hint's frames, its move in the look back, the dot
// of a result made with hints.
uint16_t coachColour();
// A frame two pixels wide in the colour, inside a black one, round a cell.
void drawCellFrame(const BoardLayout& layout, int col, int row, uint16_t colour);
// A board as a position shows it (cells as game.cells' colours are kept),
// without animations: the level's tiles and each ball.
void drawStillBoard(const int8_t* cells, int level);
// A move shown on the board: a ghost of the ball on each step of its path
// (the target's stronger), and a frame round the ball's cell and the target.
void drawMoveMarks(int8_t colour, const PathStep* path, int steps, CoachMove move, uint16_t frameColour);
// Moves the cell cursor, stopping at the board's edges.
void moveBoardCursor(int dx, int dy);
// One board tick of a cell's wobble.
void updateJitter(BoardCell& cell);
// The steps of the path from the selected ball to the empty cell under the
// cursor (0: none); drawPathPreview draws a ghost ball on each, true when
// there were any.
int previewLength();
bool drawPathPreview();
// Score, best score, level and the tray.
void drawGameHud();
// One frame of the tray's physics.
void updateTray();
// Moves every flying ball one frame on, keeping where it was for the drawing.
void updatePopParticles();
// Every flying ball with its shadow, where the last update found it.
void drawPopParticles();

// The path phase, 0 ... 15.
int pathPhase();
// The two 40 ms clocks and the path phase as they are at program start.
void resetBoardDrawing();

}  // namespace br
