// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test fixture for the game's rules: a fresh game record, no flying balls, a
// fixed seed, hooks that record the sounds, cross-fades and saved-game
// deletes the rules ask for, and a temporary write folder for the files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "base/run_reset.h"
#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/pop_particles.h"
#include "support/test_services.h"

namespace br::test {

struct HookLog {
    std::vector<int32_t> sounds;
    int crossFades = 0;
    int deletes = 0;
};

inline HookLog hookLog;

inline void recordSound(int32_t slot, int32_t) { hookLog.sounds.push_back(slot); }
inline void recordCrossFade() { ++hookLog.crossFades; }
inline void recordDelete() { ++hookLog.deletes; }

class GameFixture : public FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        resetGameState();
        clearPopParticles();
        hookLog = HookLog{};
        gameHooks = GameHooks{recordSound, recordCrossFade, recordDelete};
        seedRandom(7);
        game.difficulty = 1;
        game.level = 1;
        addLineProgress(0);
    }
    void TearDown() override {
        gameHooks = defaultGameHooks();
        FileFixture::TearDown();
    }

    // A row of characters for each of the board's rows, a character for each
    // column: '.' empty, '0' ... '8' a colour, 'J' a joker.
    static void setBoard(const std::vector<std::string>& rows) {
        for (int row = 0; row < boardRows(); ++row)
            for (int col = 0; col < boardColumns(); ++col) {
                const char ch = rows.at(size_t(row)).at(size_t(col));
                BoardCell& cell = cellAt(col, row);
                cell = BoardCell{};
                cell.alpha = 100;
                cell.colour = ch == '.' ? COLOUR_EMPTY : ch == 'J' ? COLOUR_JOKER : int8_t(ch - '0');
            }
    }
    static std::vector<std::string> board() {
        std::vector<std::string> rows;
        for (int row = 0; row < boardRows(); ++row) {
            std::string line;
            for (int col = 0; col < boardColumns(); ++col) {
                const int8_t c = cellAt(col, row).colour;
                line += c < 0 ? '.' : c == COLOUR_JOKER ? 'J' : char('0' + c);
            }
            rows.push_back(line);
        }
        return rows;
    }
    // A game of another rule set, at level 1, on an empty board.
    static void useRules(RuleSetIndex ruleSet) {
        game.ruleSet = ruleSet;
        game.level = 1;
        addLineProgress(0);
        setBoard(std::vector<std::string>(size_t(boardRows()), std::string(size_t(boardColumns()), '.')));
    }
    static void select(int col, int row) {
        game.selectedCol = int8_t(col);
        game.selectedRow = int8_t(row);
    }
};

// GameFixture after the one reset, and the reset again at its end: for tests
// that change what the whole run keeps (the high-score table's rule set, the
// files a run has said it refused).
class ResetGameFixture : public GameFixture {
protected:
    void SetUp() override {
        resetAllModules();
        GameFixture::SetUp();
    }
    void TearDown() override {
        GameFixture::TearDown();
        resetAllModules();
    }
};

}  // namespace br::test
