// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program closed (by the window's close message, the title's Exit,
// SIGTERM, SIGINT or SIGHUP) on every screen where the player has something
// to lose: a game under way is saved exactly as closing during play saves it,
// a new high score goes into the table as it would on OK (and only once), the
// hints shown and the options changed are in config.xml, and the example game
// never touches the player's saved game.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/file_layer.h"
#include "base/guarded_file.h"
#include "base/settings_store.h"
#include "base/tracked_memory.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/saved_game.h"
#include "reliability/game_process.h"
#include "reliability/save_folder.h"
#include "stage/settings.h"
#include "support/scenes.h"

namespace br::reliability {
namespace {

using scenes::cellTap;
using scenes::continueSavedGame;

constexpr char STORED_NAME[] = "Robin";

// The game back.dat holds, as the program would continue it (everything but
// the play time, which runs only while the board shows); "none" for an empty
// snapshot, "damaged" for a file the game refuses.
std::string savedGameOf(const fs::path& folder) {
    useFolder(folder);
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(SAVED_GAME_FILE, GUARDED_FILE_LIMIT, &length);
    if (!image) return "damaged";
    std::string text;
    if (length > 0 && image[0] == 0) {
        text = "none";
    } else if (!acceptSavedGameImage(image, length) || !restoreSnapshot()) {
        text = "damaged";
    } else {
        for (int i = 0; i < cellCount(); ++i) text += char('a' + game.cells[i].colour + 1);
        text += " queue";
        for (const NextBall& ball : game.nextBalls) text += " " + std::to_string(ball.colour);
        text += " score " + std::to_string(game.score) + " pending " + std::to_string(game.pendingPoints) + " lines " +
                std::to_string(game.lines) + " difficulty " + std::to_string(game.difficulty) + " level " +
                std::to_string(game.level) + " progress " + std::to_string(game.levelProgress);
    }
    freeMemory(image);
    return text;
}

// The table as the program reads scores.vhs: "name score level lines" by rank.
std::vector<std::string> tableOf(const fs::path& folder) {
    useFolder(folder);
    setHighScoreCapacity(HIGH_SCORE_CAPACITY);
    clearHighScores();
    std::vector<std::string> rows;
    if (!readHighScores(HIGH_SCORES_FILE)) return rows;
    for (int32_t rank = 0; rank < HIGH_SCORE_CAPACITY; ++rank)
        rows.push_back(std::string(entryString(rank, 0)) + " " + std::to_string(entryValue(rank, 0)) + " " +
                       std::to_string(entryValue(rank, 1)) + " " + std::to_string(entryValue(rank, 2)));
    return rows;
}

// A setting as the folder's config.xml holds it: "" when it is not there.
std::string settingOf(const fs::path& folder, const char* key) {
    useFolder(folder);
    if (!loadSettingsFile(SETTINGS_FILE, OPEN_IN_WRITE_FOLDER)) return "(no config.xml)";
    const char* value = getSetting(key);
    return value ? value : "";
}

class CloseKeepsEarned : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-close-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }

    // A returning player's folder holding the game layOut makes, with a name
    // stored from an earlier entry.
    fs::path folderWith(const std::string& name, void (*layOut)()) {
        const fs::path folder = dir / name;
        EXPECT_TRUE(makeReturningFolder(folder, layOut)) << name;
        useFolder(folder);
        loadSettingsFile(SETTINGS_FILE, OPEN_IN_WRITE_FOLDER);
        setSetting("LastNameEntry", STORED_NAME);
        EXPECT_TRUE(saveSettingsFile(SETTINGS_FILE, OPEN_WRITE | OPEN_IN_WRITE_FOLDER));
        return folder;
    }

