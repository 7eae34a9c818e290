// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged and hostile files at start-up, with the real program in a process of
// its own: every data file cut short, emptied, replaced by a folder, by a link
// to an endless device or by noise; the save folder's files empty, foreign,
// huge, cut short, changed by a byte, or changed under a correct digest. Each
// run either starts the way a first start does without that file, as its state
// dump shows, or ends with exit code 1 and one line on standard error naming
// the file. None crashes or hangs, and none writes outside the save folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/guarded_file.h"
#include "base/md5.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/saved_game.h"
#include "stage/settings.h"
#include "support/test_services.h"

extern char** environ;

namespace br::test {
namespace {

namespace fs = std::filesystem;

// The run: the title's "Skip Example", then "Play Game"; the dump shows the
// level choice, where a saved game would be offered, with the options and the
// high-score table.
constexpr char NAVIGATION[] = "300 tap 120 183\n700 tap 120 106\n";
constexpr char DUMP_AT[] = "1400";
constexpr char QUIT_AT[] = "1500";
constexpr char CONTROL_NAME[] = "Control Player";
constexpr char CONTROL_ROW[] = R"({"name":"Control Player","score":99990,"level":7,"lines":321})";
constexpr char CONTINUE_BUTTON[] = "\"text\":\"Continue Last Game\"";
// A stored name of letters beyond Latin-1 and bytes that are not UTF-8, as the
// state dump shows it read: "Zoë", then "Ł", an emoji, a sequence cut short,
// "!", two stray continuation bytes and a Latin-1 byte, then a thousand of the
// last code point there is, each a '?', cut at the name's 20 characters.
const std::string BROKEN_NAME = "Zo\xC3\xAB\xC5\x81\xF0\x9F\x98\x80\xE2\x82!\x80\xBF\xE9";
const std::string BROKEN_NAME_READ =
    "\"playerName\":\"Zo\\u00eb" + std::string(3, '?') + "!" + std::string(13, '?') + "\"";

enum Outcome {
    STARTS_AS_WITHOUT_IT,  // exit 0, nothing on standard error, the first start's state
    STARTS_SILENT,         // the same without a sound
    STARTS_UNSAVED,        // the first start's state, and a line naming the file for each save that fails
    STOPS_NAMING_IT,       // exit 1 and one line on standard error naming the file
    CONTINUES_SAVED_GAME,  // an intact saved game: "Continue" is offered
    SHOWS_STORED_SCORES,   // an intact table: its rows are shown
    SHOWS_NAME_REPLACED,   // the first start's state but the name, cut to 20 and '?' for what Latin-1 cannot hold
};

class HostileFiles;
using Damage = void (*)(HostileFiles& run, const fs::path& file);

struct Case {
    std::string name;  // the test's name
    const char* file;  // in the data folder, or in the save folder for the game's own files
    Damage damage;
    Outcome outcome;
};

struct Exit {
    bool started = false;
    bool ended = false;
    int code = -1;
    int signal = 0;
    std::string errors;
};

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string noise(size_t size, uint32_t seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = char(rng());
    return bytes;
}

bool saveFolderFile(const char* name) {
    return std::strcmp(name, SETTINGS_FILE) == 0 || std::strcmp(name, HIGH_SCORES_FILE) == 0 ||
           std::strcmp(name, SAVED_GAME_FILE) == 0;
}

// Runs the program with the arguments; its standard error is kept. The wait is
// a guard against a hang, not a measure: a run takes a fraction of a second.
Exit runProgram(std::vector<std::string> arguments, const fs::path& errorFile) {
    arguments.insert(arguments.begin(), BEADRANKS_TEST_GAME);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Exit result;
    if (spawned != 0) return result;
    result.started = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.errors = readWhole(errorFile);
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.ended = true;
    if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.errors = readWhole(errorFile);
    return result;
}

// Every entry below a folder by kind, size, time and content; links are not followed.
std::map<std::string, std::string> listing(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = e.symlink_status();
        std::string what;
        if (fs::is_symlink(status)) {
            what = "link to " + fs::read_symlink(e.path()).string();
        } else if (fs::is_directory(status)) {
            what = "folder";
        } else {
            const std::string bytes = readWhole(e.path());
            char digest[MD5_HEX_SIZE];
            md5Hex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
            what = std::to_string(bytes.size()) + " bytes, " + digest + ", time " +
                   std::to_string(e.last_write_time().time_since_epoch().count());
        }
        entries[fs::relative(e.path(), folder).string()] = what;
    }
    return entries;
}

// The dump with an empty list of sounds started: each start is a pair in
// brackets, so the list ends at the first "]]".
std::string withoutSounds(const std::string& dump) {
    const std::string key = "\"sounds\":[";
    const size_t at = dump.find(key), end = dump.find("]]", at);
    if (at == std::string::npos || end == std::string::npos) return dump;
    return dump.substr(0, at) + key + "]" + dump.substr(end + 2);
}

// The dump without the memory the program holds: a start without sounds holds less.
std::string withoutMemory(const std::string& dump) {
    const size_t at = dump.find(",\"memory\":{"), end = dump.find('}', at);
    if (at == std::string::npos || end == std::string::npos) return dump;
    return dump.substr(0, at) + dump.substr(end + 1);
}

// The program's folders for one run: its data files, its save folder, a
// folder beside them that no run may touch, and the script and dump.
struct Folders {
    fs::path data, save, sibling, out;

