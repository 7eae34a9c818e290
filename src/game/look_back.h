// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look back over a game: the moves of the move log that cost the most by
// the coach's reckoning. Worked out a step at a time across frames: every
// move is first judged quickly (the coach's move one deep against the move
// made), the LOOK_BACK_CANDIDATES that look worst are searched as a hint is,
// and for each whose move the coach would not have made, both moves are
// played on LOOK_BACK_PLAYOUTS times over LOOK_BACK_HORIZON moves: the points
// the player could expect after each are the number the screen shows.
#pragma once

#include <cstdint>

#include "game/coach.h"

namespace br {

constexpr int LOOK_BACK_MOVES = 3;
constexpr int LOOK_BACK_CANDIDATES = 12;
constexpr int LOOK_BACK_PLAYOUTS = 8;
constexpr int LOOK_BACK_HORIZON = 20;
// The moves judged quickly in one step, and the playouts played in one: each
// a few milliseconds (a quick judgement is some 0.1 ms, a playout some 1.7 ms).
constexpr int LOOK_BACK_SCREENED_PER_STEP = 40;
constexpr int LOOK_BACK_PLAYOUTS_PER_STEP = 4;

struct CostlyMove {
    int32_t number;  // the move's number in the game, from 1
    int logIndex;    // its place in the move log
    CoachMove made, coach;
    float madePoints, coachPoints;  // expected over the horizon after each
};

// Starts over the move log as it stands.
void startLookBack();
// One step (a frame's worth); true once the costly moves are known.
bool stepLookBack();
bool lookBackDone();
// How far it has got, 0 ... 100.
int lookBackProgress();
// The costly moves found, the costliest first (at most LOOK_BACK_MOVES).
int costlyMoveCount();
const CostlyMove& costlyMove(int index);

}  // namespace br
