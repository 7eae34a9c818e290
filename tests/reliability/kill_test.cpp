// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program killed (SIGKILL) while it writes its save folder: after
// every kill each saved file is the complete old or a complete new version,
// none that was there is lost, and a later start reads them all.
//
// BEADRANKS_KILLS sets the number of timed kills (30 by default; the long run,
// scripts/kill_test.sh, asks for more) and BEADRANKS_KILL_STRIDE which write
// calls get an exact kill (every fourth by default, every one with 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "reliability/game_process.h"
#include "reliability/save_folder.h"

namespace br::reliability {
namespace {

int environmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && text[0] ? std::atoi(text) : fallback;
}

// What the kills of a run found, printed at its end.
struct Tally {
    int kills = 0;
    int endedFirst = 0;     // the program had closed before the kill came
    int leftTemporary = 0;  // killed between creating a temporary file and moving it into place
    std::map<std::string, std::map<std::string, int>> versions;  // file -> old / last / between -> count

    void count(const fs::path& folder, const SavedFiles& before, const SavedFiles& last) {
        for (const auto& [name, bytes] : readSavedFiles(folder)) {
            const char* which = before.count(name) && before.at(name) == bytes ? "old"
                                : last.count(name) && last.at(name) == bytes   ? "last"
                                                                               : "between";
            ++versions[name][which];
        }
    }
    void print(const char* title) const {
        std::printf("%s: %d kills, %d after the program had closed, %d left a temporary file\n", title, kills,
                    endedFirst, leftTemporary);
        for (const auto& [name, counts] : versions) {
            std::printf("  %-11s", name.c_str());
            for (const auto& [which, n] : counts) std::printf(" %s %d", which.c_str(), n);
            std::printf("\n");
        }
    }
};

class KillTest : public testing::Test {
protected:
    fs::path dir;
    std::vector<fs::path> templates;    // one returning player's folder per session
    std::vector<SavedFiles> lastFiles;  // what each session leaves when it runs to its end

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-kill-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        for (const WritingSession& s : writingSessions()) {
            const fs::path folder = dir / ("template-" + std::to_string(templates.size()));
            ASSERT_TRUE(makeReturningFolder(folder, s.layOut)) << s.name;
            std::ofstream(dir / ("script-" + std::to_string(templates.size()) + ".txt")) << s.script;
            templates.push_back(folder);
        }
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }

    fs::path script(size_t session) const { return dir / ("script-" + std::to_string(session) + ".txt"); }
    std::vector<std::string> arguments(size_t session, const fs::path& folder) const {
        return {"--save-dir", folder.string(), "--script", script(session).string()};
    }

    // A run of the session to its end on a fresh copy, watched: its writes,
    // and the files it leaves.
    std::vector<WriteEvent> calibrate(size_t session) {
        const fs::path folder = dir / "run";
        copyFolder(templates[session], folder);
        std::vector<WriteEvent> events;
        const GameRun run = startGame(arguments(session, folder), dir / "output.txt");
        EXPECT_EQ(watchWrites(run, folder, events), 0) << readWhole(dir / "output.txt");
        lastFiles.push_back(readSavedFiles(folder));
        EXPECT_EQ(folderDamage(folder, readSavedFiles(templates[session])), "");
        return events;
    }

    // Everything a kill may leave, checked; the folder is kept for a look when
    // something is wrong.
    void checkAfterKill(size_t session, const std::string& how, Tally& tally) {
        const fs::path folder = dir / "run";
        const SavedFiles before = readSavedFiles(templates[session]);
        ++tally.kills;
        if (!temporaryFiles(folder).empty()) ++tally.leftTemporary;
        tally.count(folder, before, lastFiles[session]);
        const std::string damage = folderDamage(folder, before);
        const std::string later = damage.empty() ? laterStartProblems(folder, dir) : "";
        if (!damage.empty() || !later.empty()) {
            const fs::path kept = dir / ("failed-" + std::to_string(tally.kills));
            copyFolder(folder, kept);
            ADD_FAILURE() << writingSessions()[session].name << ", " << how << ": " << damage << later
                          << " (the folder is kept in " << kept << ")";
        }
    }
};

