// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two playing screens: Game Intro, the short countdown before a game, and
// In Game, on which both the human game and the example game are played.
// Starting a game (new, continued from the saved game, resumed after the
// intro), the stylus and the keys on the board, the 80 ms game tick that
// counts playing time, asks for hints and lets earned points trickle into the
// score, the end of a game with its message, and saving a running game when
// the program closes.
#pragma once

#include <cstdint>

namespace br {

// The argument of enterGame (and of the switch to In Game).
enum GameStart : uint8_t {
    GAME_START_NEW = 0,       // a new game at the current difficulty
    GAME_START_CONTINUE = 1,  // the game saved in "back.dat"; a new game when there is none
    GAME_START_RESUME = 2,    // the intro has finished; the game it started goes on
    GAME_START_EXAMPLE = 3,   // a new Easy game for the example player; the saved game stays as it is
};

constexpr uint32_t GAME_TICK_MS = 80;
constexpr uint32_t END_MESSAGE_MS = 2200;
constexpr int16_t INTRO_STEPS = 4;
constexpr uint32_t INTRO_STEP_MS = 400;
constexpr uint32_t EXAMPLE_INTRO_STEP_MS = 800;
constexpr int16_t EXAMPLE_MOVE_LIMIT = 40;  // the move after this many ends the example

// In Game: the enter handler (always accepts) and the frame handler.
bool enterGame(uint8_t argument);
void gameFrame();
// Game Intro: starts a game with enterGame(argument), then counts down.
bool enterGameIntro(uint8_t argument);
void gameIntroFrame();

// One stylus event of the human player on the board.
void handleBoardStylus();
// Undo, pause and menu keys; the pause and menu screens call it too.
void handleGameKeys();
// Escape and the two hardware buttons that, released, open the in-game menu and close it again.
bool isGameMenuKey(uint8_t keyIndex);
// The 80 ms game tick: play time and hints on the In Game screen, and the
// trickle of earned points into the score.
void tickGame();
// The tick as a frame at this time runs it.
void tickGameAt(uint32_t now);
void checkHints();

// The screen shows the game: In Game, its countdown, the pause, the in-game
// menu, or the Options opened from that menu.
bool gameOnScreen();
// A game of the player's is under way: on In Game, its countdown, the pause,
// the in-game menu or the Options opened from that menu, and not yet ended.
// The example game is not the player's.
bool gameInProgress();
// Writes the game in progress to "back.dat" when the program closes, so that
// it can be continued; false when nothing was written.
bool saveRunningGame();

}  // namespace br
