// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look back: see look_back.h.
#include "game/look_back.h"

#include "base/run_reset.h"
#include "game/move_log.h"

namespace br {

namespace {

// Finds the costliest moves of the logged game in small steps, with all progress kept in `look`.
// startLookBack begins the screening; each stepLookBack then does one portion of the current
// phase. Screening fills a short list, and searching and playing alternate over it, one candidate
// at a time, until the list runs out. Candidates and results hold indexes into the move log, so
// the log must not change while the work goes on.
enum Phase : uint8_t { PHASE_IDLE, PHASE_SCREENING, PHASE_SEARCHING, PHASE_PLAYING, PHASE_DONE };

struct Candidate {
    int logIndex;
    float quickLoss;
};

struct LookBack {
    Phase phase;
    int screened;  // moves of the log judged quickly
    Candidate candidates[LOOK_BACK_CANDIDATES];
    int candidateCount;
    int current;     // the candidate being searched or played on
    bool searching;  // its search has been started
    CostlyMove found[LOOK_BACK_CANDIDATES];
    int foundCount;
    int played;  // the playouts played so far of the candidate: the move made's, then the coach's
    float madeTotal, coachTotal;
};
LookBack look{};

// Keeps the worst LOOK_BACK_CANDIDATES, worst first.
void consider(int logIndex, float loss) {
    // Equal losses keep their order, the earlier move first.
    int at = look.candidateCount;
    while (at > 0 && look.candidates[at - 1].quickLoss < loss) --at;
    if (at >= LOOK_BACK_CANDIDATES) return;
    // While there is room the list grows by one, so with 5 candidates the shift starts at slot 5;
    // when full it starts at the last slot and the mildest candidate falls out.
    const int last = look.candidateCount < LOOK_BACK_CANDIDATES ? look.candidateCount : LOOK_BACK_CANDIDATES - 1;
    for (int i = last; i > at; --i) look.candidates[i] = look.candidates[i - 1];
    look.candidates[at] = Candidate{logIndex, loss};
    if (look.candidateCount < LOOK_BACK_CANDIDATES) ++look.candidateCount;
}

void screenSome() {
    // A move skipped by `continue` still counts as screened. A log of 100 moves takes steps of 40,
    // 40 and 20.
    for (int n = 0; n < LOOK_BACK_SCREENED_PER_STEP && look.screened < loggedMoveCount(); ++n, ++look.screened) {
        const LoggedMove& m = loggedMove(look.screened);
        const CoachAdvice best = quickAdvice(m.before);
        if (!best.found || best.move == m.move) continue;
        const float loss = quickMoveValue(m.before, best.move) - quickMoveValue(m.before, m.move);
        if (loss > 0) consider(look.screened, loss);
    }
    // An empty log passes here on its first step; the next step finds no candidates and ends.
    if (look.screened >= loggedMoveCount()) {
        look.phase = PHASE_SEARCHING;
        look.current = 0;
        look.searching = false;
    }
}

void nextCandidate() {
    ++look.current;
    look.searching = false;
    look.phase = PHASE_SEARCHING;
}

void searchSome() {
    if (look.current >= look.candidateCount) {
        look.phase = PHASE_DONE;
        return;
    }
    const LoggedMove& m = loggedMove(look.candidates[look.current].logIndex);
    // The search runs over several steps, and the flag keeps it from being started again at each
    // one.
    if (!look.searching) {
        startCoachSearch(m.before);
        look.searching = true;
    }
    if (!thinkCoachSearch(COACH_WORK_PER_FRAME)) return;
    const CoachAdvice advice = coachAdvice();
    if (!advice.found || advice.move == m.move) {
        nextCandidate();
        return;
    }
    const int logIndex = look.candidates[look.current].logIndex;
    // Fills the slot just past the counted results. playSome counts it only if the coach's move
    // proves better; otherwise the next candidate overwrites it. Each candidate adds at most one
    // result, so the slot stays within the array.
    look.found[look.foundCount] =
        CostlyMove{firstLoggedMoveNumber() + logIndex, logIndex, m.move, advice.move, 0.0f, 0.0f};
    look.played = 0;
    look.madeTotal = look.coachTotal = 0;
    look.phase = PHASE_PLAYING;
}

// A few playouts a step: the move made's, then the coach's; the means are
// expectedPoints' (the same games, played a few at a time).
void playSome() {
    CostlyMove& c = look.found[look.foundCount];
    const SeenPosition& before = loggedMove(c.logIndex).before;
    // Playouts 0 to 7 are for the move made and 8 to 15 for the coach's, both numbered 0 to 7 when
    // passed on, so the two moves are compared over the same numbers. At 4 a step this takes 4
    // steps.
    for (int n = 0; n < LOOK_BACK_PLAYOUTS_PER_STEP && look.played < 2 * LOOK_BACK_PLAYOUTS; ++n, ++look.played) {
        if (look.played < LOOK_BACK_PLAYOUTS)
            look.madeTotal += playoutPoints(before, c.made, look.played, LOOK_BACK_HORIZON);
        else
            look.coachTotal += playoutPoints(before, c.coach, look.played - LOOK_BACK_PLAYOUTS, LOOK_BACK_HORIZON);
    }
    if (look.played < 2 * LOOK_BACK_PLAYOUTS) return;
    c.madePoints = look.madeTotal / LOOK_BACK_PLAYOUTS;
    c.coachPoints = look.coachTotal / LOOK_BACK_PLAYOUTS;
    if (c.coachPoints > c.madePoints) {
        // Kept in order of cost, costliest first.
        CostlyMove kept = c;
        // The copy is needed because `c` refers to the very slot the first shift overwrites. With
        // costs 9 and 4 held, a new 6 moves the 4 to slot 2 and takes slot 1.
        int at = look.foundCount;
        while (at > 0 &&
               look.found[at - 1].coachPoints - look.found[at - 1].madePoints < kept.coachPoints - kept.madePoints) {
            look.found[at] = look.found[at - 1];
            --at;
        }
        look.found[at] = kept;
        ++look.foundCount;
    }
    nextCandidate();
}

}  // namespace

void startLookBack() {
    look = LookBack{};
    look.phase = PHASE_SCREENING;
}

// Before startLookBack the phase is idle and this returns false however often it is called.
bool stepLookBack() {
    switch (look.phase) {
        case PHASE_SCREENING: screenSome(); break;
        case PHASE_SEARCHING: searchSome(); break;
        case PHASE_PLAYING: playSome(); break;
        default: break;
    }
    return look.phase == PHASE_DONE;
}

bool lookBackDone() { return look.phase == PHASE_DONE; }

// Screening fills the first half and the candidates the second, in whole numbers: 40 of 100 moves
// screened gives 20, and the second of 4 candidates gives 50 + 50 / 4 = 62.
int lookBackProgress() {
    switch (look.phase) {
        case PHASE_IDLE: return 0;
        case PHASE_SCREENING: return loggedMoveCount() > 0 ? 50 * look.screened / loggedMoveCount() : 50;
        case PHASE_DONE: return 100;
        default: return 50 + 50 * look.current / (look.candidateCount > 0 ? look.candidateCount : 1);
    }
}

// More results than the screen needs may be held; sorted by cost, the first ones are the ones to
// show.
int costlyMoveCount() { return look.foundCount < LOOK_BACK_MOVES ? look.foundCount : LOOK_BACK_MOVES; }

// The index is not checked, and the reference is into `look`, which the next startLookBack
// overwrites.
const CostlyMove& costlyMove(int index) { return look.found[index]; }

namespace {
const ResetHook moduleReset([] { look = LookBack{}; });
}  // namespace

}  // namespace br