TEST_F(KillTest, TimedKillsAimedAtTheWritesLeaveWholeFiles) {
    // Where the writes fall in real time, from runs to the end: a temporary
    // file begun, a file moved into place.
    std::vector<std::vector<WriteEvent>> writes;
    for (size_t s = 0; s < templates.size(); ++s) {
        writes.push_back(calibrate(s));
        std::set<std::string> replaced;
        for (const WriteEvent& e : writes.back())
            if (e.replaced) replaced.insert(e.name);
        for (const std::string& name : writingSessions()[s].writes)
            EXPECT_TRUE(replaced.count(name)) << writingSessions()[s].name << " never replaced " << name;
    }
    ASSERT_FALSE(HasFailure());

    const int kills = environmentNumber("BEADRANKS_KILLS", 30);
    std::mt19937 random(uint32_t(environmentNumber("BEADRANKS_KILL_SEED", 1)));
    Tally tally;
    for (int k = 0; k < kills; ++k) {
        const size_t session = size_t(k) % templates.size();
        const std::vector<WriteEvent>& events = writes[session];
        ASSERT_FALSE(events.empty());
        // Half spread over the whole stretch in which the session writes,
        // half close around one write, where the busy moments are.
        double from = events.front().at - 0.002, to = events.back().at;
        if (k % 2) {
            const WriteEvent& aim = events[std::uniform_int_distribution<size_t>(0, events.size() - 1)(random)];
            from = aim.at - 0.0005;
            to = aim.at + 0.0005;
        }
        const double delay = std::uniform_real_distribution<double>(from < 0 ? 0 : from, to)(random);
        const fs::path folder = dir / "run";
        copyFolder(templates[session], folder);
        const int status = killGameAt(startGame(arguments(session, folder), dir / "output.txt"), delay);
        ASSERT_TRUE(status == 137 || status == 0) << status << ": " << readWhole(dir / "output.txt");
        tally.endedFirst += status == 0;
        checkAfterKill(session, "killed " + std::to_string(delay * 1000) + " ms after the start", tally);
    }
    tally.print("timed kills");
    // The kills are aimed inside the stretch in which the program writes: a
    // kill that comes after it closed tests nothing. The aim is taken from
    // runs on a machine whose load may change, so a good part, not all, must
    // find the program running.
    EXPECT_GE(kills - tally.endedFirst, kills / 4) << "most kills came after the program had closed";
}

// LeakSanitizer cannot look for leaks under a tracer: the sanitizer build's
// program leaves that to the runs without one.
std::vector<std::string> traced() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return {std::string("ASAN_OPTIONS=") + (options ? options : "") + ":detect_leaks=0"};
}

// Counts the calls of a session's run as strace sees them.
std::map<std::string, int> countCalls(const std::vector<std::string>& args, const fs::path& dir) {
    const fs::path trace = dir / "calls.txt";
    std::vector<std::string> prefix = {"strace", "-f", "-qq", "-o", trace.string(), "-e", "trace=write,fsync,rename"};
    const int status = waitGame(startGame(args, dir / "output.txt", traced(), prefix));
    std::map<std::string, int> counts;
    if (status != 0) return counts;
    for (const std::string& line : linesOf(readWhole(trace)))
        for (const char* call : {"write", "fsync", "rename"})
            if (line.find(std::string(" ") + call + "(") != std::string::npos) ++counts[call];
    return counts;
}

// One call of a traced run that touches a file, in the order the calls began:
// the descriptor and the file it stands for (strace -y), or the path an
// opening or a rename names, and where a rename moves it.
struct FileCall {
    std::string call;
    int fd = -1;
    std::string path;
    std::string target;
};

std::string canonical(const std::string& path) { return fs::weakly_canonical(fs::path(path)).string(); }

// The quoted string that starts at or after from, moved past; empty when none.
std::string quotedAfter(const std::string& line, size_t& from) {
    const size_t open = line.find('"', from);
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) return "";
    from = close + 1;
    return line.substr(open + 1, close - open - 1);
}

