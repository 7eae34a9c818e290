// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the board: see board_rules.h.
#include "game/board_rules.h"

#include "base/catalog.h"
#include "base/clock.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "game/coach.h"
#include "game/game_state.h"
#include "game/move_log.h"
#include "game/pop_particles.h"
#include "game/saved_game.h"

namespace br {

// Carries out moves on the board in the global game record. pickBall sets the selection, and
// actOnCell finds a path with findPath, moves the colour and calls checkLines. If no line came
// off, spawnBalls places balls from the queue, checking for lines after each one, and a full board
// leads to endGame. movePath holds the latest path found, and its valid length is just findPath's
// return value. setUpNewGame needs game.difficulty set beforehand.
PathStep movePath[MOVE_PATH_CAPACITY];

namespace {

// The path search works on the board with a frame of blocked cells around
// it, so that a neighbour is always inside the grid. A grid column holds the
// board's rows and the frame's two cells.
constexpr int GRID_CELLS = (MAX_COLUMNS + 2) * (MAX_ROWS + 2);
constexpr int8_t MARK_FREE = 0, MARK_BLOCKED = 1, MARK_TARGET = 2, MARK_START = 3;
// A mark holds the start's mark plus the steps of the longest path.
static_assert(MARK_START + MAX_CELLS <= INT8_MAX, "a step count fits a mark");
static_assert(GRID_CELLS <= 255, "a grid index fits the search's queue");

int gridStride() { return boardRows() + 2; }
int gridIndex(int col, int row) { return (col + 1) * gridStride() + (row + 1); }

// The four directions of a run, in the order they are tested: right,
// down-right, down, down-left.
constexpr int RUN_DIRECTIONS[4][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};
constexpr int MAX_RUN_STEPS = MAX_COLUMNS + MAX_ROWS;

void dropSelection() {
    game.selectedCol = -1;
    game.selectedRow = -1;
}

// The random number is drawn even when the hook is silent, so muting the sound does not change
// later draws.
void playPickSound() { gameHooks.playSound(GAME_SOUND_FIRST_PICK + randomRange(0, 2), 0); }

}  // namespace

uint16_t findPath(int startCol, int startRow, int targetCol, int targetRow) {
    int8_t colours[MAX_CELLS];
    for (int i = 0; i < cellCount(); ++i) colours[i] = game.cells[i].colour;
    return findPathOn(colours, startCol, startRow, targetCol, targetRow);
}

uint16_t findPathOn(const int8_t* colours, int startCol, int startRow, int targetCol, int targetRow) {
    if (!onBoard(startCol, startRow) || !onBoard(targetCol, targetRow)) return 0;
    // Marks: 0 free, 1 blocked, 2 the target, 3 the start and then the step
    // count + 3 of each reached cell. A breadth-first queue marks the cells in
    // the same levels as sweeping the board once per level would, and the walk
    // back only looks at marks below the target's level, which are complete
    // when the target is first seen.
    int8_t mark[GRID_CELLS];
    for (int i = 0; i < GRID_CELLS; ++i) mark[i] = MARK_BLOCKED;
    const int stride = gridStride();
    // Neighbours in the order the search looks at them: row - 1, row + 1, col - 1, col + 1.
    const int neighbourSteps[4] = {-1, +1, -stride, +stride};
    for (int col = 0; col < boardColumns(); ++col)
        for (int row = 0; row < boardRows(); ++row)
            mark[gridIndex(col, row)] = colours[cellIndex(col, row)] >= 0 ? MARK_BLOCKED : MARK_FREE;
    const int start = gridIndex(startCol, startRow);
    const int target = gridIndex(targetCol, targetRow);
    mark[start] = MARK_START;
    mark[target] = MARK_TARGET;

    uint8_t queue[MAX_CELLS];
    int head = 0, tail = 0;
    if (mark[start] == MARK_START) queue[tail++] = uint8_t(start);
    int level = 0;
    while (head < tail && level == 0) {
        const int cell = queue[head++];
        const int8_t next = int8_t(mark[cell] + 1);
        for (int step : neighbourSteps) {
            const int n = cell + step;
            if (mark[n] == MARK_TARGET) {
                level = mark[cell];
                break;
            }
            if (mark[n] == MARK_FREE) {
                mark[n] = next;
                queue[tail++] = uint8_t(n);
            }
        }
    }
    if (level == 0) return 0;

    const int length = level - 2;
    movePath[length - 1] = PathStep{targetCol, targetRow};
    int current = target;
    for (int entry = length - 2; entry >= 0; --entry) {
        int best = -1;
        int8_t bestMark = INT8_MAX;
        for (int step : neighbourSteps) {
            const int n = current + step;
            if (mark[n] >= MARK_START && mark[n] < bestMark) {
                best = n;
                bestMark = mark[n];
            }
        }
        if (best < 0 || best == start) break;
        movePath[entry] = PathStep{best / stride - 1, best % stride - 1};
        current = best;
    }
    return uint16_t(length);
}

bool isPickable(int col, int row) {
    if (!onBoard(col, row) || cellAt(col, row).colour < 0) return false;
    return (row > 0 && cellAt(col, row - 1).colour < 0) || (row < boardRows() - 1 && cellAt(col, row + 1).colour < 0) ||
           (col > 0 && cellAt(col - 1, row).colour < 0) ||
           (col < boardColumns() - 1 && cellAt(col + 1, row).colour < 0);
}

// Spreads from ball to ball, 4 weaker at each step: 16 at the centre gives 12, 8 and 4 around it.
// The centre itself may be empty, but the neighbours must hold balls.
void startWobble(int col, int row, int amplitude) {
    if (!onBoard(col, row)) return;
    BoardCell& cell = cellAt(col, row);
    // Also ends the recursion, which would otherwise run back into the stronger cell it came from.
    if (cell.wobbleAmplitude >= amplitude) return;
    cell.wobbleAmplitude = int16_t(amplitude);
    cell.jitterX = 0;
    cell.jitterY = 0;
    if (amplitude <= 4) return;
    const int around[4][2] = {{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}};
    for (const auto& n : around)
        if (onBoard(n[0], n[1]) && cellAt(n[0], n[1]).colour >= 0) startWobble(n[0], n[1], amplitude - 4);
}

// On a refusal the current selection is kept; autoplay compares the selection with its plan to
// notice this.
void pickBall(int col, int row) {
    if (!isPickable(col, row)) {
        startWobble(col, row, 12);
        return;
    }
    game.ballPicked = true;
    playPickSound();
    game.selectedCol = int8_t(col);
    game.selectedRow = int8_t(row);
}

void actOnCell(int col, int row) {
    if (!onBoard(col, row) || !hasSelection()) return;
    const int fromCol = game.selectedCol, fromRow = game.selectedRow;
    if (col == fromCol && row == fromRow) return;
    BoardCell& target = cellAt(col, row);
    if (target.colour >= 0) {
        if (isPickable(col, row)) {
            playPickSound();
            game.selectedCol = int8_t(col);
            game.selectedRow = int8_t(row);
        } else {
            dropSelection();
        }
        return;
    }
    if (findPath(fromCol, fromRow, col, row) == 0) {
        dropSelection();
        return;
    }
    takeSnapshot();
    logMove(seenPosition(), CoachMove{int8_t(fromCol), int8_t(fromRow), int8_t(col), int8_t(row)});
    BoardCell& from = cellAt(fromCol, fromRow);
    const int8_t moving = from.colour;  // only the colour travels; alpha and wobble stay
    from.colour = target.colour;
    target.colour = moving;
    dropSelection();
    startWobble(col, row, 16);
    // A move that removes nothing brings new balls; so does one that leaves
    // the board empty, since no ball would be left to move.
    if (checkLines() && countEmptyCells() < cellCount()) {
        keepLandingCellsFree();
    } else {
        gameHooks.playSound(GAME_SOUND_WOBBLE_1 + randomRange(0, 3), 0);
        spawnBalls(game.ballsPerTurn);
        chooseLandingCells();
    }
}

bool checkLines() {
    // Every test reads this copy; removals act on the live board. So a run of
    // six also scores as a run of five from its second ball.
    int8_t snapshot[MAX_COLUMNS][MAX_ROWS];  // [col][row]
    for (int col = 0; col < boardColumns(); ++col)
        for (int row = 0; row < boardRows(); ++row) snapshot[col][row] = cellAt(col, row).colour;

    const int runLength = rules().runLength;
    bool removed = false;
    for (int row = 0; row < boardRows(); ++row) {
        for (int col = 0; col < boardColumns(); ++col) {
            if (snapshot[col][row] < 0) continue;
            for (const auto& d : RUN_DIRECTIONS) {
                int8_t runColour = snapshot[col][row];
                int count = 0;
                for (int n = 0; n < MAX_RUN_STEPS; ++n) {
                    const int c = col + n * d[0], r = row + n * d[1];
                    if (!onBoard(c, r)) break;
                    const int8_t v = snapshot[c][r];
                    if (runColour == COLOUR_JOKER && isOrdinaryColour(v)) runColour = v;
                    if (v != runColour && v != COLOUR_JOKER) break;
                    ++count;
                }
                if (count < runLength) continue;
                addLineProgress(uint16_t(count));
                gameHooks.playSound(GAME_SOUND_POPS, 0);
                game.pendingPoints += count * count + game.level;
                game.lines += 1;
                for (int n = 0; n < count; ++n) popBall(col + n * d[0], row + n * d[1], POP_UP);
                game.lineMade = true;
                removed = true;
            }
        }
    }
    return removed;
}

int32_t levelLength(int32_t level, int32_t difficulty) {
    const RuleSet& r = rules();
    return r.levelLinesBase + r.levelLinesPerLevel * level + r.levelLinesPerDifficulty * difficulty;
}

void addLineProgress(uint16_t count) {
    game.levelProgress = uint16_t(game.levelProgress + count);
    if (game.levelProgress >= levelLength(game.level, game.difficulty)) {
        game.levelProgress = 0;
        if (game.level < MAX_LEVEL) {
            game.level += 1;
            gameHooks.playSound(GAME_SOUND_LEVEL_UP, 0);
            gameHooks.crossFade();
        }
    }
    const LevelRules& level = rules().levels[clampValue(game.level, 1, MAX_LEVEL) - 1];
    game.ballsPerTurn = level.ballsPerTurn;
    game.coloursInPlay = level.colours;
}

int8_t randomBallColour() {
    const int8_t colour = int8_t(randomBelow(game.coloursInPlay));
    const RuleSet& r = rules();
    if (randomRange(
            0, r.jokerOddsPerDifficulty * game.difficulty + r.jokerOddsBase + r.jokerOddsPerLevel * game.level) == 1)
        return COLOUR_JOKER;
    return colour;
}

void refillQueue() {
    float position = 0.0f;
    for (NextBall& ball : game.nextBalls) {
        ball.colour = randomBallColour();
        // Gaps add up along the queue: draws of 20 and 35 put the first two balls at 20 and 55.
        position += float(randomRange(20, 40));
        ball.trayPos = position;
    }
}

int8_t takeNextBall() {
    NextBall* queue = game.nextBalls;
    const int8_t first = queue[0].colour;
    // Whole entries move up, position and speed included, so the balls in the tray roll on without
    // a jump.
    for (int i = 0; i + 1 < QUEUE_LENGTH; ++i) queue[i] = queue[i + 1];
    NextBall& last = queue[QUEUE_LENGTH - 1];
    last.colour = randomBallColour();
    // Position 92 is drawn at x 108, still behind the panel, whose edge is at 115; the positive
    // speed then brings the ball into view.
    last.trayPos = 92.0f;
    last.trayVelocity = float(randomRange(2, 3));
    return first;
}

void spawnBalls(int count) {
    for (int placed = 0; placed < count;) {
        // Never reached in play (the game ends when the last cell fills), but a
        // full board must not make this loop forever.
        if (countEmptyCells() < 1) return;
        // A ball whose landing cell was chosen and is still free lands there.
        const int8_t landing = placed < MAX_BALLS_PER_TURN ? game.landing[placed] : -1;
        int col, row;
        if (landing >= 0 && game.cells[landing].colour < 0) {
            col = landing / boardRows();
            row = landing % boardRows();
        } else {
            col = randomBelow(boardColumns());
            row = randomBelow(boardRows());
        }
        BoardCell& cell = cellAt(col, row);
        if (cell.colour >= 0) continue;
        cell.colour = takeNextBall();
        cell.alpha = 0;
        ++placed;
        checkLines();
        if (countEmptyCells() < 1) {
            if (game.humanPlaying) gameHooks.deleteSave();  // the example never touches the player's save
            endGame(N_("Game Over"), GAME_END_OVER);
            return;
        }
    }
}

int countEmptyCells() {
    int empty = 0;
    for (int i = 0; i < cellCount(); ++i) empty += game.cells[i].colour < 0;
    return empty;
}

namespace {

bool isLandingCell(int cell, int except) {
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i)
        if (i != except && game.landing[i] == cell) return true;
    return false;
}

// A free cell, drawn at random, that no other coming ball lands on; -1 when there is none.
int8_t drawLandingCell(int entry) {
    int candidates = 0;
    for (int i = 0; i < cellCount(); ++i) candidates += game.cells[i].colour < 0 && !isLandingCell(i, entry);
    if (candidates == 0) return -1;
    int pick = randomBelow(candidates);
    for (int i = 0; i < cellCount(); ++i)
        if (game.cells[i].colour < 0 && !isLandingCell(i, entry) && pick-- == 0) return int8_t(i);
    return -1;
}

}  // namespace

