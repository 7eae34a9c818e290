// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state dump: the keys a scenario test reads, and text that stays valid
// JSON whatever a name holds.
#include "app/state_dump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run_reset.h"
#include "base/strings.h"
#include "base/tracked_memory.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "screens/screens.h"
#include "sound/sound_playback.h"
#include "stage/settings.h"
#include "ui/widgets.h"

namespace br {
namespace {

// Fills the game's global state by hand, formats it as JSON text and searches that text for the
// fragments the state must give; one test goes through a file on disk instead. The state is shared
// by the whole process, so the fixture resets it before and after each test, and no test sees
// another's leftovers.
class StateDump : public testing::Test {
protected:
    void SetUp() override { resetAllModules(); }
    void TearDown() override { resetAllModules(); }
};

TEST_F(StateDump, HoldsTheScreenTheWidgetsAndTheGame) {
    game.score = 270;
    game.nextBalls[9].colour = COLOUR_JOKER;
    cellAt(8, 0).colour = 3;  // the last column of the first row
    game.selectedCol = 2;
    game.selectedRow = 7;
    strCopy(game.endMessage, sizeof game.endMessage, "Game Over");
    ASSERT_TRUE(addButton(3, 120, 52, 10, "Easy", WIDGET_SHOWN));
    ASSERT_TRUE(addTextField(5, 120, 90, 8, "Name", WIDGET_HIDDEN));
    registerGameScreens();  // the screens add their own keys
    const std::string json = formatStateDump(1234);
    // Each fragment is searched for on its own, so the order of keys between fragments is free.
    // The widget list is matched from bracket to bracket and so admits no third widget.
    for (const char* expected :
         {"{\"time\":1234,\"screen\":4,\"screenName\":\"Title\",", "\"score\":270,", "\"newHighScore\":false,",
          "\"confirmReset\":false,", "\"instructionPage\":0,", "\"cells\":[[0,0,0,0,0,0,0,0,3],[",
          "\"queue\":[0,0,0,0,0,0,0,0,0,9]", "\"selected\":[2,7]", "\"endMessage\":\"Game Over\"",
          "\"widgets\":[{\"slot\":3,\"kind\":\"button\",\"text\":\"Easy\",\"state\":1,\"x\":120,\"y\":52},"
          "{\"slot\":5,\"kind\":\"textField\",\"text\":\"Name\",\"state\":4,\"x\":120,\"y\":90}]",
          "\"sounds\":[]"})
        EXPECT_NE(json.find(expected), std::string::npos) << expected << "\nin " << json;
    EXPECT_EQ(json.back(), '\n');
    EXPECT_EQ(json[json.size() - 2], '}');
}

TEST_F(StateDump, CountsTheTrackedMemory) {
    // Cuts from the key to the end of the text, so the comparison also pins memory as the last
    // key. Without the key, substr would throw on npos.
    const auto memoryOf = [](const std::string& json) { return json.substr(json.find("\"memory\":")); };
    const std::string before = memoryOf(formatStateDump(0));
    void* block = allocMemory(1000, 0);
    ASSERT_NE(block, nullptr);
    const std::string held = memoryOf(formatStateDump(0));
    freeMemory(block);
    EXPECT_EQ(memoryOf(formatStateDump(0)), before);
    // The block is already freed here, so its count of one and its 1000 bytes are added back.
    EXPECT_EQ(held, "\"memory\":{\"blocks\":" + std::to_string(liveBlockCount() + 1) +
                        ",\"bytes\":" + std::to_string(liveBlockBytes() + 1000) + "}}\n");
}

TEST_F(StateDump, HoldsTheHighScoreTableRankByRank) {
    setHighScoreCapacity(HIGH_SCORE_MIN_CAPACITY);
    // The lower score goes in first, so the expected order, 450 before 120, is not that of
    // insertion.
    for (const auto& [name, score] : {std::pair{"Ada", 120}, std::pair{"Bo", 450}}) {
        beginEntry();
        setEntryStrings(name, "", "", "", "");
        setEntryValues(score, 3, 7, NO_VALUE, NO_VALUE);
        insertEntry();
    }
    const std::string json = formatStateDump(0);
    const std::string empty = "{\"name\":\"\",\"score\":0,\"level\":0,\"lines\":0}";
    // The closing bracket pins the length: two filled rows and three empty ones at the smallest
    // capacity.
    const std::string expected =
        "\"highScores\":[{\"name\":\"Bo\",\"score\":450,\"level\":3,\"lines\":7},"
        "{\"name\":\"Ada\",\"score\":120,\"level\":3,\"lines\":7}," +
        empty + "," + empty + "," + empty + "]";
    EXPECT_NE(json.find(expected), std::string::npos) << json;
}

TEST_F(StateDump, NamesAreEscapedByteByByte) {
    // A quote, a backslash, a control character and a byte above 127 (names
    // are typed one byte per character).
    strCopy(playerName, sizeof playerName, "a\"b\\c\x01\xE9");
    const std::string json = formatStateDump(0);
    // The byte 0xE9 must come out as its Latin-1 code point, in four lowercase hex digits.
    EXPECT_NE(json.find("\"playerName\":\"a\\\"b\\\\c\\u0001\\u00e9\""), std::string::npos) << json;
}

TEST_F(StateDump, WritesTheFileAndRefusesAFolderItCannotWriteTo) {
    // mkstemp writes the final name into this array and creates the file, so the dump goes to a
    // file that already exists.
    char path[] = "/tmp/beadranks-dump-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(writeStateDump(path, 77));
    std::FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    char head[16] = {};
    ASSERT_EQ(std::fread(head, 1, 10, f), 10u);
    std::fclose(f);
    std::remove(path);
    EXPECT_STREQ(head, "{\"time\":77");
    EXPECT_FALSE(writeStateDump("/nonexistent-folder/dump.json", 0));
}

}  // namespace
}  // namespace br
