// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coach: see coach.h.
//
// It plays on a compact copy of the board (one colour code a cell) with its
// own rules: the move, the runs removed exactly as the game removes them (a
// run of six also scoring as a run of five from its second ball), the new
// balls placed on the landing cells where shown and free, on free cells drawn
// by its own generator elsewhere. Nothing here touches the game record but
// seenPosition, which only reads it.
//
// The search: every legal move is valued one move deep (the quick judgement);
// the best 16 are then looked at through the new balls they bring, 20 drawn
// placings each (one when the landing cells decide them or the move removes a
// run), and for each placing the best answer move valued again. A move's value
// is the mean over its placings of the best answer's value. A unit of work is
// one sweep over all the moves of one board. What each part gained, and what
// was tried and dropped, is in docs/performance.md ("The coach").
#include "game/coach.h"

#include <cstring>

#include "base/run_reset.h"
#include "game/game_state.h"

namespace br {

const int32_t COACH_WORK_PER_FRAME = 64;

namespace {

constexpr int MAX_RUN = MAX_COLUMNS > MAX_ROWS ? MAX_COLUMNS : MAX_ROWS;
constexpr int MAX_WINDOWS = MAX_CELLS * 4;
constexpr int MAX_WINDOWS_THROUGH = 4 * MAX_RUN;
constexpr int RUN_DIRECTIONS[4][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};

// The candidates looked at through their new balls, and the placings drawn for each.
constexpr int CANDIDATES = 16;
constexpr int PLACINGS = 20;

// ---- The board's geometry -------------------------------------------------

// A window is a stretch of runLength cells in a row, a column or a diagonal:
// where a run could be made.
struct Geometry {
    int columns, rows, cells, runLength;
    int windowCount;
    uint8_t window[MAX_WINDOWS][MAX_RUN];
    uint16_t through[MAX_CELLS][MAX_WINDOWS_THROUGH];
    uint8_t throughCount[MAX_CELLS];
    uint8_t neighbours[MAX_CELLS][4];
    uint8_t neighbourCount[MAX_CELLS];
};

Geometry geometries[RULE_SET_COUNT];
bool geometryMade[RULE_SET_COUNT];

void makeGeometry(const RuleSet& r, Geometry& g) {
    g.columns = r.columns;
    g.rows = r.rows;
    g.cells = r.columns * r.rows;
    g.runLength = r.runLength;
    g.windowCount = 0;
    for (int i = 0; i < MAX_CELLS; ++i) g.throughCount[i] = 0, g.neighbourCount[i] = 0;
    for (int col = 0; col < g.columns; ++col)
        for (int row = 0; row < g.rows; ++row) {
            const int cell = col * g.rows + row;
            const int around[4][2] = {{col, row - 1}, {col, row + 1}, {col - 1, row}, {col + 1, row}};
            for (const auto& n : around)
                if (n[0] >= 0 && n[0] < g.columns && n[1] >= 0 && n[1] < g.rows)
                    g.neighbours[cell][g.neighbourCount[cell]++] = uint8_t(n[0] * g.rows + n[1]);
            for (const auto& d : RUN_DIRECTIONS) {
                const int endCol = col + d[0] * (g.runLength - 1), endRow = row + d[1] * (g.runLength - 1);
                if (endCol < 0 || endCol >= g.columns || endRow >= g.rows) continue;
                const int w = g.windowCount++;
                for (int n = 0; n < g.runLength; ++n) {
                    const int c = (col + n * d[0]) * g.rows + row + n * d[1];
                    g.window[w][n] = uint8_t(c);
                    g.through[c][g.throughCount[c]++] = uint16_t(w);
                }
            }
        }
}

const Geometry& geometryOf(int ruleSet) {
    if (!geometryMade[ruleSet]) {
        makeGeometry(RULE_SETS[ruleSet], geometries[ruleSet]);
        geometryMade[ruleSet] = true;
    }
    return geometries[ruleSet];
}

// ---- The coach's own generator ----------------------------------------------

struct CoachRandom {
    uint64_t state;
    uint64_t next() {
        // splitmix64
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int((next() >> 33) % uint64_t(n)); }
};

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0x100000001B3ull;
}

uint64_t positionHash(const SeenPosition& p) {
    const Geometry& g = geometryOf(p.ruleSet);
    uint64_t h = 0xCBF29CE484222325ull;
    h = mix(h, p.ruleSet);
    h = mix(h, uint64_t(uint8_t(p.difficulty)));
    h = mix(h, uint64_t(uint8_t(p.level)));
    h = mix(h, uint64_t(uint8_t(p.comingCount)));
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        h = mix(h, uint64_t(uint8_t(i < p.comingCount ? p.coming[i] : -1)));
        h = mix(h, uint64_t(uint8_t(i < p.comingCount ? p.landing[i] : -1)));
    }
    for (int i = 0; i < g.cells; ++i) h = mix(h, uint64_t(uint8_t(p.cells[i])));
    return h;
}

