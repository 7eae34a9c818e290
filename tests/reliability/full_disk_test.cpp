// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program on a save folder that fills up or goes away while it
// plays: it keeps running to the end of its session, says once per save that
// failed which file it could not save, leaves no temporary file, and every
// file it could not save is the one it had before.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include "reliability/game_process.h"
#include "reliability/save_folder.h"

namespace br::reliability {
namespace {

// The name entry session: config.xml at the start, back.dat and its moves
// when the saved game is taken up, back.dat again when it ends, scores.vhs for the new name,
// config.xml at the close.
const WritingSession& nameEntry() { return writingSessions()[0]; }

class SaveFailures : public testing::Test {
protected:
    fs::path dir, templ, folder;
    SavedFiles before, last;
    std::vector<std::string> saves;  // the files the session replaces, in order

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-full-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        templ = dir / "template";
        folder = dir / "save";
        ASSERT_TRUE(makeReturningFolder(templ, nameEntry().layOut));
        std::ofstream(dir / "script.txt") << nameEntry().script;
        before = readSavedFiles(templ);
        // The session run to its end: what it saves, in order, and what it leaves.
        copyFolder(templ, folder);
        std::vector<WriteEvent> events;
        ASSERT_EQ(watchWrites(start(), folder, events), 0) << output();
        for (const WriteEvent& e : events)
            if (e.replaced) saves.push_back(e.name);
        last = readSavedFiles(folder);
        ASSERT_EQ(saves, (std::vector<std::string>{"config.xml", "back.dat", MOVE_LOG_FILE, "back.dat", "scores.vhs",
                                                   "config.xml"}));
    }
    void TearDown() override {
        umount((dir / "small").c_str());  // the small tmpfs, if a check stopped its test before the end
        fs::remove_all(dir);
    }

    GameRun start(const std::vector<std::string>& env = {}, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--save-dir", folder.string(), "--script", (dir / "script.txt").string()};
        args.insert(args.end(), more.begin(), more.end());
        return startGame(args, dir / "output.txt", env);
    }
    std::string output() const { return readWhole(dir / "output.txt"); }

