// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coach: a player of its own, far stronger than the example player, that
// advises the move it would make and reckons what a move made has cost.
//
// It is told only what a player sees (SeenPosition): the board, the balls
// shown in the tray, the landing cells where the rule set shows them, the
// level, the difficulty and the rule set. It never reads the game's random
// generator, the queue beyond the tray or anything else hidden, so two games
// that show the same position get the same advice whatever their seeds; what
// it draws at random while it looks ahead comes from its own generator,
// seeded from the position.
//
// One search runs at a time. It is carried out all at once (adviseMove) or a
// slice at a time across frames (startCoachSearch, thinkCoachSearch); the
// answer is the same however it is sliced, since a slice is counted in units
// of work, never in time.
#pragma once

#include <cstdint>

#include "game/rule_sets.h"

namespace br {

// What a player sees of a game, and all the coach is told.
struct SeenPosition {
    uint8_t ruleSet;                     // a RuleSetIndex
    int8_t difficulty;                   // 1 Easy, 2 Medium, 3 Hard
    int8_t level;                        // 1 ... 10; its colours and balls a turn are the rule set's
    int8_t comingCount;                  // the balls shown in the tray, 0 ... MAX_BALLS_PER_TURN
    int8_t coming[MAX_BALLS_PER_TURN];   // their colours, the first to land first
    int8_t landing[MAX_BALLS_PER_TURN];  // the cell each lands on (as cells), -1 where none is shown
    // Colour codes as on the game's board (-1 empty, 0 ... 8, 9 the joker);
    // cell (col, row) is cells[col * rows + row].
    int8_t cells[MAX_CELLS];
};

// The game record's position as the player sees it.
SeenPosition seenPosition();

struct CoachMove {
    int8_t fromCol, fromRow, toCol, toRow;
};
inline bool operator==(CoachMove a, CoachMove b) {
    return a.fromCol == b.fromCol && a.fromRow == b.fromRow && a.toCol == b.toCol && a.toRow == b.toRow;
}

struct CoachAdvice {
    bool found;  // false when no ball can move anywhere (the move is then meaningless)
    CoachMove move;
};

// The work a frame gives the coach: a slice of this many units takes a few
// milliseconds at most on one core (bench/coach_bench.cpp), far inside a frame.
extern const int32_t COACH_WORK_PER_FRAME;

// Starts a search of the position, dropping any search under way.
void startCoachSearch(const SeenPosition& position);
// Carries the search on by at most `work` units; true once its answer is known.
bool thinkCoachSearch(int32_t work);
// True while a search has been started and has not answered.
bool coachSearchRunning();
// The answer of the search that finished last.
CoachAdvice coachAdvice();
// The whole search at once.
CoachAdvice adviseMove(const SeenPosition& position);

// The coach's quick judgement, one move deep with no look-ahead: the value it
// gives the board after the move (higher is better; only differences mean
// anything), and the move it values most. Microseconds, not milliseconds:
// for screening a whole game's moves.
float quickMoveValue(const SeenPosition& position, CoachMove move);
CoachAdvice quickAdvice(const SeenPosition& position);

// The points a player can expect over the next `horizon` moves after making
// `first` from the position: the mean of `playouts` games played on by the
// coach's quick judgement, the unknown balls drawn by the coach's own
// generator seeded from the position and the move (so the same call gives
// the same answer). A game that ends in a playout scores nothing more.
float expectedPoints(const SeenPosition& position, CoachMove first, int playouts, int horizon);
// One of those games, the playout-th (0, 1, ...): its points. expectedPoints
// is the mean of playouts 0 ... playouts - 1, so that the look back can play
// them a few a frame.
float playoutPoints(const SeenPosition& position, CoachMove first, int playout, int horizon);

}  // namespace br