uint64_t moveHash(uint64_t h, CoachMove m) {
    return mix(h, uint64_t(uint8_t(m.fromCol)) | uint64_t(uint8_t(m.fromRow)) << 8 | uint64_t(uint8_t(m.toCol)) << 16 |
                      uint64_t(uint8_t(m.toRow)) << 24);
}

// ---- The rules on the coach's board -----------------------------------------

struct Rules {
    const Geometry* g;
    int level;
    int colours;       // of the unknown balls
    int ballsPerTurn;  // after the balls shown
    int jokerDraw;     // a ball is a joker when a draw from 0 ... jokerDraw is 1
    bool landingShown;
};

Rules rulesOf(const SeenPosition& p) {
    const RuleSet& r = RULE_SETS[p.ruleSet];
    const int level = p.level < 1 ? 1 : p.level > LEVELS ? LEVELS : p.level;
    Rules rules;
    rules.g = &geometryOf(p.ruleSet);
    rules.level = level;
    rules.colours = r.levels[level - 1].colours;
    rules.ballsPerTurn = r.levels[level - 1].ballsPerTurn;
    rules.jokerDraw = r.jokerOddsPerDifficulty * p.difficulty + r.jokerOddsBase + r.jokerOddsPerLevel * level;
    rules.landingShown = r.landingShown;
    return rules;
}

struct Board {
    int8_t c[MAX_CELLS];
    int empty;
};

Board boardOf(const SeenPosition& p, const Geometry& g) {
    Board b;
    b.empty = 0;
    for (int i = 0; i < MAX_CELLS; ++i) b.c[i] = i < g.cells ? p.cells[i] : COLOUR_EMPTY;
    for (int i = 0; i < g.cells; ++i) b.empty += b.c[i] < 0;
    return b;
}

// True when a run of runLength or more passes through the cell.
bool runThrough(const Geometry& g, const int8_t* c, int cell) {
    const int8_t colour = c[cell];
    if (colour < 0) return false;
    const int col = cell / g.rows, row = cell % g.rows;
    for (const auto& d : RUN_DIRECTIONS) {
        // The cells of this line within runLength - 1 of the cell, in order.
        int line[2 * MAX_RUN];
        int count = 0, at = 0;
        for (int n = -(g.runLength - 1); n < g.runLength; ++n) {
            const int cc = col + n * d[0], rr = row + n * d[1];
            if (cc < 0 || cc >= g.columns || rr < 0 || rr >= g.rows) continue;
            if (n == 0) at = count;
            line[count++] = cc * g.rows + rr;
        }
        if (colour != COLOUR_JOKER) {
            int length = 1;
            for (int i = at - 1; i >= 0 && (c[line[i]] == colour || c[line[i]] == COLOUR_JOKER); --i) ++length;
            for (int i = at + 1; i < count && (c[line[i]] == colour || c[line[i]] == COLOUR_JOKER); ++i) ++length;
            if (length >= g.runLength) return true;
            continue;
        }
        for (int s = 0; s + g.runLength <= count; ++s) {
            if (s > at || s + g.runLength <= at) continue;
            int8_t agreed = COLOUR_JOKER;
            bool ok = true;
            for (int i = s; i < s + g.runLength && ok; ++i) {
                const int8_t v = c[line[i]];
                if (v < 0)
                    ok = false;
                else if (v != COLOUR_JOKER) {
                    if (agreed == COLOUR_JOKER)
                        agreed = v;
                    else if (agreed != v)
                        ok = false;
                }
            }
            if (ok) return true;
        }
    }
    return false;
}

