// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Launching removed balls: see pop_particles.h.
#include "game/pop_particles.h"

#include "base/random.h"
#include "base/run_reset.h"
#include "game/game_state.h"

namespace br {

// Turns a ball on the board into a flying particle, using a fixed table whose slots are free while
// `flying` is 0. popBall copies the ball's place and colour, draws its speeds and then empties the
// cell.
PopParticle popParticles[POP_PARTICLE_COUNT];

void popBall(int col, int row, int direction) {
    if (!onBoard(col, row)) return;
    BoardCell& cell = cellAt(col, row);
    if (cell.colour < 0) return;
    for (PopParticle& p : popParticles) {
        // With no free slot the ball still leaves the board but no random numbers are drawn, so
        // how full the table is affects the later draws.
        if (p.flying) continue;
        p.flying = 1;
        const BoardLayout layout = boardLayout();
        p.x = int16_t(ballLeft(layout, col));
        p.y = int16_t(ballTop(layout, row));
        p.colour = cell.colour;
        p.age = 0;
        p.direction = int8_t(direction);
        // Each direction draws its two speeds in this order.
        switch (direction) {
            case POP_UP:
                // The sideways speed is drawn first here, but second for left and right; swapping
                // the two calls would change the game's random sequence.
                p.vx = int16_t(randomRange(0, 8) - 4);
                p.vy = int16_t(-randomRange(8, 12));
                break;
            case POP_DOWN:
                p.vx = int16_t(randomRange(0, 8) - 4);
                p.vy = int16_t(randomRange(8, 12));
                break;
            case POP_LEFT:
                p.vx = int16_t(-randomRange(8, 12));
                p.vy = int16_t(randomRange(0, 8) - 4);
                break;
            case POP_RIGHT:
                p.vx = int16_t(randomRange(8, 12));
                p.vy = int16_t(randomRange(0, 8) - 4);
                break;
            default:
                p.vx = 0;
                p.vy = 0;
                break;
        }
        break;
    }
    // Comes last because the particle takes its colour from the cell.
    cell.colour = COLOUR_EMPTY;
}

void clearPopParticles() {
    for (PopParticle& p : popParticles) p = PopParticle{};
}

namespace {
const ResetHook moduleReset(clearPopParticles);
}  // namespace

}  // namespace br