    // Plays the script on the folder; the run must end with 0.
    void play(const fs::path& folder, const std::string& script, std::vector<std::string> extra = {}) {
        const fs::path scriptFile = folder.string() + ".script", output = folder.string() + ".output";
        std::ofstream(scriptFile) << script;
        std::vector<std::string> args = {"--save-dir", folder.string(), "--script", scriptFile.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_EQ(waitGame(startGame(args, output)), 0) << folder.filename() << ": " << readWhole(output);
    }

    // Plays the script, which leaves the game where it is to be closed
    // (state dumped at dumpMs), then ends the program with the signal.
    void playThenSignal(const fs::path& folder, const std::string& script, int dumpMs, int signal) {
        const fs::path scriptFile = folder.string() + ".script", output = folder.string() + ".output",
                       dump = folder.string() + ".json";
        std::ofstream(scriptFile) << script;
        // The simulated clock runs far ahead of the real one: a run this long
        // is still going when the signal comes.
        const GameRun run = startGame({"--save-dir", folder.string(), "--script", scriptFile.string(), "--quit-at",
                                       "2000000000", "--state-at", std::to_string(dumpMs), dump.string()},
                                      output);
        for (int wait = 0; wait < 1000 && !fs::exists(dump); ++wait) usleep(10000);
        ASSERT_TRUE(fs::exists(dump)) << "no state dump at " << dumpMs << " ms within 10 s: " << readWhole(output);
        kill(run.pid, signal);
        ASSERT_EQ(waitGame(run), 0) << readWhole(output);
    }
};

// The run of four completed by one move, then the game left on another screen.
std::string moveThen(const std::string& rest) {
    return continueSavedGame() + "3600 " + cellTap(7, 1) + "\n3900 " + cellTap(6, 4) + "\n" + rest;
}

TEST_F(CloseKeepsEarned, AGameUnderWayIsSavedFromEveryScreenThatShowsIt) {
    const auto runOfFour = [] { scenes::layOutRunOfFour(0); };
    const fs::path reference = folderWith("in-game", runOfFour);
    play(reference, moveThen("6000 close\n"));
    const std::string played = savedGameOf(reference);
    ASSERT_NE(played.find("score"), std::string::npos) << played;

    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"paused", moveThen("5000 keydown 80\n5100 keyup 80\n6000 close\n")},
        {"in-game menu", moveThen("5000 keydown 27\n5100 keyup 27\n6000 close\n")},
        {"options from the menu", moveThen("5000 keydown 27\n5100 keyup 27\n5800 tap 120 168\n7000 close\n")},
    };
    for (const Case& c : cases) {
        const fs::path folder = folderWith(c.name, runOfFour);
        play(folder, c.script);
        EXPECT_EQ(savedGameOf(folder), played) << c.name;
    }
    // The signals take the same path as the close button.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const fs::path folder = folderWith("paused, signal " + std::to_string(signal), runOfFour);
        playThenSignal(folder, moveThen("5000 keydown 80\n5100 keyup 80\n"), 6000, signal);
        EXPECT_EQ(savedGameOf(folder), played) << "signal " << signal;
    }
}

TEST_F(CloseKeepsEarned, ANewGameClosedDuringItsCountdownCanBeContinued) {
    const fs::path folder = folderWith("countdown", nullptr);
    // Play Game, then New Easy Game (no saved game: Easy is the first button).
    play(folder, "1200 tap 120 108\n2400 tap 120 62\n2900 close\n");
    const std::string saved = savedGameOf(folder);
    EXPECT_NE(saved.find("score 0 pending 0 lines 0 difficulty 1 level 1"), std::string::npos) << saved;
}