// Removes every run as the game does (each start cell and direction tested on
// a copy, removals on the board); the points made.
int removeRuns(const Geometry& g, Board& b, int level) {
    int8_t snap[MAX_CELLS];
    std::memcpy(snap, b.c, sizeof snap);
    int points = 0;
    for (int row = 0; row < g.rows; ++row)
        for (int col = 0; col < g.columns; ++col) {
            if (snap[col * g.rows + row] < 0) continue;
            for (const auto& d : RUN_DIRECTIONS) {
                int8_t runColour = snap[col * g.rows + row];
                int count = 0;
                for (;;) {
                    const int cc = col + count * d[0], rr = row + count * d[1];
                    if (cc < 0 || cc >= g.columns || rr < 0 || rr >= g.rows) break;
                    const int8_t v = snap[cc * g.rows + rr];
                    if (runColour == COLOUR_JOKER && isOrdinaryColour(v)) runColour = v;
                    if (v != runColour && v != COLOUR_JOKER) break;
                    ++count;
                }
                if (count < g.runLength) continue;
                points += count * count + level;
                for (int n = 0; n < count; ++n) {
                    int8_t& cell = b.c[(col + n * d[0]) * g.rows + row + n * d[1]];
                    if (cell >= 0) ++b.empty;
                    cell = COLOUR_EMPTY;
                }
            }
        }
    return points;
}

// The runs a ball just put on the cell makes, removed; their points.
int settle(const Rules& r, Board& b, int cell) {
    if (!runThrough(*r.g, b.c, cell)) return 0;
    return removeRuns(*r.g, b, r.level);
}

int8_t drawColour(const Rules& r, CoachRandom& random) {
    const int8_t colour = int8_t(random.below(r.colours));
    return random.below(r.jokerDraw + 1) == 1 ? COLOUR_JOKER : colour;
}

int randomFreeCell(const Geometry& g, const Board& b, CoachRandom& random) {
    int pick = random.below(b.empty);
    for (int i = 0; i < g.cells; ++i)
        if (b.c[i] < 0 && pick-- == 0) return i;
    return -1;
}

// The new balls after a move that removed nothing: the shown ones (on their
// landing cells while free) and drawn ones beyond. False when the board fills.
bool placeNewBalls(const Rules& r, Board& b, const int8_t* coming, const int8_t* landing, int comingCount,
                   CoachRandom& random, int& points) {
    const int count = coming ? comingCount : r.ballsPerTurn;
    for (int i = 0; i < count; ++i) {
        if (b.empty < 1) return false;
        int cell = landing && r.landingShown && landing[i] >= 0 && b.c[landing[i]] < 0 ? landing[i] : -1;
        if (cell < 0) cell = randomFreeCell(*r.g, b, random);
        b.c[cell] = coming ? coming[i] : drawColour(r, random);
        --b.empty;
        points += settle(r, b, cell);
        if (b.empty < 1) return false;
    }
    return true;
}

// ---- The judgement of a board -------------------------------------------------

// A window's worth by the balls it misses to be a run, while it can still
// become one (one colour and jokers, the rest empty); nothing once two
// colours meet. Open windows count too: room kept in lines, where runs can
// still be built, measured a good deal better than room alone.
constexpr float WINDOW_WORTH[MAX_RUN + 1] = {0, 120, 40, 16, 10, 10, 10, 10, 10, 10, 10, 10};
constexpr float EMPTY_WORTH = 60;      // each empty cell
constexpr float POINT_WORTH = 0.5f;    // each point scored
constexpr float LOST_WORTH = -1.0e6f;  // a board that filled

float windowWorth(const Geometry& g, const int8_t* c, int w) {
    int8_t agreed = COLOUR_JOKER;
    int balls = 0;
    for (int n = 0; n < g.runLength; ++n) {
        const int8_t v = c[g.window[w][n]];
        if (v < 0) continue;
        ++balls;
        if (v == COLOUR_JOKER) continue;
        if (agreed == COLOUR_JOKER)
            agreed = v;
        else if (agreed != v)
            return 0;
    }
    return WINDOW_WORTH[g.runLength - balls];
}

float emptyWorth(int empty) { return EMPTY_WORTH * float(empty); }

float boardWorth(const Geometry& g, const Board& b) {
    float sum = emptyWorth(b.empty);
    for (int w = 0; w < g.windowCount; ++w) sum += windowWorth(g, b.c, w);
    return sum;
}

