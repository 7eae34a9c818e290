// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coach's first, plain form: one move deep, with a count of the runs each
// move builds. It answers the interface the screens need while the search
// that looks ahead is being made.
#include "game/coach.h"

#include "game/game_state.h"

namespace br {

const int32_t COACH_WORK_PER_FRAME = 1 << 30;

namespace {

struct Search {
    SeenPosition position;
    bool running;
    CoachAdvice answer;
};
Search search{};

int rowsOf(const SeenPosition& p) { return RULE_SETS[p.ruleSet].rows; }
int columnsOf(const SeenPosition& p) { return RULE_SETS[p.ruleSet].columns; }

// Cells reachable from (col, row) over empty cells.
void reach(const SeenPosition& p, int col, int row, bool* seen) {
    const int rows = rowsOf(p), columns = columnsOf(p);
    int queue[MAX_CELLS];
    int head = 0, tail = 0;
    queue[tail++] = col * rows + row;
    while (head < tail) {
        const int c = queue[head++];
        const int cc = c / rows, cr = c % rows;
        const int around[4][2] = {{cc - 1, cr}, {cc + 1, cr}, {cc, cr - 1}, {cc, cr + 1}};
        for (const auto& n : around) {
            if (n[0] < 0 || n[0] >= columns || n[1] < 0 || n[1] >= rows) continue;
            const int i = n[0] * rows + n[1];
            if (seen[i] || p.cells[i] >= 0) continue;
            seen[i] = true;
            queue[tail++] = i;
        }
    }
}

float boardValue(const SeenPosition& p) {
    const int rows = rowsOf(p), columns = columnsOf(p), run = RULE_SETS[p.ruleSet].runLength;
    constexpr int DIRECTIONS[4][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};
    float value = 0;
    for (int col = 0; col < columns; ++col)
        for (int row = 0; row < rows; ++row)
            for (const auto& d : DIRECTIONS) {
                int colour = -1, balls = 0;
                bool open = true;
                for (int n = 0; n < run && open; ++n) {
                    const int c = col + n * d[0], r = row + n * d[1];
                    if (c < 0 || c >= columns || r >= rows) {
                        open = false;
                        break;
                    }
                    const int v = p.cells[c * rows + r];
                    if (v < 0) continue;
                    ++balls;
                    if (v == COLOUR_JOKER) continue;
                    if (colour < 0)
                        colour = v;
                    else if (colour != v)
                        open = false;
                }
                if (open) value += float(balls * balls * balls);
            }
    return value;
}

}  // namespace

SeenPosition seenPosition() {
    SeenPosition p{};
    p.ruleSet = game.ruleSet;
    p.difficulty = int8_t(game.difficulty);
    p.level = int8_t(game.level);
    const int shown = game.ballsPerTurn < MAX_BALLS_PER_TURN ? game.ballsPerTurn : MAX_BALLS_PER_TURN;
    p.comingCount = int8_t(shown);
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        p.coming[i] = i < shown ? game.nextBalls[i].colour : COLOUR_EMPTY;
        p.landing[i] = game.landing[i];
    }
    for (int i = 0; i < MAX_CELLS; ++i) p.cells[i] = i < cellCount() ? game.cells[i].colour : COLOUR_EMPTY;
    return p;
}

float quickMoveValue(const SeenPosition& position, CoachMove move) {
    SeenPosition after = position;
    const int rows = rowsOf(position);
    after.cells[move.toCol * rows + move.toRow] = after.cells[move.fromCol * rows + move.fromRow];
    after.cells[move.fromCol * rows + move.fromRow] = COLOUR_EMPTY;
    return boardValue(after);
}

CoachAdvice quickAdvice(const SeenPosition& p) {
    CoachAdvice best{false, {}};
    float bestValue = 0;
    const int rows = rowsOf(p), columns = columnsOf(p);
    for (int from = 0; from < columns * rows; ++from) {
        if (p.cells[from] < 0) continue;
        bool seen[MAX_CELLS] = {};
        reach(p, from / rows, from % rows, seen);
        for (int to = 0; to < columns * rows; ++to) {
            if (!seen[to] || to == from) continue;
            const CoachMove m{int8_t(from / rows), int8_t(from % rows), int8_t(to / rows), int8_t(to % rows)};
            const float v = quickMoveValue(p, m);
            if (!best.found || v > bestValue) {
                best = CoachAdvice{true, m};
                bestValue = v;
            }
        }
    }
    return best;
}

float expectedPoints(const SeenPosition&, CoachMove, int, int) { return 0; }

void startCoachSearch(const SeenPosition& position) {
    search.position = position;
    search.running = true;
}

bool thinkCoachSearch(int32_t) {
    if (!search.running) return true;
    search.answer = quickAdvice(search.position);
    search.running = false;
    return true;
}

bool coachSearchRunning() { return search.running; }

CoachAdvice coachAdvice() { return search.answer; }

CoachAdvice adviseMove(const SeenPosition& position) { return quickAdvice(position); }

}  // namespace br
