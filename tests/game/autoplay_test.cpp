// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Autoplay: its command line, games that depend only on their inputs, the
// three ways a game ends, and the player's files left alone.
#include <filesystem>
#include <regex>
#include <sstream>

#include "game/autoplay.h"
#include "game/saved_game.h"
#include "game_fixture.h"

namespace br::test {
namespace {

using Autoplay = GameFixture;

// Runs the parser as the program's start would: the first argument stands for the program's name.
// The vector is taken by value, so the insertion leaves the caller's list as it was. The
// const_cast only fits the argv type; the strings are literals, so the parser must not write to
// them.
bool parse(std::vector<const char*> args, AutoplayOptions& options) {
    args.insert(args.begin(), "beadranks");
    return parseAutoplayArguments(int(args.size()), const_cast<char**>(args.data()), options);
}

// Collects what a run prints in a memory stream instead of a file, so that the tests can compare
// it as text.
std::string runToText(const AutoplayOptions& options) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    runAutoplay(options, out);
    // Closing comes before reading: text and size are only sure to be up to date after a flush or
    // close. The buffer outlives the stream and is freed here once it is copied.
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

TEST(AutoplayArguments, AcceptsTheDefinedFormOnly) {
    AutoplayOptions o{};
    // The -3 must be taken as the seed's value although it starts with a dash. What is not given
    // keeps its default: difficulty 1, and -1 for no move limit.
    ASSERT_TRUE(parse({"--autoplay", "5", "--seed", "-3"}, o));
    EXPECT_EQ(o.games, 5);
    EXPECT_EQ(o.seed, -3);
    EXPECT_EQ(o.difficulty, 1);
    EXPECT_EQ(o.maxMoves, -1);
    // The options may come in any order, and a limit of 0 moves is valid.
    ASSERT_TRUE(parse({"--max-moves", "0", "--difficulty", "3", "--seed", "9", "--autoplay", "1"}, o));
    EXPECT_EQ(o.difficulty, 3);
    EXPECT_EQ(o.maxMoves, 0);
    EXPECT_EQ(o.ruleSet, RULES_CLASSIC);
    ASSERT_TRUE(parse({"--autoplay", "1", "--rules", "large", "--seed", "9"}, o));
    EXPECT_EQ(o.ruleSet, RULES_LARGE);
    EXPECT_EQ(o.player, PLAYER_EXAMPLE);
    EXPECT_FALSE(o.playerNamed);
    ASSERT_TRUE(parse({"--autoplay", "1", "--player", "coach", "--seed", "9"}, o));
    EXPECT_EQ(o.player, PLAYER_COACH);
    EXPECT_TRUE(o.playerNamed);
    // Naming the default player gives the same player as leaving it out; only playerNamed tells
    // the two apart.
    ASSERT_TRUE(parse({"--player", "example", "--autoplay", "1", "--seed", "9"}, o));
    EXPECT_EQ(o.player, PLAYER_EXAMPLE);
    EXPECT_TRUE(o.playerNamed);

    // Both --autoplay and --seed are required, no option may be repeated, and words are
    // case-sensitive. Although -1 is the stored default for maxMoves, it is refused as an
    // argument. Two games from seed 2147483647 would need 2147483648 for the second, one more than
    // 32 signed bits hold.
    const std::vector<std::vector<const char*>> bad = {
        {"--autoplay", "5"},
        {"--seed", "1"},
        {"--autoplay", "0", "--seed", "1"},
        {"--autoplay", "5", "--seed"},
        {"--autoplay", "x", "--seed", "1"},
        {"--autoplay", "5", "--seed", "1x"},
        {"--autoplay", "5", "--seed", "1", "--difficulty", "4"},
        {"--autoplay", "5", "--seed", "1", "--max-moves", "-1"},
        {"--autoplay", "5", "--seed", "1", "--seed", "2"},
        {"--autoplay", "5", "--seed", "1", "--mute"},
        {"--autoplay", "5", "--seed", "1", "--rules", "Large"},
        {"--autoplay", "5", "--seed", "1", "--rules"},
        {"--autoplay", "5", "--seed", "1", "--rules", "small", "--rules", "small"},
        {"--autoplay", "5", "--seed", "1", "--player", "Coach"},
        {"--autoplay", "5", "--seed", "1", "--player"},
        {"--autoplay", "5", "--seed", "1", "--player", "coach", "--player", "coach"},
        {"--autoplay", "2", "--seed", "2147483647"},
        {"--autoplay", "1", "--seed", "99999999999"},
    };
    for (const auto& args : bad) EXPECT_FALSE(parse(args, o)) << args[0] << " " << args.size();
}

TEST_F(Autoplay, AGameDependsOnlyOnItsInputs) {
    const std::string first = runToText({3, 40, 2, -1, RULES_CLASSIC});
    const std::string again = runToText({3, 40, 2, -1, RULES_CLASSIC});
    // Keeps the game lines and cuts the summary, whose decisions per second depend on the clock
    // and differ between equal runs.
    auto games = [](const std::string& text) { return text.substr(0, text.find("autoplay ")); };
    EXPECT_EQ(games(first), games(again));
    EXPECT_NE(games(first), games(runToText({3, 41, 2, -1, RULES_CLASSIC})));
    // Game g of a run is the game of seed S + g on its own.
    const std::string third = runToText({1, 42, 2, -1, RULES_CLASSIC});
    // The lone game is numbered 0 but is number 2 in the longer run, so the comparison starts at
    // the seed, 40 + 2 = 42.
    EXPECT_NE(games(first).find(games(third).substr(games(third).find(" seed="))), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(first.rfind("game=0 seed=40 difficulty=2 rules=classic moves=", 0), 0u);
    EXPECT_NE(first.find("\nautoplay games=3 moves="), std::string::npos);
    EXPECT_NE(first.find(" decisions_per_second="), std::string::npos);
}

TEST_F(Autoplay, GamesEndFullAtTheLimitOrStuck) {
    // The limit of 7 stops the play from outside, so the game itself has not ended.
    const AutoplayResult limited = playAutoGame(5, 1, 7);
    EXPECT_EQ(limited.end, END_LIMIT);
    EXPECT_EQ(limited.moves, 7);
    EXPECT_FALSE(game.gameEnded);

    const AutoplayResult full = playAutoGame(5, 3, -1);
    EXPECT_EQ(full.end, END_FULL);
    EXPECT_TRUE(game.gameEnded);
    EXPECT_STREQ(game.endMessage, "Game Over");
    EXPECT_EQ(countEmptyCells(), 0);
    EXPECT_GT(full.moves, 7);
    // Each decision led to a move: the full board ends the game without asking the player once
    // more.
    EXPECT_EQ(full.decisions, full.moves);
}

// Short games by the coach and by the example on the same seeds: every line
// names its player and the moves that removed a run, the coach's summary its
// decision times, and the coach scores more.
TEST_F(Autoplay, TheCoachPlaysTheSameSeedsBetterAndSaysSo) {
    const std::regex line(
        "game=\\d+ seed=\\d+ difficulty=1 rules=classic moves=30 score=(\\d+) lines=\\d+ level=\\d+ end=limit "
        "clearing_moves=(\\d+) player=(coach|example)");
    // Indexed by the player constants, so these must be 0 and 1. The final check works in
    // integers: 910 * 11 / 10 is 1001, which 1146 exceeds.
    int scores[2] = {0, 0};
    for (uint8_t player : {PLAYER_EXAMPLE, PLAYER_COACH}) {
        // Five games, seeds 20 to 24, of 30 moves each, which gives the 150 moves expected in the
        // summary.
        AutoplayOptions o{5, 20, 1, 30, RULES_CLASSIC};
        o.player = player;
        o.playerNamed = true;
        const std::string out = runToText(o);
        std::istringstream lines(out);
        std::string text;
        int games = 0;
        // The loop stops at the first line that is not a game's and leaves it in text, where the
        // summary checks below read it.
        while (std::getline(lines, text) && text.rfind("game=", 0) == 0) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(text, m, line)) << text;
            EXPECT_EQ(m[3], player == PLAYER_COACH ? "coach" : "example");
            EXPECT_GT(std::stoi(m[2]), 0);
            scores[player] += std::stoi(m[1]);
            ++games;
        }
        EXPECT_EQ(games, 5);
        if (player == PLAYER_COACH)
            EXPECT_TRUE(std::regex_match(text, std::regex("autoplay games=5 moves=150 decisions_per_second=\\d+ "
                                                          "ms_per_decision_median=[0-9.]+ "
                                                          "ms_per_decision_max=[0-9.]+ player=coach")))
                << text;
        else
            EXPECT_TRUE(std::regex_match(text, std::regex("autoplay games=5 moves=150 decisions_per_second=\\d+ "
                                                          "player=example")))
                << text;
    }
    // Measured: 1146 points against 910 (seven runs of five in each example game); the
    // games are a function of their seeds, so a tenth more holds unless the coach plays worse.
    EXPECT_GT(scores[PLAYER_COACH], scores[PLAYER_EXAMPLE] * 11 / 10)
        << "coach " << scores[PLAYER_COACH] << ", example " << scores[PLAYER_EXAMPLE];
}

TEST_F(Autoplay, ThePlayersFilesAreLeftAlone) {
    // The contents need not be a real save or score table, since only unchanged bytes matter.
    writeText("data/back.dat", "a saved game");
    writeText("data/scores.vhs", "the scores");
    runToText({2, 1, 1, -1, RULES_CLASSIC});
    EXPECT_EQ(readText("data/back.dat"), "a saved game");
    EXPECT_EQ(readText("data/scores.vhs"), "the scores");
    // Counting the folder's entries also catches a file the run might add, which the two content
    // checks would miss.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root / "data")) ++files;
    EXPECT_EQ(files, 2);
    EXPECT_EQ(gameHooks.deleteSave, recordDelete);  // the hooks are put back
}

}  // namespace
}  // namespace br::test