// Runs a session under strace and answers its file calls. A call that another
// thread interrupts shows as "<unfinished ...>" where it began and is counted
// there; its "resumed" line is passed over.
std::vector<FileCall> traceFileCalls(const std::vector<std::string>& args, const fs::path& dir) {
    const fs::path trace = dir / "file-calls.txt";
    const std::vector<std::string> prefix = {
        "strace", "-f", "-qq", "-y", "-o", trace.string(), "-e", "trace=openat,write,fsync,fdatasync,close,rename"};
    std::vector<FileCall> calls;
    EXPECT_EQ(waitGame(startGame(args, dir / "output.txt", traced(), prefix)), 0) << readWhole(dir / "output.txt");
    for (const std::string& line : linesOf(readWhole(trace))) {
        const size_t space = line.find(' '), paren = line.find('(');
        if (space == std::string::npos || paren == std::string::npos || line.find("resumed>") != std::string::npos)
            continue;
        FileCall c;
        c.call = line.substr(line.find_first_not_of(' ', space), paren - line.find_first_not_of(' ', space));
        size_t at = paren + 1;
        if (c.call == "openat") {
            c.path = canonical(quotedAfter(line, at));
        } else if (c.call == "rename") {
            c.path = canonical(quotedAfter(line, at));
            c.target = canonical(quotedAfter(line, at));
        } else {
            const size_t open = line.find('<', paren), close = line.find('>', paren);
            if (open == std::string::npos || close == std::string::npos || close < open) continue;
            c.fd = std::atoi(line.c_str() + paren + 1);
            c.path = line.substr(open + 1, close - open - 1);
        }
        calls.push_back(c);
    }
    return calls;
}

// Every rename that could put a file in place whose bytes are not yet on the
// disk: going back from the rename over the temporary file's calls, an fsync
// must come before any write, on the descriptor of the last write, and
// before the file was opened. Empty when every rename is safe.
std::string undurableRenames(const std::vector<FileCall>& calls) {
    std::string found;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].call != "rename") continue;
        const std::string& temp = calls[i].path;
        int syncedFd = -1;
        const char* problem = "no fsync of it before the rename";
        for (size_t j = i; j-- > 0;) {
            const FileCall& c = calls[j];
            if (c.path != temp) continue;
            if ((c.call == "fsync" || c.call == "fdatasync") && syncedFd < 0) {
                syncedFd = c.fd;
                problem = nullptr;
            } else if (c.call == "write") {
                if (syncedFd < 0)
                    problem = "its last write has no fsync after it";
                else if (c.fd != syncedFd)
                    problem = "its fsync was on another descriptor than its last write";
                break;
            } else if (c.call == "openat") {
                break;
            }
        }
        if (problem) found += fs::path(temp).filename().string() + ": " + problem + "; ";
    }
    return found;
}

TEST_F(KillTest, EverySavedFileIsSyncedBeforeItIsMovedIntoPlace) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    for (size_t s = 0; s < templates.size(); ++s) {
        const WritingSession& session = writingSessions()[s];
        const fs::path folder = dir / "run";
        copyFolder(templates[s], folder);
        const std::vector<FileCall> calls = traceFileCalls(arguments(s, folder), dir);
        std::set<std::string> replaced;
        for (const FileCall& c : calls)
            if (c.call == "rename" && fs::path(c.target).parent_path() == canonical(folder.string()))
                replaced.insert(fs::path(c.target).filename().string());
        for (const std::string& name : session.writes)
            EXPECT_TRUE(replaced.count(name)) << session.name << " never renamed " << name << " into place";
        EXPECT_EQ(undurableRenames(calls), "") << session.name;
    }
}

TEST_F(KillTest, KillsAtEachWriteCallLeaveWholeFiles) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    const int stride = std::max(1, environmentNumber("BEADRANKS_KILL_STRIDE", 4));
    Tally tally;
    for (size_t s = 0; s < templates.size(); ++s) {
        calibrate(s);
        const fs::path folder = dir / "run";
        copyFolder(templates[s], folder);
        const std::map<std::string, int> calls = countCalls(arguments(s, folder), dir);
        ASSERT_GT(calls.count("rename") ? calls.at("rename") : 0, 0) << writingSessions()[s].name;
        for (const auto& [call, count] : calls) {
            // Every fsync and rename; the writes by the stride (starting from
            // the first, whatever the stride).
            const int step = call == "write" ? stride : 1;
            for (int n = 1; n <= count; n += step) {
                copyFolder(templates[s], folder);
                const std::vector<std::string> prefix = {"strace",
                                                         "-f",
                                                         "-qq",
                                                         "-o",
                                                         "/dev/null",
                                                         "-e",
                                                         "trace=" + call,
                                                         "-e",
                                                         "inject=" + call + ":signal=KILL:when=" + std::to_string(n)};
                const int status = waitGame(startGame(arguments(s, folder), dir / "output.txt", traced(), prefix));
                ASSERT_EQ(status, 137) << call << " " << n << ": " << readWhole(dir / "output.txt");
                checkAfterKill(s, "killed at " + call + " call " + std::to_string(n), tally);
            }
        }
    }
    tally.print("kills at write calls");
}

}  // namespace
}  // namespace br::reliability
