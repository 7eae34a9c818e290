// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long scripted session of the whole program: the example game and a human
// game over and over, with moves, undo, pause, the menu, Save and Continue.
// It must end cleanly (under the sanitizer build: no leak, no error; under
// valgrind: no error), come back to the title after every round with the
// same tracked memory, and leave whole files. The resident memory of the
// process is sampled and printed, a figure, never a pass mark.
//
// BEADRANKS_SOAK_MINUTES sets the simulated length (3 by default; the long
// runs, scripts/soak.sh, ask for 30 and more) and BEADRANKS_SOAK_WRAPPER a
// program to run the game under ("valgrind --error-exitcode=99 -q").
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "game/rule_sets.h"
#include "reliability/game_process.h"
#include "reliability/save_folder.h"
#include "support/scenes.h"

namespace br::reliability {
namespace {

constexpr int ROUND_MS = 67000;
// Within a round, from the title with no saved game back to it.
constexpr int AT_EXAMPLE = 10000, AT_HUMAN_GAME = 35000, AT_SAVED = 46000, AT_CONTINUED = 55000, AT_END = 66500;

// One round: the example game from Choose Level, ended by a tap; a new Easy
// game with taps on random cells, an undo, a pause and its end; the menu's
// Save; the results back to the title; Continue; more taps; the menu's Quit, and Yes.
void addRound(std::ostringstream& script, int t, std::mt19937& random) {
    const auto at = [&](int ms, const std::string& what) { script << t + ms << ' ' << what << '\n'; };
    const auto randomTaps = [&](int from, int to) {
        const RuleSet& played = RULE_SETS[RULES_CLASSIC];  // a new game's rules
        std::uniform_int_distribution<int> col(0, played.columns - 1), row(0, played.rows - 1);
        for (int ms = from; ms < to; ms += 250) {
            const int c = col(random);
            at(ms, scenes::cellTap(c, row(random)));
        }
    };
    at(0, "tap 120 108");     // Play Game
    at(1500, "tap 120 145");  // Watch Example Game
    // A tap ends the example only between the moves of its hand: taps until
    // it surely has, where Choose Level, back after the end message, has no button.
    for (int ms = 12000; ms < 24000; ms += 250) at(ms, "tap 120 230");
    at(27000, "tap 120 62");  // New Easy Game
    randomTaps(31000, 35000);
    at(35100, "key 0xC2");  // undo
    randomTaps(35500, 38000);
    at(38100, "key 80");  // pause
    at(39100, "key 80");  // resume
    randomTaps(39500, 42000);
    at(42000, "key 27");       // the menu
    at(43500, "tap 120 144");  // Save
    at(48000, "tap 170 290");  // the results' End
    at(49500, "tap 120 108");  // Play Game
    at(51000, "tap 120 50");   // Continue Last Game
    randomTaps(53000, 58000);
    at(59000, "key 27");       // the menu
    at(60500, "tap 120 216");  // Quit
    at(61000, "tap 75 172");   // Yes
    at(65000, "tap 170 290");  // the results' End
}

int environmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && text[0] ? std::atoi(text) : fallback;
}

std::vector<std::string> words(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text ? text : "");
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string valueOf(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 3;
    return json.substr(from, json.find_first_of(",}", from) - from);
}

TEST(Soak, RoundsOfPlayComeBackToTheTitleWithTheSameMemoryAndWholeFiles) {
    char pattern[] = "/tmp/beadranks-soak-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern, folder = dir / "save";
    ASSERT_TRUE(makeReturningFolder(folder, nullptr));
    const SavedFiles before = readSavedFiles(folder);

    const int minutes = std::max(1, environmentNumber("BEADRANKS_SOAK_MINUTES", 3));
    const int rounds = (minutes * 60000 + ROUND_MS - 1) / ROUND_MS;
    std::mt19937 random(7);
    std::ostringstream script;
    for (int r = 0; r < rounds; ++r) addRound(script, 1000 + r * ROUND_MS, random);
    const int endMs = 1000 + rounds * ROUND_MS;
    script << endMs << " close\n";
    std::ofstream(dir / "soak.txt") << script.str();

    // The first round looked at closely; then the end of every round (at most
    // 56 of them, spread evenly), where the title is back.
    std::vector<std::string> args = {"--save-dir", folder.string(), "--script", (dir / "soak.txt").string()};
    std::vector<std::pair<int, std::string>> dumps = {{1000 + AT_EXAMPLE, "example"},
                                                      {1000 + AT_HUMAN_GAME, "human"},
                                                      {1000 + AT_SAVED, "saved"},
                                                      {1000 + AT_CONTINUED, "continued"}};
    const int every = (rounds + 55) / 56;
    for (int r = 0; r < rounds; r += every)
        dumps.push_back({1000 + r * ROUND_MS + AT_END, "round-" + std::to_string(r)});
    for (const auto& [ms, name] : dumps)
        args.insert(args.end(), {"--state-at", std::to_string(ms), (dir / name).string()});

    // Resident memory sampled every few milliseconds of real time.
    const GameRun run = startGame(args, dir / "output.txt", {}, words(std::getenv("BEADRANKS_SOAK_WRAPPER")));
    ASSERT_GT(run.pid, 0);
    std::vector<long> resident;
    for (long kib; (kib = residentKiB(run.pid)) > 0 || resident.empty();) {
        if (kib > 1024) resident.push_back(kib);  // not the moment before the program replaced the child
        usleep(5000);
        if (resident.empty() && monotonicSeconds() - run.startedAt > 60) break;
    }
    // Minutes of play, slowed down by a sanitizer or valgrind where the soak script runs it so.
    const int status = waitGame(run, 120 + minutes * 60 * 30);
    const double seconds = monotonicSeconds() - run.startedAt;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readWhole(dir / "output.txt"), "") << "the program said something";