void chooseLandingCells() {
    for (int8_t& cell : game.landing) cell = -1;
    if (!rules().landingShown || game.gameEnded) return;
    const int count = game.ballsPerTurn < MAX_BALLS_PER_TURN ? game.ballsPerTurn : MAX_BALLS_PER_TURN;
    for (int i = 0; i < count; ++i) game.landing[i] = drawLandingCell(i);
}

void keepLandingCellsFree() {
    if (!rules().landingShown) return;
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        const int8_t cell = game.landing[i];
        if (cell >= 0 && game.cells[cell].colour >= 0) game.landing[i] = drawLandingCell(i);
    }
}

void endGame(const char* message, GameEndKind kind) {
    strCopy(game.endMessage, sizeof game.endMessage, message);
    game.score += game.pendingPoints;
    // Zeroed once added, so that score plus pendingPoints stays right for a reader after the end.
    game.pendingPoints = 0;
    game.gameEnded = true;
    game.endKind = kind;
    game.endTime = millisecondsSinceStart();
}

void setUpNewGame() {
    for (BoardCell& cell : game.cells) {
        cell.colour = COLOUR_EMPTY;
        cell.alpha = 100;
    }
    dropSelection();
    game.score = 0;
    game.playTicks = 0;
    game.lines = 0;
    game.pendingPoints = 0;
    game.hintsUsed = 0;
    clearMoveLog();
    game.levelProgress = 0;
    game.level = int16_t(game.difficulty);
    addLineProgress(0);
    refillQueue();
    for (int8_t& cell : game.landing) cell = -1;
    spawnBalls(rules().startingBalls[clampValue(game.difficulty, 1, DIFFICULTIES) - 1]);
    chooseLandingCells();
}

namespace {
const ResetHook moduleReset([] {
    for (PathStep& step : movePath) step = PathStep{};
});
}  // namespace

}  // namespace br