// The empty cells a ball on `from` can reach.
int markReachable(const Geometry& g, const int8_t* c, int from, bool* reachable) {
    for (int i = 0; i < g.cells; ++i) reachable[i] = false;
    uint8_t queue[MAX_CELLS];
    int head = 0, tail = 0, count = 0;
    queue[tail++] = uint8_t(from);
    while (head < tail) {
        const int cell = queue[head++];
        for (int i = 0; i < g.neighbourCount[cell]; ++i) {
            const int n = g.neighbours[cell][i];
            if (c[n] >= 0 || reachable[n]) continue;
            reachable[n] = true;
            ++count;
            queue[tail++] = uint8_t(n);
        }
    }
    return count;
}

CoachMove moveOf(const Geometry& g, int from, int to) {
    return CoachMove{int8_t(from / g.rows), int8_t(from % g.rows), int8_t(to / g.rows), int8_t(to % g.rows)};
}

struct MoveResult {
    int points;
    bool newBalls;  // due: the move removed nothing, or left the board empty
};

// A move made on the coach's board: the runs it made removed.
MoveResult makeMove(const Rules& r, Board& b, int from, int to) {
    b.c[to] = b.c[from];
    b.c[from] = COLOUR_EMPTY;
    const int points = settle(r, b, to);
    return MoveResult{points, points == 0 || b.empty == r.g->cells};
}

// Every legal move of the board with its one-move value: the board's worth
// after it, the points it made, and the new balls' cost when it made none.
// Calls visit(from, to, value) for each; the number of moves.
template <typename Visit>
int sweepMoves(const Rules& r, const Board& start, Visit&& visit) {
    const Geometry& g = *r.g;
    Board b = start;
    static float baseWorth[MAX_WINDOWS], emptiedWorth[MAX_WINDOWS];
    float baseTotal = emptyWorth(b.empty);
    for (int w = 0; w < g.windowCount; ++w) {
        baseWorth[w] = windowWorth(g, b.c, w);
        emptiedWorth[w] = baseWorth[w];
        baseTotal += baseWorth[w];
    }
    const int after = b.empty > r.ballsPerTurn ? b.empty - r.ballsPerTurn : 0;
    const float spawnCost = emptyWorth(b.empty) - emptyWorth(after);
    bool reachable[MAX_CELLS];
    int moves = 0;
    for (int from = 0; from < g.cells; ++from) {
        const int8_t colour = b.c[from];
        if (colour < 0) continue;
        bool open = false;
        for (int i = 0; i < g.neighbourCount[from] && !open; ++i) open = b.c[g.neighbours[from][i]] < 0;
        if (!open) continue;
        markReachable(g, b.c, from, reachable);
        b.c[from] = COLOUR_EMPTY;
        float fromChange = 0;
        for (int i = 0; i < g.throughCount[from]; ++i) {
            const int w = g.through[from][i];
            emptiedWorth[w] = windowWorth(g, b.c, w);
            fromChange += emptiedWorth[w] - baseWorth[w];
        }
        for (int to = 0; to < g.cells; ++to) {
            if (!reachable[to]) continue;
            ++moves;
            b.c[to] = colour;
            float value;
            if (runThrough(g, b.c, to)) {
                Board after = b;
                const int points = removeRuns(g, after, r.level);
                value = boardWorth(g, after) + POINT_WORTH * float(points) - (after.empty == g.cells ? spawnCost : 0);
            } else {
                value = baseTotal + fromChange - spawnCost;
                for (int i = 0; i < g.throughCount[to]; ++i) {
                    const int w = g.through[to][i];
                    value += windowWorth(g, b.c, w) - emptiedWorth[w];
                }
            }
            b.c[to] = COLOUR_EMPTY;
            visit(from, to, value);
        }
        for (int i = 0; i < g.throughCount[from]; ++i) emptiedWorth[g.through[from][i]] = baseWorth[g.through[from][i]];
        b.c[from] = colour;
    }
    return moves;
}

struct Best {
    int from = -1, to = -1;
    float value = 0;
    void offer(int f, int t, float v) {
        if (from < 0 || v > value) from = f, to = t, value = v;
    }
};

Best bestMove(const Rules& r, const Board& b) {
    Best best;
    sweepMoves(r, b, [&best](int f, int t, float v) { best.offer(f, t, v); });
    return best;
}

// The value of a board on which the player is to move: its best move's. A
// board where no ball can move is full (an emptied one gets new balls first).
float replyValue(const Rules& r, const Board& b) {
    const Best best = bestMove(r, b);
    return best.from >= 0 ? best.value : LOST_WORTH;
}