    const auto dump = [&](const std::string& name) { return readWhole(dir / name); };
    EXPECT_EQ(valueOf(dump("example"), "screenName"), "\"In Game\"");
    EXPECT_EQ(valueOf(dump("example"), "humanPlaying"), "0");
    EXPECT_EQ(valueOf(dump("human"), "humanPlaying"), "1");
    EXPECT_EQ(valueOf(dump("saved"), "endMessage"), "\"Game Saved\"");
    EXPECT_EQ(valueOf(dump("continued"), "screenName"), "\"In Game\"");
    EXPECT_EQ(valueOf(dump("continued"), "humanPlaying"), "1");
    std::string memory;
    for (size_t i = 4; i < dumps.size(); ++i) {
        const std::string json = dump(dumps[i].second);
        EXPECT_EQ(valueOf(json, "screenName"), "\"Title\"") << dumps[i].second;
        const std::string held = valueOf(json, "blocks") + " blocks, " + valueOf(json, "bytes") + " bytes";
        if (memory.empty()) memory = held;
        EXPECT_EQ(held, memory) << "tracked memory at the end of " << dumps[i].second;
    }
    EXPECT_EQ(folderDamage(folder, before), "");
    EXPECT_EQ(temporaryFiles(folder), std::vector<std::string>{});

    std::printf("soak: %d rounds, %.1f simulated minutes in %.1f s; tracked memory at each title: %s\n", rounds,
                endMs / 60000.0, seconds, memory.c_str());
    if (!resident.empty()) {
        std::printf("  resident KiB by tenths of the run:");
        for (int tenth = 0; tenth <= 10; ++tenth)
            std::printf(" %ld", resident[std::min(resident.size() - 1, resident.size() * size_t(tenth) / 10)]);
        std::printf("; peak %ld after the first tenth, %ld in it\n",
                    *std::max_element(resident.begin() + long(resident.size() / 10), resident.end()),
                    *std::max_element(resident.begin(), resident.begin() + long(resident.size() / 10) + 1));
    }
    if (!testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace br::reliability