    // Checks a run in which some saves failed for `reason`: one line for each,
    // naming the file, in the order of the session's saves; a file none of
    // whose saves failed is the session's, one all of whose saves failed the
    // template's, and every file is whole. Answers how many saves failed.
    size_t checkFailedSaves(int status, const fs::path& filesAt, const std::string& reason) {
        EXPECT_EQ(status, 0) << output();
        const std::string named = "beadranks: cannot save " + folder.string() + "/";
        const std::string kept = " (" + reason + "); the previous file is kept";
        std::map<std::string, size_t> failed;
        size_t next = 0;
        const std::vector<std::string> lines = linesOf(output());
        for (const std::string& line : lines) {
            bool matched = false;
            while (next < saves.size() && !matched) matched = line == named + saves[next++] + kept;
            EXPECT_TRUE(matched) << "a line for no save of the session, in order: " << line;
            if (matched) ++failed[saves[next - 1]];
        }
        if (!fs::exists(filesAt)) return lines.size();
        EXPECT_EQ(temporaryFiles(filesAt), std::vector<std::string>{});
        EXPECT_EQ(folderDamage(filesAt, before), "");
        const SavedFiles now = readSavedFiles(filesAt);
        for (const char* name : SAVED_FILES) {
            const size_t tries = size_t(std::count(saves.begin(), saves.end(), name));
            if (failed[name] == 0) {
                EXPECT_TRUE(now.at(name) == last.at(name)) << name << " was saved";
            }
            if (failed[name] == tries) {
                EXPECT_TRUE(now.at(name) == before.at(name)) << name << " was never saved";
            }
        }
        return lines.size();
    }
};

TEST_F(SaveFailures, ADiskFillingAtAnyByteKeepsThePreviousFilesAndSaysWhichOnce) {
#ifndef BEADRANKS_FAULT_INJECTION
    GTEST_SKIP() << "the program is built without the write-failure switch";
#endif
    // The disk fills after 0 bytes, inside each save and between them: every
    // 257 bytes, and every 16 bytes around a small save (the sizes of the
    // session's first writes differ from the last ones by a few hundred bytes).
    constexpr size_t SMALL_SAVE = 1024, NEAR = 320, FINE_STEP = 16;
    size_t total = 0;
    std::vector<size_t> budgets;
    for (const std::string& name : saves) {
        const size_t size = last.count(name) ? last.at(name).size() : 0;
        if (size < SMALL_SAVE)
            for (size_t b = total > NEAR ? total - NEAR : 0; b <= total + NEAR; b += FINE_STEP) budgets.push_back(b);
        total += size;
    }
    for (size_t budget = 0; budget <= total + 200; budget += 257) budgets.push_back(budget);
    std::sort(budgets.begin(), budgets.end());
    std::vector<size_t> failedCounts;
    for (size_t budget : budgets) {
        copyFolder(templ, folder);
        const int status = waitGame(start({"BEADRANKS_FAIL_WRITES_AFTER=" + std::to_string(budget)}));
        const size_t failed = checkFailedSaves(status, folder, "No space left on device");
        // Once full, the disk takes nothing more: the failed saves are the last ones.
        const std::vector<std::string> lines = linesOf(output());
        for (size_t i = 0; i < lines.size() && failed <= saves.size(); ++i)
            EXPECT_NE(lines[i].find("/" + saves[saves.size() - failed + i] + " ("), std::string::npos) << lines[i];
        failedCounts.push_back(failed);
        if (HasFailure()) FAIL() << "with the disk full after " << budget << " bytes";
    }
    // From every save failing down to none: each save was the first to fail once.
    for (size_t failed = 0; failed <= saves.size(); ++failed)
        EXPECT_NE(std::find(failedCounts.begin(), failedCounts.end(), failed), failedCounts.end()) << failed;
}

// A real full disk: a small tmpfs, filled up to a few pages, when this
// machine lets the test mount one.
TEST_F(SaveFailures, ASmallTmpfsThatFillsUpKeepsThePreviousFiles) {
    const fs::path mountPoint = dir / "small";
    fs::create_directories(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here: " << std::strerror(errno);
    folder = mountPoint / "save";
    std::vector<size_t> failedCounts;
    for (long roomPages : {0L, 1L, 2L, 3L, 4L}) {
        copyFolder(templ, folder);
        // Fills the rest of the disk, then frees the pages the test leaves room for.
        {
            std::ofstream filler(mountPoint / "filler", std::ios::binary);
            const std::string page(4096, 'f');
            while (filler.write(page.data(), page.size())) {}
        }
        const auto size = fs::file_size(mountPoint / "filler");
        fs::resize_file(mountPoint / "filler", size > uintmax_t(roomPages) * 4096 ? size - roomPages * 4096 : 0);
        const int status = waitGame(start());
        failedCounts.push_back(checkFailedSaves(status, folder, "No space left on device"));
        fs::remove(mountPoint / "filler");
        if (HasFailure()) ADD_FAILURE() << "with " << roomPages << " pages free";
    }
    umount(mountPoint.c_str());
    EXPECT_EQ(failedCounts.front(), saves.size()) << "a full disk takes no save";
    EXPECT_LT(failedCounts.back(), saves.size()) << "four free pages take the first saves";
}

// The save folder moved away or deleted while the game plays, right after the
// saved game was taken up; the state dump at that moment goes into a pipe the
// test holds, so that the game waits there while the folder goes.
TEST_F(SaveFailures, AFolderThatGoesAwayMidGameEndsEachLaterSaveWithOneLine) {
    for (const bool moved : {true, false}) {
        copyFolder(templ, folder);
        const fs::path pipe = dir / "pause.json", movedTo = dir / "moved";
        fs::remove_all(movedTo);
        fs::remove(pipe);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // Two dumps at the same moment, each into a pipe of its own: once the
        // first is read, the game waits to open the second, held still until
        // the folder has gone (its simulated clock would otherwise run on to
        // the next save while the folder is removed).
        const fs::path held = dir / "held.json";
        fs::remove(held);
        ASSERT_EQ(mkfifo(held.c_str(), 0600), 0);
        const GameRun run = start({}, {"--state-at", "3000", pipe.string(), "--state-at", "3000", held.string()});
        char buffer[4096];
        for (const fs::path& dump : {pipe, held}) {
            const int reader = open(dump.c_str(), O_RDONLY);  // returns once the game opens it
            ASSERT_GE(reader, 0);
            while (read(reader, buffer, sizeof buffer) > 0) {}
            close(reader);
            if (dump == held) continue;
            if (moved)
                fs::rename(folder, movedTo);
            else
                fs::remove_all(folder);
        }
        // back.dat at the game's end, scores.vhs for the name, config.xml at the close.
        EXPECT_EQ(checkFailedSaves(waitGame(run), movedTo, "No such file or directory"), 3u) << moved;
        EXPECT_FALSE(fs::exists(folder)) << "nothing made the folder again";
        if (moved) {
            // What was in the folder up to the move, and starts like any other.
            EXPECT_EQ(readSavedFiles(movedTo).at("scores.vhs"), before.at("scores.vhs"));
            EXPECT_EQ(laterStartProblems(movedTo, dir), "");
        }
    }
    // A start on the folder that went away makes it anew.
    const fs::path dump = dir / "new.json";
    ASSERT_EQ(
        waitGame(startGame({"--save-dir", folder.string(), "--quit-at", "300", "--state-at", "200", dump.string()},
                           dir / "output.txt")),
        0)
        << output();
    EXPECT_NE(readWhole(dump).find("\"screenName\":\"Title\""), std::string::npos);
    EXPECT_EQ(damageOf(folder, "scores.vhs"), "");
    EXPECT_TRUE(fs::exists(folder / "config.xml"));
}

}  // namespace
// The in-game menu's Save on a full disk: the game is not ended as saved (it
// would be lost); it plays on, and a notice says the save failed. With room on
// the disk the same script saves.
TEST(MenuSave, ASaveThatFailsLeavesTheGameRunning) {
#ifndef BEADRANKS_FAULT_INJECTION
    GTEST_SKIP() << "the program is built without the write-failure switch";
#endif
    char pattern[] = "/tmp/beadranks-unsaved-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const WritingSession& save = writingSessions()[1];
    std::ofstream(dir / "script.txt") << save.script;
    for (const bool full : {false, true}) {
        const fs::path folder = dir / (full ? "full" : "room"), dump = dir / (full ? "full.json" : "room.json");
        ASSERT_TRUE(makeReturningFolder(folder, save.layOut));
        const std::vector<std::string> env =
            full ? std::vector<std::string>{"BEADRANKS_FAIL_WRITES_AFTER=0"} : std::vector<std::string>{};
        const GameRun run = startGame({"--save-dir", folder.string(), "--script", (dir / "script.txt").string(),
                                       "--state-at", "8500", dump.string()},
                                      dir / "output.txt", env);
        ASSERT_EQ(waitGame(run), 0) << readWhole(dir / "output.txt");
        const std::string state = readWhole(dump);
        if (full) {
            EXPECT_NE(state.find("\"screenName\":\"In Game\""), std::string::npos) << state;
            EXPECT_NE(state.find("\"gameEnded\":false"), std::string::npos) << state;
            EXPECT_NE(readWhole(dir / "output.txt").find("back.dat"), std::string::npos) << "the failure unsaid";
            // ... and the player reads it on screen too.
            EXPECT_NE(state.find("\"notice\":\"The game could not be saved."), std::string::npos) << state;
        } else {
            EXPECT_NE(state.find("\"endMessage\":\"Game Saved\""), std::string::npos) << state;
            EXPECT_NE(state.find("\"notice\":\"\""), std::string::npos) << state;
        }
    }
    fs::remove_all(dir);
}

}  // namespace br::reliability