TEST_F(CloseKeepsEarned, ANewHighScoreGoesIntoTheTableAsOnOk) {
    // The last move fills the board: "Game Over" shows from about 3.9 s for
    // 2.2 s, then the name entry, with the stored name in its field.
    const std::string ended = continueSavedGame() + "3600 " + cellTap(4, 3) + "\n3900 " + cellTap(4, 4) + "\n";
    struct Case {
        const char* name;
        std::string closed;     // closing before the name is confirmed
        std::string confirmed;  // the same name confirmed with OK
    };
    const Case cases[] = {
        {"end message", ended + "5000 close\n", ended + "8700 char 13\n9500 close\n"},
        {"name entry, typed", ended + "8500 text 2\n9000 close\n", ended + "8500 text 2\n8700 char 13\n9500 close\n"},
        {"name entry, emptied", ended + "8500 char 8\n8510 char 8\n8520 char 8\n8530 char 8\n8540 char 8\n9000 close\n",
         ended + "8700 char 13\n9500 close\n"},
    };
    for (const Case& c : cases) {
        const fs::path closed = folderWith(std::string(c.name) + " closed", scenes::layOutLastMove);
        const fs::path confirmed = folderWith(std::string(c.name) + " confirmed", scenes::layOutLastMove);
        const std::vector<std::string> before = tableOf(closed);
        play(closed, c.closed);
        play(confirmed, c.confirmed);
        const std::vector<std::string> table = tableOf(closed);
        EXPECT_NE(table, before) << c.name << ": the result was lost";
        EXPECT_EQ(table, tableOf(confirmed)) << c.name;
        EXPECT_EQ(savedGameOf(closed), "none") << c.name;
    }
    // The name the player typed is the one in the table.
    const fs::path folder = dir / "name entry, typed closed";
    bool named = false;
    for (const std::string& row : tableOf(folder)) named = named || row.rfind(std::string(STORED_NAME) + "2 ", 0) == 0;
    EXPECT_TRUE(named);
}

// The table after a game's end, its name confirmed: the program closed on
// the title the End button leads to, or by the title's Exit, enters nothing
// more, as closing on the results does.
TEST_F(CloseKeepsEarned, AFinishedGameIsInTheTableOnceHoweverTheProgramClosesAfterwards) {
    // The name is confirmed at 8.7 s; End (right of Restart, on the buttons'
    // row) leads to the title, whose Exit is the menu's fifth button.
    const std::string confirmed =
        continueSavedGame() + "3600 " + cellTap(4, 3) + "\n3900 " + cellTap(4, 4) + "\n8700 char 13\n";
    const fs::path reference = folderWith("closed on the results", scenes::layOutLastMove);
    const std::vector<std::string> before = tableOf(reference);
    play(reference, confirmed + "9500 close\n");
    const std::vector<std::string> entered = tableOf(reference);
    ASSERT_NE(entered, before) << "the result was never entered";

    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"closed on the title", confirmed + "9500 tap 170 290\n12000 close\n"},
        {"the title's Exit", confirmed + "9500 tap 170 290\n12000 tap 120 244\n"},
    };
    for (const Case& c : cases) {
        const fs::path folder = folderWith(c.name, scenes::layOutLastMove);
        const fs::path title = folder.string() + "-title.json", late = folder.string() + "-late.json";
        // Exit closes by itself: the dump at 30 s is never reached.
        play(folder, c.script,
             {"--quit-at", "60000", "--state-at", "11500", title.string(), "--state-at", "30000", late.string()});
        EXPECT_NE(readWhole(title).find("\"screenName\":\"Title\""), std::string::npos) << c.name << ": no title";
        EXPECT_FALSE(fs::exists(late)) << c.name << ": the program was still running at 30 s";
        EXPECT_EQ(tableOf(folder), entered) << c.name;
    }
}

// The menu's Save ends the game as saved: closing while its message shows
// keeps that game for Continue and enters nothing into the table, however
// high its score.
TEST_F(CloseKeepsEarned, ClosingWhileTheGameSavedMessageShowsKeepsTheGameOutOfTheTable) {
    const fs::path folder = folderWith("game saved", scenes::layOutLastMove);
    const std::vector<std::string> before = tableOf(folder);
    const fs::path dump = folder.string() + ".json";
    // Escape opens the menu; Save is its second button.
    play(folder, continueSavedGame() + "5500 key 27\n7000 tap 120 144\n8000 close\n",
         {"--state-at", "7900", dump.string()});
    EXPECT_NE(readWhole(dump).find("\"endMessage\":\"Game Saved\""), std::string::npos) << readWhole(dump);
    EXPECT_EQ(tableOf(folder), before);
    const std::string saved = savedGameOf(folder);
    EXPECT_NE(saved.find("score 4860 pending 0 lines 31 difficulty 2 level 4"), std::string::npos) << saved;
}

