// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `beadranks --hint DIR`: the coach's move for the game saved in a folder, in
// the program as installed and through its function: the move that is there
// to take, the board asked for with --rules, a folder without a saved game,
// arguments it does not take, and a folder it leaves as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/hint_command.h"
#include "base/run_reset.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of the folder with its bytes.
std::vector<std::pair<std::string, std::string>> folderContents(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back({entry.path().filename().string(), readWhole(entry.path())});
    std::sort(files.begin(), files.end());
    return files;
}

struct HintRun {
    int status;
    std::string out, err;
};

// The command's function with these arguments after the program's name.
HintRun hintCommand(std::vector<std::string> args) {
    std::vector<char*> argv = {const_cast<char*>("beadranks")};
    for (std::string& a : args) argv.push_back(a.data());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    HintRun run{runHintCommand(int(argv.size()), argv.data(), out, err), "", ""};
    for (auto [file, text] : {std::pair{out, &run.out}, std::pair{err, &run.err}}) {
        std::rewind(file);
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
        std::fclose(file);
    }
    return run;
}

class HintCommand : public testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        char pattern[] = "/tmp/beadranks-hint-command-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        resetAllModules();
        fs::remove_all(dir);
    }
};

TEST_F(HintCommand, TheInstalledProgramPrintsTheMoveThatCompletesTheRunAndWritesNothing) {
    const fs::path save = dir / "save";
    ASSERT_TRUE(scenes::prepareFolder(save, [] { scenes::layOutRunOfFour(0); }));
    const auto before = folderContents(save);
    const std::string command = std::string(BEADRANKS_GAME_PROGRAM) + " --hint " + save.string() + " > " +
                                (dir / "out.txt").string() + " 2> " + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readWhole(dir / "err.txt");
    // The red at (7, 1) or the joker at (8, 8), to either end of the reds' row.
    EXPECT_TRUE(std::regex_match(readWhole(dir / "out.txt"), std::regex(R"(from (7,1|8,8) to (1,4|6,4)\n)")))
        << readWhole(dir / "out.txt");
    EXPECT_EQ(folderContents(save), before) << "the folder was written";
}

TEST_F(HintCommand, ItAnswersForTheBoardAskedForAndSaysWhatIsMissing) {
    const fs::path save = dir / "save";
    ASSERT_TRUE(scenes::prepareFolder(save, [] { scenes::layOutRunOfFour(0); }));
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* out;  // a pattern
        const char* err;
    } cases[] = {
        {"Classic named", {"--hint", save.string(), "--rules", "classic"}, 0, R"(from \d,\d to \d,\d\n)", ""},
        {"no Small game there", {"--hint", save.string(), "--rules", "small"}, 1, "", "no saved game in"},
        {"an empty folder", {"--hint", (dir / "nothing").string()}, 1, "", "no saved game in"},
        {"no such board", {"--hint", save.string(), "--rules", "huge"}, 2, "", "no rule set is called huge"},
        {"no folder", {"--hint"}, 2, "", "usage: beadranks --hint DIR"},
        {"something else", {"--hint", save.string(), "--seed", "3"}, 2, "", "usage: beadranks --hint DIR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HintRun run = hintCommand(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_TRUE(std::regex_match(run.out, std::regex(c.out))) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace br
