// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of removed balls flying off the screen. The rules launch a
// particle for every ball a run removes; its launch speed is drawn from the
// random generator, so the launch belongs to the rules' sequence of draws even
// where nothing is drawn on screen. Moving and drawing the particles belong to
// the board drawing.
#pragma once

#include <cstdint>

namespace br {

constexpr int POP_PARTICLE_COUNT = 40;

// Launch directions.
enum : int8_t { POP_UP = 0, POP_DOWN = 1, POP_LEFT = 2, POP_RIGHT = 3 };

struct PopParticle {
    uint8_t flying;
    int16_t x, y;  // top-left on screen
    int16_t age;   // frames since launch
    int16_t vx, vy;
    int8_t colour;
    int8_t direction;
};

extern PopParticle popParticles[POP_PARTICLE_COUNT];

// Empties the cell and launches a particle in the first free slot (none when
// all are flying). Does nothing on an empty or off-board cell.
void popBall(int col, int row, int direction);
void clearPopParticles();

}  // namespace br
