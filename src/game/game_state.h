// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game record: the board, the queue of coming balls, the scores, the level
// and its rules, the selection, the end state, the example player's fields,
// the game flow's fields and the snapshot buffer, all in one record that lives
// for the whole run. Also the hook table through which the rules reach the
// sound engine, the screen cross-fade and the saved-game file, so that the
// rules themselves run in tests and tools without a window or sound.
#pragma once

#include <cstdint>

#include "content/sound_list.h"
#include "game/rule_sets.h"

namespace br {

constexpr int QUEUE_LENGTH = 10;
constexpr int END_MESSAGE_SIZE = 64;

// Colour codes on the board and in the queue: -1 empty, 0 ... 8 colours, 9 joker.
constexpr int8_t COLOUR_EMPTY = -1;
constexpr int8_t COLOUR_JOKER = 9;

// A ball of one colour: neither empty nor a joker.
inline bool isOrdinaryColour(int8_t code) { return code >= 0 && code != COLOUR_JOKER; }
constexpr int MAX_LEVEL = LEVELS;

// The sound slots the rules play are named in content/sound_list.h.

struct BoardCell {
    int8_t colour;
    uint8_t alpha;  // 0 ... 100; a placed ball fades in from 0
    int16_t wobbleAmplitude;
    int16_t jitterX, jitterY;
};

// A move the example player chose.
struct ExamplePlan {
    int16_t fromCol, fromRow, toCol, toRow;
};

// The action the playing screen applies next; shared by the human and the example player.
enum PendingAction : uint8_t { ACTION_NONE = 0, ACTION_PICK = 1, ACTION_MOVE = 2 };

struct NextBall {
    int8_t colour;
    float trayPos;  // the tray's animation only
    float trayVelocity;
};

// How a game ended (game.endKind; saved in back.dat and shown in the state dump as these numbers).
enum GameEndKind : uint8_t { GAME_END_OVER = 0, GAME_END_SAVED = 1 };

// Cell indices, columns and rows are kept in these types.
static_assert(MAX_CELLS <= INT8_MAX && MAX_COLUMNS <= INT8_MAX && MAX_ROWS <= INT8_MAX, "a cell's index fits int8_t");

struct GameState {
    uint8_t ruleSet;  // the RULE_SETS entry played (a RuleSetIndex)
    // Stored column by column: cell (col, row) is cells[col * rows + row];
    // the rule set's columns times rows are in use.
    BoardCell cells[MAX_CELLS];
    // With the landing cells shown: the cell (an index into cells) each of
    // the coming balls of the next turn lands on, -1 where none is chosen.
    int8_t landing[MAX_BALLS_PER_TURN];
    int32_t difficulty;  // 1 Easy, 2 Medium, 3 Hard
    int16_t level;       // 1 ... 10
    uint16_t levelProgress;
    int16_t ballsPerTurn;
    int16_t coloursInPlay;
    int32_t score;
    int32_t pendingPoints;  // earned, not yet moved into score
    int32_t lines;
    uint16_t hintsUsed;                     // the coach's hints shown in this game
    int8_t selectedCol, selectedRow;        // -1 / -1: nothing picked
    int8_t boardCursorCol, boardCursorRow;  // the cell cursor of keyboard play
    NextBall nextBalls[QUEUE_LENGTH];
    bool lineMade;
    bool ballPicked;
    bool gameEnded;
    uint8_t endKind;  // a GameEndKind
    char endMessage[END_MESSAGE_SIZE];
    uint32_t endTime;

    // The example player.
    uint8_t humanPlaying;
    int16_t exampleMoves;
    int32_t exampleDelay;
    uint8_t exampleReturn;  // 0 Title, 1 Choose Level, 2 Instructions
    int16_t cursorX, cursorY;
    ExamplePlan examplePlan;
    int32_t arrivePause;  // frames the hand still waits on its target
    uint32_t lastPlanTime;

    // The game flow on the playing screens.
    PendingAction pendingAction;
    int32_t actionCol, actionRow;  // the cell the pending action applies to
    int16_t introCountdown;
    uint32_t stepTime;
    int32_t playTicks;
    bool randomTipBlocked;
    bool randomTipShown;
    bool highScoreTipShown;
    bool firstPlays;  // the title offers the example game: set at start-up on the first launches

    // The undo / pause / saved-game snapshot (saved_game.h); made on first use.
    uint8_t* snapshot;
};

extern GameState game;

// The record as it is at program start.
void resetGameState();

// The rule set played, and its board.
inline const RuleSet& rules() { return RULE_SETS[game.ruleSet]; }
inline int boardColumns() { return rules().columns; }
inline int boardRows() { return rules().rows; }
inline int cellCount() { return rules().columns * rules().rows; }
inline bool onBoard(int col, int row) { return col >= 0 && col < boardColumns() && row >= 0 && row < boardRows(); }
inline BoardLayout boardLayout() { return boardLayoutOf(rules()); }
inline int cellIndex(int col, int row) { return col * boardRows() + row; }
inline BoardCell& cellAt(int col, int row) { return game.cells[cellIndex(col, row)]; }
inline bool hasSelection() { return game.selectedCol >= 0 && game.selectedRow >= 0; }

// What the rules need from the rest of the program. Every hook is a plain
// function pointer; the defaults are silent, except deleteSave, which writes
// the empty saved game. The application installs the sound engine's effect
// player and the screen manager's cross-fade; tests and tools install their own.
struct GameHooks {
    void (*playSound)(int32_t slot, int32_t flags);  // the Sound option applies there
    void (*crossFade)();                             // the cross-fade without a screen switch
    void (*deleteSave)();                            // removes any saved game
};

extern GameHooks gameHooks;
// The hooks as they are at program start.
GameHooks defaultGameHooks();

}  // namespace br
