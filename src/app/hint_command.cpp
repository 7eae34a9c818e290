// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint on the command line: see hint_command.h.
#include "app/hint_command.h"

#include <cstring>
#include <string>

#include "base/file_layer.h"
#include "base/run_reset.h"
#include "game/board_rules.h"
#include "game/coach.h"
#include "game/game_state.h"
#include "game/saved_game.h"

namespace br {

namespace {

// The game saved for the rule set, loaded with its level's rules; false when there is none.
bool loadGameOf(int ruleSet) {
    // loadSavedGame takes no argument, so the rule set has to be in the shared game state before
    // the call.
    game.ruleSet = uint8_t(ruleSet);
    if (!loadSavedGame()) return false;
    addLineProgress(0);
    // A finished game counts as none, so a search over the rule sets goes on past it.
    return !game.gameEnded;
}

}  // namespace

int runHintCommand(int argc, char** argv, std::FILE* out, std::FILE* err) {
    const char* folder = nullptr;
    int ruleSet = -1;
    // Arguments are read as name and value pairs: with "--hint saves --rules x", i is 1 and then
    // 3. A name left without a value gets null and ends in the usage line.
    for (int i = 1; i < argc; i += 2) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // A null folder and a negative rule set mean not given yet, so repeating either option is
        // refused too.
        if (std::strcmp(argv[i], "--hint") == 0 && value && !folder) {
            folder = value;
        } else if (std::strcmp(argv[i], "--rules") == 0 && value && ruleSet < 0) {
            ruleSet = findRuleSet(value);
            if (ruleSet < 0) {
                std::fprintf(err, "beadranks: no rule set is called %s\n", value);
                return 2;
            }
        } else {
            std::fprintf(err, "usage: beadranks --hint DIR [--rules NAME]\n");
            return 2;
        }
    }
    if (!folder) {
        std::fprintf(err, "usage: beadranks --hint DIR [--rules NAME]\n");
        return 2;
    }
    // main comes here without passing through launchGame, so the modules are reset here, before
    // the folder is set and a game loaded.
    resetAllModules();
    const std::string withSlash = std::string(folder) + "/";
    if (!setWriteFolder(withSlash.c_str(), false)) {
        std::fprintf(err, "beadranks: the folder name %s is too long\n", folder);
        return 2;
    }
    bool loaded = false;
    if (ruleSet >= 0) {
        loaded = loadGameOf(ruleSet);
    } else {
        // Testing loaded before each try keeps a later rule set from replacing the game just
        // found.
        for (int r = 0; r < RULE_SET_COUNT && !loaded; ++r) loaded = loadGameOf(r);
    }
    if (!loaded) {
        std::fprintf(err, "beadranks: no saved game in %s\n", folder);
        return 1;
    }
    const CoachAdvice advice = adviseMove(seenPosition());
    if (!advice.found) {
        std::fprintf(err, "beadranks: no ball can move in the saved game\n");
        return 1;
    }
    // Failures go to err, so out carries this line or nothing.
    std::fprintf(out, "from %d,%d to %d,%d\n", advice.move.fromCol, advice.move.fromRow, advice.move.toCol,
                 advice.move.toRow);
    return 0;
}

}  // namespace br
