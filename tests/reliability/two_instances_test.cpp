// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two starts of the whole program on one save folder at the same moment:
// one plays its session, the other ends at once with 0, and the files are
// exactly what one session alone leaves. The one that plays is held at a
// state dump written into a pipe until the other has ended, so that the two
// overlap even when a loaded machine starts the second late.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "reliability/game_process.h"
#include "reliability/save_folder.h"

namespace br::reliability {
namespace {

TEST(TwoInstances, StartedTogetherOneRunsTheOtherEndsAndNoFileIsDamaged) {
    char pattern[] = "/tmp/beadranks-two-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern, templ = dir / "template", folder = dir / "save";
    const WritingSession& session = writingSessions()[0];  // writes all three files
    ASSERT_TRUE(makeReturningFolder(templ, session.layOut));
    std::ofstream(dir / "script.txt") << session.script;
    const auto args = [&](const fs::path& dump) {
        return std::vector<std::string>{"--save-dir", folder.string(), "--script",   (dir / "script.txt").string(),
                                        "--state-at", "9400",          dump.string()};
    };
    const auto outputOf = [&](int which) { return dir / ("output-" + std::to_string(which) + ".txt"); };
    const auto dumpOf = [&](int which) { return dir / ("dump-" + std::to_string(which)); };

    // What the session leaves when it runs alone.
    copyFolder(templ, folder);
    ASSERT_EQ(waitGame(startGame(args(dir / "alone.json"), outputOf(0))), 0) << readWhole(outputOf(0));
    const SavedFiles alone = readSavedFiles(folder);

    for (int round = 0; round < 10; ++round) {
        copyFolder(templ, folder);
        // The state dumps go into pipes: the instance that plays stops at its
        // dump, before it closes, until the test reads it. It holds the folder
        // while the other starts, however slowly a loaded machine starts it.
        for (int which : {0, 1}) {
            fs::remove(dumpOf(which));
            ASSERT_EQ(mkfifo(dumpOf(which).c_str(), 0600), 0);
        }
        // Started back to back, the first one in turn.
        const int first = round % 2;
        GameRun runs[2];
        runs[first] = startGame(args(dumpOf(first)), outputOf(first));
        runs[1 - first] = startGame(args(dumpOf(1 - first)), outputOf(1 - first));
        // The one that ends first stepped aside; the other waits at its dump.
        int stepper = -1, status = 0;
        for (int tries = 0; tries < 3000 && stepper < 0; ++tries) {
            for (int which : {0, 1})
                if (stepper < 0 && waitpid(runs[which].pid, &status, WNOHANG) == runs[which].pid) stepper = which;
            if (stepper < 0) usleep(10000);
        }
        ASSERT_GE(stepper, 0) << round << ": neither instance ended";
        const int player = 1 - stepper;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << round << ": " << readWhole(outputOf(stepper));
        const std::string said = readWhole(outputOf(stepper));
        EXPECT_NE(said.find("already running for " + folder.string()), std::string::npos) << round << ": " << said;
        EXPECT_EQ(linesOf(said).size(), 1u) << said;
        // The player goes on once its dump is read, and closes as alone.
        const std::string dump = readWhole(dumpOf(player));
        EXPECT_NE(dump.find("\"screenName\""), std::string::npos) << round << ": the player wrote no dump";
        EXPECT_EQ(waitGame(runs[player]), 0) << round << ": " << readWhole(outputOf(player));
        EXPECT_EQ(folderDamage(folder, alone), "") << round;
        EXPECT_TRUE(readSavedFiles(folder) == alone) << "round " << round << ": the files differ from one session's";
        EXPECT_EQ(temporaryFiles(folder), std::vector<std::string>{}) << round;
    }
    if (!testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace br::reliability
