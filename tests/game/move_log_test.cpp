// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The log of the game's moves for the look back: what a move records, the
// undo that takes it back out, the ring of the last moves, and its file
// beside the saved game, carried through and refused when damaged or of
// another game.
#include <cstring>
#include <string>

#include "base/byte_order.h"
#include "formats/twin_cases.h"
#include "game/move_log.h"
#include "game/saved_game.h"
#include "game_fixture.h"
#include "kept_game.h"

namespace br::test {
namespace {

using MoveLog = GameFixture;

bool samePosition(const SeenPosition& a, const SeenPosition& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameLogged(const LoggedMove& a, const LoggedMove& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<LoggedMove> wholeLog() {
    std::vector<LoggedMove> log;
    for (int i = 0; i < loggedMoveCount(); ++i) log.push_back(loggedMove(i));
    return log;
}

// A new game of the rule set at Medium, the example player's moves into it.
void playInto(RuleSetIndex ruleSet, int moves, int32_t seed) {
    resetGameState();
    clearPopParticles();
    game.ruleSet = ruleSet;
    game.difficulty = 2;
    seedRandom(seed);
    setUpNewGame();
    for (int m = 0; m < moves; ++m) {
        playOneMove();
        ASSERT_FALSE(game.gameEnded);
    }
}

std::string moveFile(RuleSetIndex ruleSet) { return std::string("data/") + moveLogFileOf(ruleSet); }

TEST_F(MoveLog, AMoveIsLoggedWithThePositionBeforeItAndARefusedOneIsNot) {
    game.ruleSet = RULES_LARGE;  // shows the landing cells
    setUpNewGame();
    setBoard({"12.........", "2..........", "...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "3.........."});
    ASSERT_GE(game.landing[0], 0);
    game.level = 4;
    addLineProgress(0);
    ASSERT_EQ(loggedMoveCount(), 0);

    // Ball (0, 0) is walled in: no path to (5, 5); a click on the ball at
    // (1, 0) selects it instead.
    select(0, 0);
    actOnCell(5, 5);
    select(0, 10);
    actOnCell(1, 0);
    EXPECT_EQ(loggedMoveCount(), 0) << "a refused move or a click on a ball is no move";

    const SeenPosition before = seenPosition();
    ASSERT_EQ(before.level, 4);
    ASSERT_EQ(before.comingCount, game.ballsPerTurn);
    ASSERT_GE(before.coming[0], 0);
    ASSERT_EQ(before.cells[0 * 11 + 10], 3);  // (0, 10), column by column
    select(0, 10);
    actOnCell(6, 10);
    ASSERT_EQ(loggedMoveCount(), 1);
    const LoggedMove& m = loggedMove(0);
    EXPECT_TRUE(samePosition(m.before, before)) << "the board, the tray and the level before the move";
    EXPECT_TRUE((m.move == CoachMove{0, 10, 6, 10}));
    EXPECT_EQ(m.before.cells[0 * 11 + 10], 3);
    EXPECT_EQ(m.before.cells[6 * 11 + 10], COLOUR_EMPTY);
    EXPECT_EQ(firstLoggedMoveNumber(), 1);

    // A new game starts a new log, and with no hints.
    game.hintsUsed = 4;
    setUpNewGame();
    EXPECT_EQ(loggedMoveCount(), 0);
    EXPECT_EQ(game.hintsUsed, 0);
}

TEST_F(MoveLog, UndoDropsTheLastMoveOnlyWhenTheBoardIsBackToIt) {
    playInto(RULES_CLASSIC, 2, 21);
    ASSERT_EQ(loggedMoveCount(), 2);
    const LoggedMove first = loggedMove(0), second = loggedMove(1);
    playOneMove();
    ASSERT_EQ(loggedMoveCount(), 3);
    ASSERT_TRUE(undoLastMove());
    ASSERT_EQ(loggedMoveCount(), 2);
    EXPECT_TRUE(sameLogged(loggedMove(0), first));
    EXPECT_TRUE(sameLogged(loggedMove(1), second));
    EXPECT_FALSE(undoLastMove()) << "one move only";
    EXPECT_EQ(loggedMoveCount(), 2);

    // The menu's snapshot of the position after the move: the undo brings
    // back that same position, so the move stays in the log.
    playOneMove();
    ASSERT_EQ(loggedMoveCount(), 3);
    const LoggedMove third = loggedMove(2);
    ASSERT_TRUE(takeSnapshot());
    ASSERT_TRUE(undoLastMove());
    EXPECT_EQ(loggedMoveCount(), 3);
    EXPECT_TRUE(sameLogged(loggedMove(2), third));
}

TEST_F(MoveLog, TheRingKeepsTheLastMovesAndTheirNumbers) {
    // Each move told apart by its level and target cell.
    const auto moveNumbered = [](int n) {
        SeenPosition p = seenPosition();
        p.level = int8_t(1 + n % LEVELS);
        p.cells[0] = 0;
        return LoggedMove{p, CoachMove{0, 0, int8_t(1 + n % 8), int8_t(n / 8 % 9)}};
    };
    setUpNewGame();
    setBoard(std::vector<std::string>(9, "........."));
    for (int n = 1; n <= MOVE_LOG_CAPACITY + 5; ++n) {
        const LoggedMove m = moveNumbered(n);
        logMove(m.before, m.move);
    }
    ASSERT_EQ(loggedMoveCount(), MOVE_LOG_CAPACITY);
    EXPECT_EQ(firstLoggedMoveNumber(), 6);
    for (int i : {0, 1, 994, MOVE_LOG_CAPACITY - 1})
        EXPECT_TRUE(sameLogged(loggedMove(i), moveNumbered(6 + i))) << "kept move " << i;
    // The undo of the newest: the oldest kept stays the same.
    cellAt(0, 0).colour = 0;
    forgetUndoneMove();
    EXPECT_EQ(loggedMoveCount(), MOVE_LOG_CAPACITY - 1);
    EXPECT_EQ(firstLoggedMoveNumber(), 6);
    EXPECT_TRUE(sameLogged(loggedMove(0), moveNumbered(6)));
}

TEST_F(MoveLog, ASavedGameCarriesItsMovesAndHints) {
    for (RuleSetIndex r : {RULES_CLASSIC, RULES_LARGE}) {
        SCOPED_TRACE(RULE_SETS[r].key);
        playInto(r, 5, 30 + r);
        game.hintsUsed = 3;
        const std::vector<LoggedMove> log = wholeLog();
        ASSERT_EQ(log.size(), 5u);
        if (RULE_SETS[r].landingShown) {
            ASSERT_GE(log[4].before.landing[0], 0) << "the landing cells are logged";
        }
        ASSERT_TRUE(saveGame());
        EXPECT_EQ(readText(moveFile(r)).size(), size_t(15 + 8 + cellCount() + 5 * (16 + cellCount()) + TRAILER_SIZE));

        playInto(r, 1, 90);
        ASSERT_TRUE(loadSavedGame());
        ASSERT_EQ(loggedMoveCount(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(sameLogged(loggedMove(i), log[size_t(i)])) << "move " << i;
        EXPECT_EQ(firstLoggedMoveNumber(), 1);
        EXPECT_EQ(game.hintsUsed, 3);

        // A deleted game leaves a log of no moves and no hints in the file.
        deleteSavedGame();
        const std::string emptied = readText(moveFile(r));
        ASSERT_EQ(emptied.size(), size_t(15 + 8 + cellCount() + TRAILER_SIZE));
        EXPECT_EQ(emptied.substr(15, 2), std::string(2, '\0')) << "no hints";
        EXPECT_EQ(emptied.substr(21, 2), std::string(2, '\0')) << "no moves";
        // The next game's save writes its own moves and hints.
        playInto(r, 1, 91);
        ASSERT_TRUE(saveGame());
        playInto(r, 0, 92);
        game.hintsUsed = 8;
        ASSERT_TRUE(loadSavedGame());
        EXPECT_EQ(loggedMoveCount(), 1);
        EXPECT_EQ(game.hintsUsed, 0);
    }
}

TEST_F(MoveLog, AFullRingIsSavedWithTheNumberOfItsFirstMove) {
    playInto(RULES_CLASSIC, 1, 44);
    const LoggedMove last = loggedMove(0);
    for (int n = 0; n < MOVE_LOG_CAPACITY + 9; ++n) logMove(last.before, last.move);
    ASSERT_EQ(firstLoggedMoveNumber(), 11);
    const std::vector<LoggedMove> log = wholeLog();
    ASSERT_TRUE(saveGame());
    clearMoveLog();
    ASSERT_TRUE(loadSavedGame());
    ASSERT_EQ(loggedMoveCount(), MOVE_LOG_CAPACITY);
    EXPECT_EQ(firstLoggedMoveNumber(), 11);
    EXPECT_TRUE(sameLogged(loggedMove(MOVE_LOG_CAPACITY - 1), log.back()));
    EXPECT_TRUE(sameLogged(loggedMove(0), log.front()));
}

// Offsets in a Classic file: the header (15 bytes), the hints (2), the first
// move's number (4), the count (2), the board (81), then 97 bytes a move:
// level, count of the tray's balls, five colours, five landing cells, the
// board (81) and the move (4).
constexpr size_t AT_HINTS = 15, AT_FIRST = 17, AT_COUNT = 21, AT_BOARD = 23, AT_MOVES = 104, MOVE_BYTES = 97;
constexpr size_t AT_LEVEL = 0, AT_TRAY = 1, AT_COMING = 2, AT_LANDING = 7, AT_CELLS = 12, AT_MOVE = 93;
constexpr uint8_t E_CELL = 0xFF;  // an empty cell: -1

TEST_F(MoveLog, ADamagedOrForeignLogIsRefusedWithNoMovesAndNoHints) {
    playInto(RULES_CLASSIC, 3, 52);
    game.hintsUsed = 2;
    ASSERT_TRUE(saveGame());
    const std::string text = readText(moveFile(RULES_CLASSIC));
    const Bytes saved(text.begin(), text.end());
    ASSERT_EQ(saved.size(), AT_MOVES + 3 * MOVE_BYTES + TRAILER_SIZE);
    const Bytes body = cutTo(saved, saved.size() - TRAILER_SIZE);
    const size_t second = AT_MOVES + MOVE_BYTES;
    const CoachMove move = loggedMove(1).move;
    const size_t from = AT_CELLS + size_t(move.fromCol * 9 + move.fromRow),
                 to = AT_CELLS + size_t(move.toCol * 9 + move.toRow);
    ASSERT_EQ(body.at(AT_LEVEL + second), game.level) << "no level gained in three moves";
    ASSERT_LT(body.at(AT_TRAY + second), 5) << "a free place in the tray";
    ASSERT_LT(body.at(second + from), 9) << "the second move's ball";

    // A body changed at `at`, given a correct trailer.
    // The bytes are kept in the case: a list's own array ends with the expression that made it.
    const auto changed = [&](size_t at, std::initializer_list<uint8_t> list) {
        return
            [=, bytes = Bytes(list)](bool damaged) { return withTrailer(damaged ? withBytes(body, at, bytes) : body); };
    };
    const auto repeatedMoves = [&](int count) {
        Bytes b = cutTo(body, AT_MOVES);
        storeBE16(b.data() + AT_COUNT, uint16_t(count));
        for (int i = 0; i < count; ++i)
            b.insert(b.end(), body.begin() + AT_MOVES, body.begin() + AT_MOVES + MOVE_BYTES);
        return withTrailer(b);
    };
    const std::vector<TwinCase> cases = {
        {"a damaged byte under the trailer",
         [&](bool damaged) {
             Bytes b = withTrailer(body);
             if (damaged) b[second + AT_CELLS + 5] ^= 0x40;
             return b;
         }},
        {"the board the log ends on is not the saved game's",
         [&](bool damaged) {
             Bytes b = body;
             for (size_t i = 0; i < 81 && damaged; ++i)
                 if (b[AT_BOARD + i] == E_CELL) {
                     b[AT_BOARD + i] = 4;
                     break;
                 }
             return withTrailer(b);
         }},
        {"a count past the log's capacity",
         [&](bool damaged) { return repeatedMoves(damaged ? MOVE_LOG_CAPACITY + 1 : MOVE_LOG_CAPACITY); }},
        {"the count says more moves than the file holds", changed(AT_COUNT, {0, 4})},
        {"the count says fewer moves than the file holds", changed(AT_COUNT, {0, 2})},
        {"a truncated file", [&](bool damaged) { return withTrailer(damaged ? cutTo(body, body.size() - 1) : body); }},
        {"a file cut short under its trailer",
         [&](bool damaged) { return damaged ? cutTo(withTrailer(body), saved.size() - 1) : withTrailer(body); }},
        {"another rule set's key", changed(5, {'s', 'm', 'a', 'l', 'l', 0, 0, 0})},
        {"another kind of file", changed(0, {'B', 'R', 'S', 'G'})},
        {"another version", changed(4, {2})},
        {"the first move numbered 0", changed(AT_FIRST, {0, 0, 0, 0})},
        {"a level past the last", changed(second + AT_LEVEL, {LEVELS + 1})},
        {"level 0", changed(second + AT_LEVEL, {0})},
        {"more balls in the tray than a turn brings", changed(second + AT_TRAY, {MAX_BALLS_PER_TURN + 1})},
        {"a tray's colour past the joker", changed(second + AT_COMING + 1, {COLOUR_JOKER + 1})},
        {"a colour where the tray holds no ball", changed(second + AT_COMING + 4, {2})},
        {"a board's colour past the joker", changed(second + AT_CELLS + 80, {COLOUR_JOKER + 1})},
        {"a landing cell past the board", changed(second + AT_LANDING, {81})},
        {"a move to a column off the board", changed(second + AT_MOVE + 2, {9})},
        {"a move from a row off the board", changed(second + AT_MOVE + 1, {9})},
        {"a move from an empty cell", changed(second + from, {E_CELL})},
        {"a move onto a ball", changed(second + to, {5})},
    };
    for (const TwinCase& c : cases) {
        SCOPED_TRACE(c.check);
        writeBytes(moveFile(RULES_CLASSIC), c.make(false));
        resetGameState();
        ASSERT_TRUE(loadSavedGame());
        EXPECT_GT(loggedMoveCount(), 0) << "the intact twin";
        EXPECT_EQ(game.hintsUsed, 2) << "the intact twin";

        writeBytes(moveFile(RULES_CLASSIC), c.make(true));
        resetGameState();
        ASSERT_TRUE(loadSavedGame()) << "the game itself is still continued";
        EXPECT_EQ(loggedMoveCount(), 0);
        EXPECT_EQ(game.hintsUsed, 0);
        EXPECT_EQ(firstLoggedMoveNumber(), 1);
    }
}

TEST_F(MoveLog, TheLogOfAnEarlierSaveIsNotTakenForALaterGame) {
    playInto(RULES_LARGE, 2, 61);
    game.hintsUsed = 1;
    ASSERT_TRUE(saveGame());
    const std::string earlier = readText(moveFile(RULES_LARGE));
    playOneMove();
    ASSERT_TRUE(saveGame());
    writeText(moveFile(RULES_LARGE), earlier);
    resetGameState();
    game.ruleSet = RULES_LARGE;
    ASSERT_TRUE(loadSavedGame());
    EXPECT_EQ(loggedMoveCount(), 0);
    EXPECT_EQ(game.hintsUsed, 0);
}

}  // namespace
}  // namespace br::test
