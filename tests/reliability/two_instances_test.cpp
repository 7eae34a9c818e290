// Two starts of the whole program on one save folder at the same moment:
// one plays its session, the other ends at once with 0, and the files are
// exactly what one session alone leaves.
#include <gtest/gtest.h>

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
    const auto args = [&](int which) {
        return std::vector<std::string>{"--save-dir",
                                        folder.string(),
                                        "--script",
                                        (dir / "script.txt").string(),
                                        "--state-at",
                                        "9400",
                                        (dir / ("dump-" + std::to_string(which))).string()};
    };
    const auto outputOf = [&](int which) { return dir / ("output-" + std::to_string(which) + ".txt"); };

    // What the session leaves when it runs alone.
    copyFolder(templ, folder);
    ASSERT_EQ(waitGame(startGame(args(0), outputOf(0))), 0) << readWhole(outputOf(0));
    const SavedFiles alone = readSavedFiles(folder);

    for (int round = 0; round < 10; ++round) {
        copyFolder(templ, folder);
        for (int which : {0, 1}) fs::remove(dir / ("dump-" + std::to_string(which)));
        // Started back to back, the first one in turn.
        const int first = round % 2;
        GameRun runs[2];
        runs[first] = startGame(args(first), outputOf(first));
        runs[1 - first] = startGame(args(1 - first), outputOf(1 - first));
        int played = 0, stepped = 0;
        for (int which : {0, 1}) {
            EXPECT_EQ(waitGame(runs[which]), 0) << round << ": " << readWhole(outputOf(which));
            const bool ran = fs::exists(dir / ("dump-" + std::to_string(which)));
            played += ran;
            const std::string said = readWhole(outputOf(which));
            if (!ran) {
                stepped += said.find("already running for " + folder.string()) != std::string::npos;
                EXPECT_EQ(linesOf(said).size(), 1u) << said;
            }
        }
        EXPECT_EQ(played, 1) << "round " << round;
        EXPECT_EQ(stepped, 1) << "round " << round;
        EXPECT_EQ(folderDamage(folder, alone), "") << round;
        EXPECT_TRUE(readSavedFiles(folder) == alone) << "round " << round << ": the files differ from one session's";
        EXPECT_EQ(temporaryFiles(folder), std::vector<std::string>{}) << round;
    }
    if (!testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace br::reliability
