// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The snapshot: undo of the last move, and the saved game in "back.dat" as
// written, continued, deleted, changed and damaged.
#include "game/saved_game.h"
#include "base/guarded_file.h"
#include "game_fixture.h"
#include "kept_game.h"

namespace br::test {
namespace {

using SavedGame = GameFixture;

// Computes the trailer over whatever body it is given, so a deliberately damaged body still passes
// the integrity check and can be refused only for its length or contents.
std::string fileWith(std::string body) {
    uint8_t trailer[TRAILER_SIZE];
    makeIntegrityTrailer(reinterpret_cast<const uint8_t*>(body.data()), int32_t(body.size()), trailer);
    return body + std::string(trailer, trailer + TRAILER_SIZE);
}

TEST_F(SavedGame, UndoTakesBackExactlyOneMove) {
    game.difficulty = 2;
    setUpNewGame();
    game.score = 120;
    game.pendingPoints = 9;
    game.playTicks = 77;
    const Kept before = kept();
    playOneMove();
    ASSERT_NE(kept(), before);
    // Read after the move, not before it, so the later comparison shows that undo leaves the tray
    // position where the move put it.
    const float trayPos = game.nextBalls[0].trayPos;
    EXPECT_TRUE(undoLastMove());
    EXPECT_EQ(kept(), before);
    EXPECT_FALSE(hasSelection());
    EXPECT_EQ(game.nextBalls[0].trayPos, trayPos);  // the tray is not reset
    // One move can be taken back only once. The score is changed first so that a refused undo
    // which still wrote to the game would show.
    game.score = 5;
    EXPECT_FALSE(undoLastMove());
    EXPECT_EQ(game.score, 5);
}

TEST_F(SavedGame, UndoAfterALevelUpReturnsToTheOldLevelAndItsRules) {
    setBoard({"1111.....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "....1...."});
    refillQueue();
    game.level = 2;
    game.levelProgress = 45;  // level 2 is left at 48
    // Adds nothing to the progress, but runs before the state is kept, so the level and progress
    // set by hand have been through the level rules by then.
    addLineProgress(0);
    const Kept before = kept();
    select(4, 8);
    actOnCell(4, 0);
    ASSERT_EQ(game.level, 3);
    ASSERT_EQ(game.ballsPerTurn, 3);
    EXPECT_TRUE(undoLastMove());
    EXPECT_EQ(kept(), before);
    EXPECT_EQ(game.ballsPerTurn, 2);
}

TEST_F(SavedGame, ASavedGameContinuesOnceAndIsThenGone) {
    game.difficulty = 3;
    setUpNewGame();
    playOneMove();
    game.playTicks = 4321;
    // Four different bytes make the byte order visible: the file must hold 04 03 02 01 from offset
    // 178, lowest byte first.
    game.score = 0x01020304;
    const Kept saved = kept();
    ASSERT_TRUE(saveGame());

    const std::string file = readText("data/back.dat");
    ASSERT_EQ(file.size(), 5000u);
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(file[1], 6);
    // Each cell takes two bytes from offset 2, so column 2 of row 0 is at byte 6 and column 0 of
    // row 2 at byte 38; storing by columns would swap them.
    EXPECT_EQ(int8_t(file[2 + 2 * (0 * 9 + 2)]), cellAt(2, 0).colour);  // cells row by row
    EXPECT_EQ(int8_t(file[2 + 2 * (2 * 9 + 0)]), cellAt(0, 2).colour);
    EXPECT_EQ(file.substr(178, 4), std::string("\x04\x03\x02\x01", 4));
    // The filler runs from 198 to 4968, and the 32-byte trailer brings the file to 5000.
    EXPECT_EQ(file.substr(198, 4770), std::string(4770, ' '));

    setUpNewGame();
    ASSERT_NE(kept(), saved);
    EXPECT_TRUE(hasSavedGame());
    EXPECT_TRUE(loadSavedGame());
    EXPECT_EQ(kept(), saved);

    // Deleting leaves a full-length file with a valid trailer, so a good trailer alone doesn't
    // mean there is a game to continue.
    deleteSavedGame();
    EXPECT_EQ(readText("data/back.dat").size(), 5000u);
    EXPECT_TRUE(verifyIntegrityTrailer(SAVED_GAME_FILE));
    EXPECT_FALSE(hasSavedGame());
    EXPECT_FALSE(loadSavedGame());
}

TEST_F(SavedGame, AnEndedGameIsNeitherSnapshotNorSaved) {
    setUpNewGame();
    endGame("Quit Game", GAME_END_OVER);
    EXPECT_FALSE(takeSnapshot());
    EXPECT_FALSE(saveGame());
    EXPECT_FALSE(exists("data/back.dat"));
    // Neither refused call may leave a snapshot behind, so there is nothing to restore.
    EXPECT_FALSE(restoreSnapshot());
}

TEST_F(SavedGame, AChangedOrDamagedSaveIsNotOffered) {
    setUpNewGame();
    ASSERT_TRUE(saveGame());
    const std::string file = readText("data/back.dat");
    const std::string body = file.substr(0, 4968);

    std::string changed = file;
    // Byte 500 lies in the filler, so no game field changes and only the trailer can give the
    // change away.
    changed[500] = 'x';
    struct Case {
        const char* name;
        std::string file;
        bool unread = false;  // refused before it reaches the buffer, which stays as it was
    };
    // Overwrites bytes in place, keeping the length, and makes a new trailer. Values containing
    // zero bytes need an explicit string length, or the literal would end at the first zero.
    auto bodyWith = [&body](size_t at, std::string bytes) {
        std::string b = body;
        b.replace(at, bytes.size(), bytes);
        return fileWith(b);
    };
    // Numbers are stored lowest byte first: 01 e1 f5 05 at offset 182 is 100000001 pending points.
    const Case cases[] = {
        {"one byte changed", changed, true},
        {"short", fileWith(body.substr(0, 4967))},
        {"long", fileWith(body + " "), true},
        {"empty snapshot", bodyWith(0, std::string("\0", 1))},
        {"other format", bodyWith(1, "\x05")},
        {"colour past the joker", bodyWith(2, "\x0a")},
        {"colour below empty", bodyWith(2, "\xfe")},
        {"alpha above 100", bodyWith(3, "\x65")},
        {"empty queue entry", bodyWith(164, "\xff")},
        {"difficulty 4", bodyWith(186, std::string("\x04\0\0\0", 4))},
        {"level 0", bodyWith(190, std::string("\0\0", 2))},
        {"level 11", bodyWith(190, std::string("\x0b\0", 2))},
        // Counts the game goes on adding to: past any game they would overflow.
        {"negative lines", bodyWith(174, "\xff\xff\xff\xff")},
        {"score past any game", bodyWith(178, "\xf0\xff\xff\x7f")},
        {"negative score", bodyWith(178, std::string("\0\0\0\x80", 4))},
        {"pending points past any game", bodyWith(182, std::string("\x01\xe1\xf5\x05", 4))},
        {"play time past any game", bodyWith(194, "\xff\xff\xff\x7f")},
    };
    for (const Case& c : cases) {
        writeText("data/back.dat", c.file);
        // Puts a good game in the buffer that reading the file also uses. Restoring afterwards
        // tells the two refusals apart: it succeeds if the file never reached the buffer, and
        // fails if bad content replaced the snapshot.
        ASSERT_TRUE(takeSnapshot());
        EXPECT_FALSE(hasSavedGame()) << c.name;
        EXPECT_EQ(restoreSnapshot(), c.unread) << c.name;  // damaged content is never restored
    }
    // The untouched file is accepted again, so the refusals came from the changes and don't
    // outlast them.
    writeText("data/back.dat", file);
    EXPECT_TRUE(hasSavedGame());
}

TEST_F(SavedGame, AFailedSaveKeepsTheEarlierOne) {
    setUpNewGame();
    ASSERT_TRUE(saveGame());
    const std::string before = readText("data/back.dat");
    // Makes the game differ from the saved one; otherwise an overwritten file could look the same
    // as a kept one.
    playOneMove();
    // The body's 4968 bytes and 22 of the trailer's 32 fit, so the write fails 10 bytes short of
    // the end.
    fake.writeBudget = 4990;  // everything but the end of the trailer
    EXPECT_FALSE(saveGame());
    fake.writeBudget = -1;
    EXPECT_EQ(readText("data/back.dat"), before);
}

}  // namespace
}  // namespace br::test
