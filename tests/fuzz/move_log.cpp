// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as "moves-classic.dat", "moves-small.dat" and
// "moves-large.dat" (the rule set's header, the hints, the first move's
// number, the count, the board the log ends on and the moves), as a whole
// file as they stand and as the body of a file given a correct digest
// trailer. The game's board is taken from the bytes where the file keeps it,
// so that the reader gets past its check that the log is the saved game's.
// A log that is taken must hold only moves the game could have made: every
// level, colour and cell in range, each move from a ball to a free cell.
#include <cstdint>
#include <cstdlib>

#include "every_rule_set.h"
#include "game/game_state.h"
#include "game/move_log.h"
#include "game/rule_set_file.h"

namespace {

constexpr int32_t AT_BOARD = br::RULE_SET_HEADER_SIZE + 8;

bool colourInRange(int v) { return v >= br::COLOUR_EMPTY && v <= br::COLOUR_JOKER; }

void checkLog() {
    const int count = br::loggedMoveCount();
    if (count < 0 || count > br::MOVE_LOG_CAPACITY || br::firstLoggedMoveNumber() < 1) std::abort();
    for (int i = 0; i < count; ++i) {
        const br::LoggedMove& m = br::loggedMove(i);
        const br::SeenPosition& s = m.before;
        if (s.ruleSet != br::game.ruleSet || s.level < 1 || s.level > br::LEVELS) std::abort();
        if (s.comingCount < 0 || s.comingCount > br::MAX_BALLS_PER_TURN) std::abort();
        for (int b = 0; b < br::MAX_BALLS_PER_TURN; ++b) {
            if (b < s.comingCount ? s.coming[b] < 0 || s.coming[b] > br::COLOUR_JOKER : s.coming[b] != br::COLOUR_EMPTY)
                std::abort();
            if (s.landing[b] < -1 || s.landing[b] >= br::cellCount()) std::abort();
        }
        for (int c = 0; c < br::MAX_CELLS; ++c)
            if (!colourInRange(s.cells[c]) || (c >= br::cellCount() && s.cells[c] != br::COLOUR_EMPTY)) std::abort();
        const br::CoachMove& mv = m.move;
        if (!br::onBoard(mv.fromCol, mv.fromRow) || !br::onBoard(mv.toCol, mv.toRow)) std::abort();
        if (s.cells[br::cellIndex(mv.fromCol, mv.fromRow)] < 0) std::abort();
        if (s.cells[br::cellIndex(mv.toCol, mv.toRow)] != br::COLOUR_EMPTY) std::abort();
    }
}

// The image offered to the rule set's reader; answers whether it was taken.
bool offer(uint8_t ruleSet, const uint8_t* image, int32_t length) {
    const int32_t body = length - br::TRAILER_SIZE;
    br::resetGameState();
    br::game.ruleSet = ruleSet;
    for (int i = 0; i < br::cellCount(); ++i) {
        const int v = AT_BOARD + i < body ? int8_t(image[AT_BOARD + i]) : br::COLOUR_EMPTY;
        br::game.cells[i].colour = int8_t(colourInRange(v) ? v : br::COLOUR_EMPTY);
    }
    const bool taken = br::acceptMoveLogImage(image, length);
    if (!taken && (br::loggedMoveCount() != 0 || br::game.hintsUsed != 0)) std::abort();
    checkLog();
    return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 300000) return 0;
    offerToEveryRuleSet(data, size, offer);
    br::clearMoveLog();
    return 0;
}