// ---- The search -----------------------------------------------------------------

struct Candidate {
    int from, to;
    float quick;
    float sum;
    int placings;  // drawn for it: 1 when nothing about them is left to chance
};

struct Search {
    bool running;
    bool answered;
    SeenPosition position;
    Rules rules;
    Board board;
    uint64_t hash;
    int phase;  // 0: the quick sweep; 1: the candidates' placings
    Candidate candidates[CANDIDATES];
    int candidateCount;
    int candidate, placing;  // the next to look at
    CoachAdvice advice;
};

Search search;

// True when the new balls a move brings fall where the landing cells say, so
// a single placing tells all.
bool placingsKnown(const Rules& r, const SeenPosition& p, const Board& after) {
    if (!r.landingShown) return false;
    for (int i = 0; i < p.comingCount; ++i)
        if (p.landing[i] < 0 || after.c[p.landing[i]] >= 0) return false;
    // A ball landing may make a run and free cells; the placing is still known.
    return true;
}

void takeCandidates(Search& s) {
    s.candidateCount = 0;
    sweepMoves(s.rules, s.board, [&s](int f, int t, float v) {
        // Kept sorted, best first; a later move of the same value stays after.
        int at = s.candidateCount;
        while (at > 0 && s.candidates[at - 1].quick < v) --at;
        if (at >= CANDIDATES) return;
        const int last = s.candidateCount < CANDIDATES ? s.candidateCount : CANDIDATES - 1;
        for (int i = last; i > at; --i) s.candidates[i] = s.candidates[i - 1];
        s.candidates[at] = Candidate{f, t, v, 0, 0};
        if (s.candidateCount < CANDIDATES) ++s.candidateCount;
    });
    for (int i = 0; i < s.candidateCount; ++i) {
        Candidate& c = s.candidates[i];
        Board after = s.board;
        const bool removes = !makeMove(s.rules, after, c.from, c.to).newBalls;
        c.placings = removes || placingsKnown(s.rules, s.position, after) ? 1 : PLACINGS;
    }
}

// One placing of one candidate's new balls and the best answer to it: the
// move, the balls it brings (none when it removed a run), and the best move
// then, valued by the quick judgement.
void lookAtPlacing(Search& s) {
    Candidate& c = s.candidates[s.candidate];
    // Placing k draws the same numbers for every candidate, so that the
    // candidates are compared on (nearly) the same new balls: the differences
    // of their means then owe far less to chance.
    CoachRandom random{mix(s.hash, uint64_t(s.placing))};
    Board b = s.board;
    const MoveResult made = makeMove(s.rules, b, c.from, c.to);
    int points = made.points;
    const bool alive = !made.newBalls || placeNewBalls(s.rules, b, s.position.coming, s.position.landing,
                                                       s.position.comingCount, random, points);
    const float value = alive ? POINT_WORTH * float(points) + replyValue(s.rules, b) : LOST_WORTH;
    c.sum += value;
    if (++s.placing >= c.placings) {
        s.placing = 0;
        ++s.candidate;
    }
}

void answer(Search& s) {
    const Geometry& g = *s.rules.g;
    s.advice = CoachAdvice{false, CoachMove{-1, -1, -1, -1}};
    float best = 0;
    for (int i = 0; i < s.candidateCount; ++i) {
        const Candidate& c = s.candidates[i];
        const float mean = c.sum / float(c.placings);
        if (!s.advice.found || mean > best) {
            best = mean;
            s.advice = CoachAdvice{true, moveOf(g, c.from, c.to)};
        }
    }
    s.running = false;
    s.answered = true;
}

// One unit of work.
void step(Search& s) {
    if (s.phase == 0) {
        takeCandidates(s);
        s.phase = 1;
        s.candidate = 0;
        s.placing = 0;
        // With one move to make or none, there is nothing to compare.
        if (s.candidateCount <= 1) {
            for (int i = 0; i < s.candidateCount; ++i) s.candidates[i].placings = 1;
            s.candidate = s.candidateCount;
        }
    } else {
        lookAtPlacing(s);
    }
    if (s.phase == 1 && s.candidate >= s.candidateCount) answer(s);
}

}  // namespace