    explicit Folders(const fs::path& root)
        : data(root / "game-data"), save(root / "save"), sibling(root / "sibling"), out(root / "out") {
        for (const fs::path& p : {data, save, sibling, out}) fs::create_directories(p);
        fs::copy(BEADRANKS_TEST_DATA_DIR, data, fs::copy_options::recursive);
        writeWhole(sibling / "notes.txt", "left alone\n");  // save folder links may point here
        writeWhole(out / "navigation.txt", NAVIGATION);
    }
    Exit run() const {
        return runProgram(
            {"--headless", "--script", (out / "navigation.txt").string(), "--quit-at", QUIT_AT, "--state-at", DUMP_AT,
             (out / "dump.json").string(), "--data-dir", data.string(), "--save-dir", save.string()},
            out / "errors.txt");
    }
    std::string dump() const { return readWhole(out / "dump.json"); }
};

// The first start's dump: intact data files and an empty save folder.
const std::string& firstStartDump() {
    static const std::string dump = [] {
        char pattern[] = "/tmp/beadranks-first-start-XXXXXX";
        if (!mkdtemp(pattern)) return std::string();
        const Folders folders{fs::path(pattern)};
        const Exit exit = folders.run();
        std::string text = exit.ended && exit.code == 0 && exit.errors.empty() ? folders.dump() : "";
        fs::remove_all(pattern);
        return text;
    }();
    return dump;
}

class HostileFiles : public FileFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        resetAllModules();
        FileFixture::SetUp();
    }
    void TearDown() override {
        resetAllModules();
        FileFixture::TearDown();
    }

public:
    // "back.dat" as the game writes it for a new medium game, changed by
    // change before it is saved: the digest is the game's own.
    std::string savedGame(void (*change)() = nullptr) {
        resetGameState();
        seedRandom(5);
        game.difficulty = 2;
        setUpNewGame();
        if (change) change();
        EXPECT_TRUE(saveGame());
        return readText(std::string("data/") + SAVED_GAME_FILE);
    }
    // "scores.vhs" as the game writes it, with one row of its own above the defaults.
    std::string storedScores() {
        setHighScoreCapacity(HIGH_SCORE_CAPACITY);
        fillDefaultHighScores(300, 800);
        beginEntry();
        setEntryStrings(CONTROL_NAME, "", "", "", "");
        setEntryValues(99990, 7, 321, NO_VALUE, NO_VALUE);
        insertEntry();
        EXPECT_TRUE(writeHighScores(HIGH_SCORES_FILE));
        return readText(std::string("data/") + HIGH_SCORES_FILE);
    }
};

void cutTo(const fs::path& file, size_t size) {
    const std::string bytes = readWhole(file);
    writeWhole(file, bytes.substr(0, size < bytes.size() ? size : bytes.size()));
}

void flipByte(std::string& bytes, size_t at) { bytes[at] = char(bytes[at] ^ 0x5A); }

std::string withNewDigest(std::string file) {
    const int32_t body = int32_t(file.size()) - TRAILER_SIZE;
    makeIntegrityTrailer(reinterpret_cast<const uint8_t*>(file.data()), body,
                         reinterpret_cast<uint8_t*>(file.data()) + body);
    return file;
}

