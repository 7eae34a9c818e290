// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hints shown to the player, in whole runs of the program: a banner in a real
// game, counted once a game up to its limit, never during the example, and
// the Game Hints option's counts written at exit.
#include "ui/hint_banner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/file_layer.h"
#include "base/settings_store.h"
#include "stage/hints.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace scenes;

// A new Easy game from the title menu, left alone: after about 14 s of play
// without picking a ball the game asks for the dragging hint (slot 6).
constexpr char NEW_EASY_GAME[] = "1200 tap 120 108\n2400 tap 120 62\n";
constexpr int DRAGGING_HINT = 6;

class HintBanner : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-hints-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(prepareFolder(dir / "save", nullptr));
    }
    void TearDown() override { fs::remove_all(dir); }

    // Settings of the test's own, added to those prepareFolder wrote.
    void settings(const char* showHints, int draggingShown) {
        setSetting("ShowHints", showHints);
        setSettingInt("InfoTip7", draggingShown);
        ASSERT_TRUE(saveSettingsFile("config.xml", OPEN_WRITE | OPEN_IN_WRITE_FOLDER));
    }
    int play(const std::string& script, int dumpAt) {
        std::ofstream(dir / "script.txt") << script;
        return runHeadless(dir / "save", BEADRANKS_TEST_DATA_DIR,
                           {"--script", (dir / "script.txt").string(), "--state-at", std::to_string(dumpAt),
                            (dir / "state.json").string()});
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool stateHas(const std::string& text) { return read(dir / "state.json").find(text) != std::string::npos; }
    bool configHas(const std::string& text) {
        return read(dir / "save" / "config.xml").find(text) != std::string::npos;
    }
};

TEST_F(HintBanner, ARealGameShowsThePendingHintOnceAndCountsIt) {
    settings("Auto Hints", 1);
    ASSERT_EQ(play(std::string(NEW_EASY_GAME) + "40000 close\n", 21000), 0);
    EXPECT_TRUE(stateHas("\"hintOnShow\":6")) << read(dir / "state.json");
    EXPECT_TRUE(stateHas("{\"slot\":6,\"shown\":2,\"pending\":0}")) << read(dir / "state.json");
    // Asked for on every tick since, it stayed away for the rest of the game.
    EXPECT_EQ(hints[DRAGGING_HINT].shownCount, 2);
    EXPECT_EQ(hintOnShow(), -1);
    EXPECT_TRUE(configHas("<InfoTip7>2</InfoTip7>")) << read(dir / "save" / "config.xml");
}

TEST_F(HintBanner, AHintAtItsLimitIsNotShown) {
    settings("Auto Hints", 3);  // the dragging hint's limit
    ASSERT_EQ(play(std::string(NEW_EASY_GAME) + "30000 close\n", 21000), 0);
    EXPECT_TRUE(stateHas("\"hintOnShow\":-1")) << read(dir / "state.json");
    EXPECT_EQ(hints[DRAGGING_HINT].shownCount, 3);
}

TEST_F(HintBanner, TheExampleGameShowsNone) {
    settings("Show All", 0);
    // The title menu's Play Game, then Choose Level's Watch Example Game.
    ASSERT_EQ(play("1200 tap 120 108\n2400 tap 120 145\n30000 close\n", 25000), 0);
    EXPECT_TRUE(stateHas("\"humanPlaying\":0")) << read(dir / "state.json");
    EXPECT_TRUE(stateHas("\"hintOnShow\":-1"));
    for (const HintSlot& h : hints) EXPECT_EQ(h.shownCount, 0);
}

TEST_F(HintBanner, GameHintsOffWritesEveryCountAtItsLimit) {
    settings("Off", 0);
    ASSERT_EQ(play(std::string(NEW_EASY_GAME) + "6000 close\n", 5000), 0);
    for (const char* count : {"<InfoTip1>100</InfoTip1>", "<InfoTip2>3</InfoTip2>", "<InfoTip5>255</InfoTip5>",
                              "<InfoTip7>3</InfoTip7>", "<InfoTip8>3</InfoTip8>"})
        EXPECT_TRUE(configHas(count)) << count << "\n" << read(dir / "save" / "config.xml");
}

}  // namespace
}  // namespace br
