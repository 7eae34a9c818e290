// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Autoplay: whole games played by the example player's or the coach's
// decisions without a window or sound, one line per game and a summary, for
// checking the rules and measuring the players. Each game is a function of its
// seed, difficulty, rule set, player and move limit. Never touches the
// player's files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace br {

// Who plays: the example player (the default) or the coach (game/coach.h).
enum AutoplayPlayer : uint8_t { PLAYER_EXAMPLE = 0, PLAYER_COACH = 1 };

struct AutoplayOptions {
    int32_t games;
    int32_t seed;        // game g (0, 1, ...) is played with seed + g
    int32_t difficulty;  // 1 ... 3
    int32_t maxMoves;    // -1: no limit
    int32_t ruleSet;     // a RuleSetIndex
    uint8_t player = PLAYER_EXAMPLE;
    bool playerNamed = false;  // --player given: the lines name the player (autoplay.cpp)
};

// How a game ended: the board filled, the move limit, or no move scored above 0
// (the coach: no ball could move).
enum AutoplayEnd : uint8_t { END_FULL, END_LIMIT, END_STUCK };

struct AutoplayResult {
    int32_t moves;
    int32_t decisions;
    AutoplayEnd end;
    int32_t linesMoves;  // moves that removed a run
};

// The options after "--autoplay" on the command line: --autoplay N --seed S
// [--difficulty D] [--rules NAME] [--max-moves M] [--player example|coach], in
// any order. False on anything else (a rule set's name is its key: classic,
// small, large).
bool parseAutoplayArguments(int argc, char** argv, AutoplayOptions& options);
// One game; the game record holds its final state afterwards. With the coach
// playing, each decision's milliseconds are added to `decisionMs` when given.
AutoplayResult playAutoGame(int32_t seed, int32_t difficulty, int32_t maxMoves, int32_t ruleSet = 0,
                            uint8_t player = PLAYER_EXAMPLE, std::vector<double>* decisionMs = nullptr);
// Plays the games and prints their lines and the summary to `out`.
void runAutoplay(const AutoplayOptions& options, std::FILE* out);

}  // namespace br