// What is done to each data file, in place.
const std::pair<const char*, Damage> ANY_FILE[] = {
    {"CutToOneByte", [](HostileFiles&, const fs::path& f) { cutTo(f, 1); }},
    {"CutInsideTheHeader", [](HostileFiles&, const fs::path& f) { cutTo(f, 15); }},
    {"CutAfterTheHeader", [](HostileFiles&, const fs::path& f) { cutTo(f, 17); }},
    {"CutInHalf", [](HostileFiles&, const fs::path& f) { cutTo(f, fs::file_size(f) / 2); }},
    {"OneByteShort", [](HostileFiles&, const fs::path& f) { cutTo(f, fs::file_size(f) - 1); }},
    {"Empty", [](HostileFiles&, const fs::path& f) { writeWhole(f, ""); }},
    {"Missing", [](HostileFiles&, const fs::path& f) { fs::remove(f); }},
    {"AFolder",
     [](HostileFiles&, const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
         writeWhole(f / "inside", "x");
     }},
    {"ALinkToDevZero",
     [](HostileFiles&, const fs::path& f) {
         fs::remove(f);
         fs::create_symlink("/dev/zero", f);
     }},
    {"Noise", [](HostileFiles&, const fs::path& f) { writeWhole(f, noise(fs::file_size(f), 11)); }},
};

// Of the board pages, Small's: loaded with the others at start-up, as Classic's is.
const char* const DATA_FILES[] = {"graphics-pda.vtp", "logo-pda.vtp", "font-pda.vtp",
                                  "desktop-pda.vtp",  "board-30.vtp", "sounds.vra"};

// A save folder's file that is a link to a file beside the save folder: what
// the program writes must replace the link, never go through it.
void linkToTheSibling(HostileFiles&, const fs::path& file) {
    fs::create_symlink(fs::path("..") / "sibling" / "notes.txt", file);
}