// A hint shown during a game and an option changed on the Options screen are
// in config.xml after every way of closing there, without leaving the screen.
TEST_F(CloseKeepsEarned, TheHintsShownAndTheOptionsChangedOutliveEveryClose) {
    // A new Easy game left alone: the dragging hint (the seventh, InfoTip7)
    // shows at about 20.4 s. Options from the title: its first button turns
    // the returning player's Quiet sound into Normal.
    const std::string hint = "1200 tap 120 108\n2400 tap 120 62\n";
    const std::string sound = "1500 tap 120 176\n3000 tap 120 125\n";
    struct Case {
        const char* name;
        std::string script;
        int dumpMs;  // when the game is where it closes
        const char* key;
        std::string wanted;
        int signal;  // 0: the script's close
    };
    const Case cases[] = {
        {"hint, close", hint + "22000 close\n", 21500, "InfoTip7", "1", 0},
        {"hint, SIGTERM", hint, 21500, "InfoTip7", "1", SIGTERM},
        {"hint, SIGHUP", hint, 21500, "InfoTip7", "1", SIGHUP},
        {"sound, close", sound + "4000 close\n", 3500, "SoundVolume", "Normal", 0},
        {"sound, SIGINT", sound, 3500, "SoundVolume", "Normal", SIGINT},
    };
    for (const Case& c : cases) {
        const fs::path folder = folderWith(c.name, nullptr);
        ASSERT_NE(settingOf(folder, c.key), c.wanted) << c.name << ": the folder holds it already";
        const fs::path dump = folder.string() + ".json";
        if (c.signal) {
            playThenSignal(folder, c.script, c.dumpMs, c.signal);
        } else {
            play(folder, c.script, {"--state-at", std::to_string(c.dumpMs), dump.string()});
        }
        const std::string state = readWhole(dump);
        const bool isHint = c.key == std::string("InfoTip7");
        EXPECT_NE(state.find(isHint ? "\"hintOnShow\":6" : "\"SoundVolume\":\"Normal\""), std::string::npos)
            << c.name << ": " << state;
        EXPECT_EQ(settingOf(folder, c.key), c.wanted) << c.name;
    }
}

TEST_F(CloseKeepsEarned, TheExampleLeavesThePlayersSavedGameAlone) {
    const auto runOfFour = [] { scenes::layOutRunOfFour(0); };
    // From Choose Level (Continue offered above it): Watch Example Game.
    const std::string example = "1200 tap 120 108\n2400 tap 120 166\n";
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"closed while it plays", example + "9000 close\n"},
        {"closed while paused", example + "8000 keydown 80\n8100 keyup 80\n9000 close\n"},
        {"ended by a tap", example + "6000 tap 120 200\n9500 close\n"},
        {"played to its end", example + "90000 close\n"},
    };
    for (const Case& c : cases) {
        const fs::path folder = folderWith(c.name, runOfFour);
        const std::string before = readWhole(folder / SAVED_GAME_FILE);
        const fs::path dump = folder.string() + ".json", intro = folder.string() + "-intro.json";
        play(folder, c.script, {"--state-at", "5000", intro.string(), "--state-at", "9400", dump.string()});
        // The example's introduction shows: it is the example that leaves the file alone.
        EXPECT_NE(readWhole(intro).find("\"humanPlaying\":0"), std::string::npos) << c.name << ": no example";
        EXPECT_TRUE(readWhole(folder / SAVED_GAME_FILE) == before) << c.name << ": back.dat was written";
    }
    // Back on Choose Level after the example, Continue is still offered.
    EXPECT_NE(readWhole(dir / "ended by a tap.json").find("Continue Last Game"), std::string::npos);
}

}  // namespace
}  // namespace br::reliability
