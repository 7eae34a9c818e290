// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program closed (by the window's close message, SIGTERM or SIGINT)
// on every screen where the player has something to lose: a game under way
// is saved exactly as closing during play saves it, a new high score goes
// into the table as it would on OK, and the example game never touches the
// player's saved game.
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
        for (const BoardCell& cell : game.cells) text += char('a' + cell.colour + 1);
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
        ASSERT_TRUE(fs::exists(dump)) << readWhole(output);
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
    for (const int signal : {SIGTERM, SIGINT}) {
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