// The game's own files, each damaged its own ways.
const Case SAVE_FOLDER_CASES[] = {
    {"ConfigEmpty", SETTINGS_FILE, [](HostileFiles&, const fs::path& f) { writeWhole(f, ""); }, STARTS_AS_WITHOUT_IT},
    {"ConfigBinary", SETTINGS_FILE, [](HostileFiles&, const fs::path& f) { writeWhole(f, noise(4096, 3)); },
     STARTS_AS_WITHOUT_IT},
    {"ConfigOfFiveMegabytes", SETTINGS_FILE,
     [](HostileFiles&, const fs::path& f) {
         writeWhole(f, "<VantorXML><SoundVolume>" + std::string(5 << 20, 'Q') + "</SoundVolume></VantorXML>");
     },
     STARTS_AS_WITHOUT_IT},
    {"ConfigWithThousandsOfKeys", SETTINGS_FILE,
     [](HostileFiles&, const fs::path& f) {
         std::string text = "<?xml version=\"1.0\" ?>\n<VantorXML>\n";
         for (int i = 0; i < 5000; ++i) text += "\t<Key" + std::to_string(i) + ">" + std::to_string(i) + "</Key>\n";
         writeWhole(f, text + "</VantorXML>\n");
     },
     STARTS_AS_WITHOUT_IT},
    {"ConfigNameBeyondLatin1AndNotUtf8", SETTINGS_FILE,
     [](HostileFiles&, const fs::path& f) {
         std::string lastCodePoints;
         for (int i = 0; i < 1000; ++i) lastCodePoints += "\xF4\x8F\xBF\xBF";
         writeWhole(f, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VantorXML><LastNameEntry>" + BROKEN_NAME +
                           lastCodePoints + "</LastNameEntry><Cut>\xF0\x9F");
     },
     SHOWS_NAME_REPLACED},
    {"ConfigAFolder", SETTINGS_FILE, [](HostileFiles&, const fs::path& f) { fs::create_directory(f); }, STARTS_UNSAVED},
    {"ConfigALinkToDevZero", SETTINGS_FILE,
     [](HostileFiles&, const fs::path& f) { fs::create_symlink("/dev/zero", f); }, STARTS_AS_WITHOUT_IT},
    {"ConfigALinkOutOfTheSaveFolder", SETTINGS_FILE, linkToTheSibling, STARTS_AS_WITHOUT_IT},

    {"ScoresIntact", HIGH_SCORES_FILE, [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.storedScores()); },
     SHOWS_STORED_SCORES},
    {"ScoresForeignASavedGame", HIGH_SCORES_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame()); }, STARTS_AS_WITHOUT_IT},
    {"ScoresForeignAPicturePackage", HIGH_SCORES_FILE,
     [](HostileFiles&, const fs::path& f) {
         writeWhole(f, readWhole(fs::path(BEADRANKS_TEST_DATA_DIR) / "font-pda.vtp"));
     },
     STARTS_AS_WITHOUT_IT},
    {"ScoresCutToItsDigest", HIGH_SCORES_FILE,
     [](HostileFiles& r, const fs::path& f) {
         const std::string file = r.storedScores();
         writeWhole(f, file.substr(file.size() - TRAILER_SIZE));
     },
     STARTS_AS_WITHOUT_IT},
    {"ScoresCutInHalf", HIGH_SCORES_FILE,
     [](HostileFiles& r, const fs::path& f) {
         const std::string file = r.storedScores();
         writeWhole(f, file.substr(0, file.size() / 2));
     },
     STARTS_AS_WITHOUT_IT},
    {"ScoresOneByteShort", HIGH_SCORES_FILE,
     [](HostileFiles& r, const fs::path& f) {
         const std::string file = r.storedScores();
         writeWhole(f, file.substr(0, file.size() - 1));
     },
     STARTS_AS_WITHOUT_IT},
    {"ScoresOneByteChanged", HIGH_SCORES_FILE,
     [](HostileFiles& r, const fs::path& f) {
         std::string file = r.storedScores();
         flipByte(file, file.size() / 2);
         writeWhole(f, file);
     },
     STARTS_AS_WITHOUT_IT},
    {"ScoresOneByteChangedInTheDigest", HIGH_SCORES_FILE,
     [](HostileFiles& r, const fs::path& f) {
         std::string file = r.storedScores();
         flipByte(file, file.size() - 3);
         writeWhole(f, file);
     },
     STARTS_AS_WITHOUT_IT},
    {"ScoresNoiseUnderACorrectDigest", HIGH_SCORES_FILE,
     [](HostileFiles& r, const fs::path& f) {
         std::string file = r.storedScores();
         const std::string n = noise(file.size() - 40, 5);
         file.replace(8, n.size(), n);
         writeWhole(f, withNewDigest(file));
     },
     STARTS_AS_WITHOUT_IT},
    {"ScoresALinkOutOfTheSaveFolder", HIGH_SCORES_FILE, linkToTheSibling, STARTS_AS_WITHOUT_IT},

    {"SavedGameIntact", SAVED_GAME_FILE, [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame()); },
     CONTINUES_SAVED_GAME},
    {"SavedGameOneByteChanged", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) {
         std::string file = r.savedGame();
         flipByte(file, 100);
         writeWhole(f, file);
     },
     STARTS_AS_WITHOUT_IT},
    {"SavedGameOf4999Bytes", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame().substr(0, 4999)); }, STARTS_AS_WITHOUT_IT},
    {"SavedGameColourOutOfRange", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame([] { cellAt(4, 4).colour = 42; })); },
     STARTS_AS_WITHOUT_IT},
    {"SavedGameQueueColourOutOfRange", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame([] { game.nextBalls[3].colour = -7; })); },
     STARTS_AS_WITHOUT_IT},
    {"SavedGameLevel99", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame([] { game.level = 99; })); },
     STARTS_AS_WITHOUT_IT},
    {"SavedGameDifficulty9", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame([] { game.difficulty = 9; })); },
     STARTS_AS_WITHOUT_IT},
    {"SavedGameScorePastAnyGame", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) {
         writeWhole(f, r.savedGame([] {
             game.score = INT32_MAX - 5;
             game.pendingPoints = 1000;
         }));
     },
     STARTS_AS_WITHOUT_IT},
    {"SavedGameNegativePlayTime", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, r.savedGame([] { game.playTicks = -40; })); },
     STARTS_AS_WITHOUT_IT},
    {"SavedGameNoise", SAVED_GAME_FILE,
     [](HostileFiles& r, const fs::path& f) { writeWhole(f, withNewDigest(noise(r.savedGame().size(), 9))); },
     STARTS_AS_WITHOUT_IT},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const char* file : DATA_FILES)
        for (const auto& [damage, apply] : ANY_FILE) {
            std::string name = file;
            name = name.substr(0, name.find('.'));
            name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
            const bool sounds = std::strcmp(file, "sounds.vra") == 0;
            cases.push_back({name + damage, file, apply, sounds ? STARTS_SILENT : STOPS_NAMING_IT});
        }
    for (const Case& c : SAVE_FOLDER_CASES) cases.push_back(c);
    return cases;
}

