// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The example player's decisions and the hand's motion: see example_player.h.
#include "game/example_player.h"

#include "content/sprite_slots.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "gfx/draw_flags.h"
#include "gfx/graphics.h"
#include "gfx/sprite_draw.h"

namespace br {

namespace {

// A walk is the evaluation's look from one start cell in one of eight
// directions over at most the rule set's run length and three more cells
// (eight on the Classic board). Walk w starts at cell w / 8 (cells numbered
// col * rows + row, as on the board) in direction w % 8.
constexpr int DIRECTIONS = 8;
constexpr int MAX_WALK_STEPS = 10;
constexpr int WALK_COUNT = MAX_CELLS * DIRECTIONS;
constexpr int WALKS_THROUGH_CELL = DIRECTIONS * MAX_WALK_STEPS;
constexpr int DIRECTION_STEPS[DIRECTIONS][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
static_assert(MAX_CELLS <= UINT8_MAX && WALK_COUNT <= UINT16_MAX, "the walk tables' types hold every cell and walk");

struct WalkTables {
    int walkCount;
    uint8_t cells[WALK_COUNT][MAX_WALK_STEPS];  // the cells each walk visits, in order
    uint8_t length[WALK_COUNT];
    uint16_t through[MAX_CELLS][WALKS_THROUGH_CELL];  // the walks that visit a cell
    uint8_t throughCount[MAX_CELLS];
};

// The walks of each rule set's board, made on first use.
WalkTables walkTables[RULE_SET_COUNT];
bool walkTablesMade[RULE_SET_COUNT];

void makeWalks(const RuleSet& r, WalkTables& t) {
    t = WalkTables{};
    const int steps = r.runLength + 3 < MAX_WALK_STEPS ? r.runLength + 3 : MAX_WALK_STEPS;
    const int cellsInUse = r.columns * r.rows;
    t.walkCount = cellsInUse * DIRECTIONS;
    for (int start = 0; start < cellsInUse; ++start)
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int w = start * DIRECTIONS + d;
            int col = start / r.rows, row = start % r.rows;
            for (int n = 0; n < steps && col >= 0 && col < r.columns && row >= 0 && row < r.rows; ++n) {
                const int cell = col * r.rows + row;
                t.cells[w][t.length[w]++] = uint8_t(cell);
                t.through[cell][t.throughCount[cell]++] = uint16_t(w);
                col += DIRECTION_STEPS[d][0];
                row += DIRECTION_STEPS[d][1];
            }
        }
}

const WalkTables& currentWalks() {
    if (!walkTablesMade[game.ruleSet]) {
        makeWalks(rules(), walkTables[game.ruleSet]);
        walkTablesMade[game.ruleSet] = true;
    }
    return walkTables[game.ruleSet];
}

// m: the run of one colour (jokers count) from the start; room: the cells of
// the run's colour, jokers or empty before another colour blocks; B: the
// colour the open stretch agrees on, or -1.
int32_t walkScore(const WalkTables& walks, const int8_t* board, int w) {
    int8_t c = board[walks.cells[w][0]];
    if (c < 0) return 0;  // an empty start never adds anything
    int8_t agreed = -1;
    bool same = true, open = true;
    int32_t m = 0, room = 0;
    for (int n = 0; n < walks.length[w]; ++n) {
        const int8_t v = board[walks.cells[w][n]];
        if (c == COLOUR_JOKER && isOrdinaryColour(v)) c = v;
        const bool matches = v == c || v == COLOUR_JOKER;
        if (c >= 0 && same) {
            if (matches)
                ++m;
            else
                same = false;
        }
        if (open) {
            if (matches) {
                if (agreed == -1)
                    agreed = c;
                else if (agreed != c)
                    agreed = -1;
            }
            if (matches || v == COLOUR_EMPTY)
                ++room;
            else
                open = false;
        }
    }
    // With runs of five: 10 for two in a row, 30 more for three, 70 more for
    // four; a run that would be removed counts its cube. A step below two
    // balls (shorter runs) is left out.
    const int32_t run = rules().runLength;
    int32_t sum = 0;
    if (m >= run - 3 && run - 3 >= 2) sum += 10;
    if (m >= run - 2 && run - 2 >= 2) sum += 30;
    if (m >= run - 1 && run - 1 >= 2) sum += 70;
    if (m >= run) sum += m * m * m + 150;
    if (agreed >= 0 && room >= run) sum += room / 2;
    return sum;
}

// The board's value is a signed 16-bit sum; wrapping is the same whether it
// happens at each addition or once at the end.
int32_t boardScore(const int8_t* board) {
    const WalkTables& walks = currentWalks();
    int32_t sum = 0;
    for (int w = 0; w < walks.walkCount; ++w) sum += walkScore(walks, board, w);
    return sum;
}

void copyColours(int8_t* board) {
    for (int i = 0; i < cellCount(); ++i) board[i] = game.cells[i].colour;
}

// Marks the empty cells a ball at cell `from` can travel to: exactly the
// targets for which the path search finds a path.
void markReachable(const int8_t* board, int from, bool* reachable) {
    for (int i = 0; i < cellCount(); ++i) reachable[i] = false;
    uint8_t queue[MAX_CELLS];
    int head = 0, tail = 0;
    queue[tail++] = uint8_t(from);
    while (head < tail) {
        const int cell = queue[head++];
        const int col = cell / boardRows(), row = cell % boardRows();
        const int around[4][2] = {{col, row - 1}, {col, row + 1}, {col - 1, row}, {col + 1, row}};
        for (const auto& n : around) {
            if (!onBoard(n[0], n[1])) continue;
            const int next = cellIndex(n[0], n[1]);
            if (board[next] >= 0 || reachable[next]) continue;
            reachable[next] = true;
            queue[tail++] = uint8_t(next);
        }
    }
}

int8_t scratchBoard[MAX_CELLS];

}  // namespace

void prepareExampleGame(uint8_t returnScreen) {
    game.humanPlaying = 0;
    game.exampleReturn = returnScreen;
    game.exampleMoves = 0;
    game.exampleDelay = EXAMPLE_START_DELAY;
}

void planExampleAction() {
    if (!hasSelection()) {
        chooseBestMove();
        game.pendingAction = ACTION_PICK;
        game.actionCol = game.examplePlan.fromCol;
        game.actionRow = game.examplePlan.fromRow;
    } else {
        game.pendingAction = ACTION_MOVE;
        game.actionCol = game.examplePlan.toCol;
        game.actionRow = game.examplePlan.toRow;
    }
}

// The value a move is compared by. Classic's player has always compared its
// board values as signed 16-bit numbers, wrapping past 32767, and gives up
// when no move is worth more than 0; it keeps doing so. On the other boards,
// with more walks or runs counted from two balls, the sums reach past that
// range, so they are compared whole; and on a small board nearly full, every
// move may be worth 0 there, so each legal move counts one more, and the
// player plays on while a ball can move.
int32_t comparedValue(int32_t total) { return game.ruleSet == RULES_CLASSIC ? int16_t(total) : total + 1; }

int32_t evaluateMove(int fromCol, int fromRow, int toCol, int toRow) {
    if (findPath(fromCol, fromRow, toCol, toRow) == 0) return 0;
    copyColours(scratchBoard);
    const int from = cellIndex(fromCol, fromRow), to = cellIndex(toCol, toRow);
    const int8_t moving = scratchBoard[from];
    scratchBoard[from] = scratchBoard[to];
    scratchBoard[to] = moving;
    return comparedValue(boardScore(scratchBoard));
}

int32_t chooseBestMove() {
    if (game.gameEnded) return 0;
    // The same values as evaluateMove on every pair, found faster: a move
    // changes two cells, so only the walks through them are scored again.
    // The walks through the from-cell are scored once per ball with that cell
    // emptied; then, per target, the walks through the target with the ball
    // put there. Reachability comes from one flood per ball instead of one
    // path search per pair.
    const WalkTables& walks = currentWalks();
    int8_t board[MAX_CELLS];
    copyColours(board);
    static int32_t baseValue[WALK_COUNT];
    static int32_t emptiedValue[WALK_COUNT];  // with the from-cell emptied
    int32_t baseTotal = 0;
    for (int w = 0; w < walks.walkCount; ++w) {
        baseValue[w] = walkScore(walks, board, w);
        emptiedValue[w] = baseValue[w];
        baseTotal += baseValue[w];
    }

    int32_t best = 0;
    bool reachable[MAX_CELLS];
    const int rows = boardRows();
    for (int from = 0; from < cellCount(); ++from) {
        const int8_t colour = board[from];
        if (colour < 0) continue;
        markReachable(board, from, reachable);
        board[from] = COLOUR_EMPTY;  // every target is empty: the exchange leaves it so
        int32_t fromChange = 0;
        const uint16_t* fromWalks = walks.through[from];
        for (int i = 0; i < walks.throughCount[from]; ++i) {
            const int w = fromWalks[i];
            emptiedValue[w] = walkScore(walks, board, w);
            fromChange += emptiedValue[w] - baseValue[w];
        }
        for (int to = 0; to < cellCount(); ++to) {
            if (!reachable[to]) continue;
            board[to] = colour;
            int32_t total = baseTotal + fromChange;
            const uint16_t* toWalks = walks.through[to];
            for (int i = 0; i < walks.throughCount[to]; ++i) {
                const int w = toWalks[i];
                total += walkScore(walks, board, w) - emptiedValue[w];
            }
            board[to] = COLOUR_EMPTY;
            const int32_t value = comparedValue(total);
            if (value > best) {
                best = value;
                game.examplePlan =
                    ExamplePlan{int16_t(from / rows), int16_t(from % rows), int16_t(to / rows), int16_t(to % rows)};
            }
        }
        for (int i = 0; i < walks.throughCount[from]; ++i) {
            const int w = fromWalks[i];
            emptiedValue[w] = baseValue[w];
        }
        board[from] = colour;
    }
    return best;
}

bool moveExampleCursor(int32_t targetX, int32_t targetY) {
    int arrived = 0;
    auto glide = [&arrived](int16_t& position, int32_t target) {
        if (position - target < 8 && target - position < 8) {
            ++arrived;
            return;
        }
        game.arrivePause = 4;
        // A sixth of the distance, at least 7 pixels.
        const float d = float(position - target) / 6.0f;
        const int32_t step = int32_t(d);
        if (d > 0)
            position = int16_t(position - (step > 7 ? step : 7));
        else if (d < 0)
            position = int16_t(position - (step < -7 ? step : -7));
    };
    glide(game.cursorX, targetX);
    glide(game.cursorY, targetY);
    if (arrived < 2) return false;
    if (game.arrivePause < 1) return true;
    game.arrivePause -= 1;
    return false;
}

void drawExampleHand() {
    if (!hasSelection()) {
        drawSprite(SPRITE_HAND, game.cursorX + 5, game.cursorY + 8, DRAW_TINT, colourBlack(), 75);
        drawSprite(SPRITE_HAND, game.cursorX - 5, game.cursorY - 8, 0, colourWhite(), -1);
    } else {
        drawSprite(SPRITE_HAND, game.cursorX, game.cursorY, 0, colourWhite(), -1);
    }
}

}  // namespace br