SeenPosition seenPosition() {
    SeenPosition p;
    std::memset(&p, 0, sizeof p);
    p.ruleSet = game.ruleSet;
    p.difficulty = int8_t(game.difficulty);
    p.level = int8_t(game.level);
    const int count = game.ballsPerTurn < MAX_BALLS_PER_TURN ? game.ballsPerTurn : MAX_BALLS_PER_TURN;
    p.comingCount = int8_t(count < 0 ? 0 : count);
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        p.coming[i] = i < p.comingCount ? game.nextBalls[i].colour : COLOUR_EMPTY;
        p.landing[i] = i < p.comingCount ? game.landing[i] : -1;
    }
    const int cells = RULE_SETS[game.ruleSet].columns * RULE_SETS[game.ruleSet].rows;
    for (int i = 0; i < MAX_CELLS; ++i) p.cells[i] = i < cells ? game.cells[i].colour : COLOUR_EMPTY;
    return p;
}

void startCoachSearch(const SeenPosition& position) {
    search = Search{};
    search.running = true;
    search.position = position;
    search.rules = rulesOf(position);
    search.board = boardOf(position, *search.rules.g);
    search.hash = positionHash(position);
    search.phase = 0;
}

bool thinkCoachSearch(int32_t work) {
    for (int32_t done = 0; done < work && search.running; ++done) step(search);
    return !search.running && search.answered;
}

bool coachSearchRunning() { return search.running; }

CoachAdvice coachAdvice() { return search.answered ? search.advice : CoachAdvice{false, CoachMove{-1, -1, -1, -1}}; }

CoachAdvice adviseMove(const SeenPosition& position) {
    startCoachSearch(position);
    while (search.running) step(search);
    return search.advice;
}

float quickMoveValue(const SeenPosition& position, CoachMove move) {
    const Rules r = rulesOf(position);
    const Geometry& g = *r.g;
    const Board b = boardOf(position, g);
    const int from = move.fromCol * g.rows + move.fromRow, to = move.toCol * g.rows + move.toRow;
    float found = LOST_WORTH;
    bool seen = false;
    sweepMoves(r, b, [&](int f, int t, float v) {
        if (f == from && t == to) found = v, seen = true;
    });
    return seen ? found : LOST_WORTH;
}

CoachAdvice quickAdvice(const SeenPosition& position) {
    const Rules r = rulesOf(position);
    const Best best = bestMove(r, boardOf(position, *r.g));
    if (best.from < 0) return CoachAdvice{false, CoachMove{-1, -1, -1, -1}};
    return CoachAdvice{true, moveOf(*r.g, best.from, best.to)};
}

float playoutPoints(const SeenPosition& position, CoachMove first, int playout, int horizon) {
    const Rules r = rulesOf(position);
    const Geometry& g = *r.g;
    const int from = first.fromCol * g.rows + first.fromRow, to = first.toCol * g.rows + first.toRow;
    const Board start = boardOf(position, g);
    if (playout < 0 || horizon < 1) return 0;
    bool legal = false;
    if (from >= 0 && from < g.cells && to >= 0 && to < g.cells && start.c[from] >= 0 && start.c[to] < 0) {
        bool reachable[MAX_CELLS];
        markReachable(g, start.c, from, reachable);
        legal = reachable[to];
    }
    if (!legal) return 0;
    const uint64_t seed = moveHash(positionHash(position), first);
    CoachRandom random{mix(seed, uint64_t(playout))};
    Board b = start;
    int f = from, t = to;
    bool trayLanded = false;  // the balls shown come first, those beyond are drawn
    int total = 0;
    for (int move = 0; move < horizon; ++move) {
        const MoveResult made = makeMove(r, b, f, t);
        int points = made.points;
        bool alive = true;
        if (made.newBalls) {
            alive = trayLanded
                        ? placeNewBalls(r, b, nullptr, nullptr, 0, random, points)
                        : placeNewBalls(r, b, position.coming, position.landing, position.comingCount, random, points);
            trayLanded = true;
        }
        total += points;
        if (!alive) break;
        if (move + 1 >= horizon) break;
        const Best best = bestMove(r, b);
        if (best.from < 0) break;
        f = best.from;
        t = best.to;
    }
    return float(total);
}

float expectedPoints(const SeenPosition& position, CoachMove first, int playouts, int horizon) {
    if (playouts < 1) return 0;
    double total = 0;
    for (int p = 0; p < playouts; ++p) total += playoutPoints(position, first, p, horizon);
    return float(total / playouts);
}

namespace {
const ResetHook moduleReset([] { search = Search{}; });
}  // namespace

}  // namespace br