TEST_P(HostileFiles, StartsAsWithoutTheFileOrStopsNamingIt) {
    const Case& c = GetParam();
    const std::string& first = firstStartDump();
    ASSERT_NE(first.find("\"screenName\":\"Choose Level\""), std::string::npos) << "the first start: " << first;

    const Folders folders(root);
    const fs::path file = (saveFolderFile(c.file) ? folders.save : folders.data) / c.file;
    c.damage(*this, file);
    const auto dataBefore = listing(folders.data), siblingBefore = listing(folders.sibling);

    const Exit exit = folders.run();
    ASSERT_TRUE(exit.started) << "cannot start " << BEADRANKS_TEST_GAME;
    ASSERT_TRUE(exit.ended) << "still running after two minutes; standard error:\n" << exit.errors;
    ASSERT_EQ(exit.signal, 0) << "killed by signal " << exit.signal << "; standard error:\n" << exit.errors;
    EXPECT_EQ(listing(folders.data), dataBefore) << "the data folder changed";
    EXPECT_EQ(listing(folders.sibling), siblingBefore) << "a folder beside the save folder changed";
    for (const fs::directory_entry& e : fs::directory_iterator(folders.save))
        EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path();

    const std::string dump = folders.dump();
    switch (c.outcome) {
        case STOPS_NAMING_IT:
            EXPECT_EQ(exit.code, 1);
            EXPECT_EQ(std::count(exit.errors.begin(), exit.errors.end(), '\n'), 1) << exit.errors;
            EXPECT_EQ(exit.errors.back(), '\n') << exit.errors;
            EXPECT_NE(exit.errors.find(c.file), std::string::npos) << exit.errors;
            EXPECT_TRUE(dump.empty()) << dump;
            return;
        // The memory held may differ: a saved game read and refused leaves its buffer made.
        case STARTS_AS_WITHOUT_IT: EXPECT_EQ(withoutMemory(dump), withoutMemory(first)); break;
        case STARTS_UNSAVED: {
            EXPECT_EQ(withoutMemory(dump), withoutMemory(first));
            EXPECT_EQ(exit.code, 0);
            std::istringstream lines(exit.errors);
            int count = 0;
            for (std::string line; std::getline(lines, line); ++count)
                EXPECT_TRUE(line.find("cannot save") != std::string::npos && line.find(c.file) != std::string::npos)
                    << line;
            EXPECT_GT(count, 0) << "the failed saves go unsaid";
            return;
        }
        case STARTS_SILENT:
            ASSERT_NE(withoutSounds(first), first) << "the first start plays sounds";
            EXPECT_EQ(withoutMemory(dump), withoutMemory(withoutSounds(first)));
            break;
        case CONTINUES_SAVED_GAME:
            EXPECT_EQ(first.find(CONTINUE_BUTTON), std::string::npos);
            EXPECT_NE(dump.find(CONTINUE_BUTTON), std::string::npos) << dump;
            break;
        case SHOWS_NAME_REPLACED: {
            std::string expected = withoutMemory(first);
            const std::string noName = "\"playerName\":\"\"";
            ASSERT_NE(expected.find(noName), std::string::npos) << first;
            expected.replace(expected.find(noName), noName.size(), BROKEN_NAME_READ);
            EXPECT_EQ(withoutMemory(dump), expected);
            break;
        }
        case SHOWS_STORED_SCORES:
            EXPECT_EQ(first.find(CONTROL_ROW), std::string::npos);
            EXPECT_NE(dump.find(CONTROL_ROW), std::string::npos) << dump;
            break;
    }
    EXPECT_EQ(exit.code, 0);
    EXPECT_EQ(exit.errors, "");
}

INSTANTIATE_TEST_SUITE_P(AtStartUp, HostileFiles, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace br::test
