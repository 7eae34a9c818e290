// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Save folders for the reliability tests: see save_folder.h.
#include "reliability/save_folder.h"

#include "base/file_layer.h"
#include "base/guarded_file.h"
#include "base/run_reset.h"
#include "base/settings_store.h"
#include "base/tracked_memory.h"
#include "game/high_scores.h"
#include "game/saved_game.h"
#include "reliability/game_process.h"
#include "stage/settings.h"
#include "support/scenes.h"

namespace br::reliability {

// Builds save folders for the kill tests and judges what a kill left in them. makeReturningFolder
// lays out a template, copyFolder makes a fresh copy for each run, and folderDamage then checks
// every saved file, with laterStartProblems starting the game once more on the same folder. The
// checks load the files with the game's own modules inside the test process, so useFolder must
// come before each load. Problems come back as text, and an empty string means none was found.
const char* const MOVE_LOG_FILE = "moves-classic.dat";
const char* const SAVED_FILES[4] = {SETTINGS_FILE, HIGH_SCORES_FILE, SAVED_GAME_FILE, MOVE_LOG_FILE};

void useFolder(const fs::path& folder) {
    resetAllModules();
    setWriteFolder((folder.string() + "/").c_str(), false);
}

namespace {

constexpr char DOCUMENT_START[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VantorXML>\n";
constexpr char DOCUMENT_END[] = "</VantorXML>\n";

// The size is compared first because the unsigned subtraction would wrap for a text shorter than
// end.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Checks the raw text before loading it. Between the frame lines, each line must open and close
// its element: "\t<Plays>8</Plays>" passes, while one cut to "\t<Plays>8" is reported as broken.
std::string settingsDamage(const fs::path& folder) {
    const std::string text = readWhole(folder / SETTINGS_FILE);
    if (text.rfind(DOCUMENT_START, 0) != 0 || !endsWith(text, DOCUMENT_END)) return "not a complete document";
    // sizeof counts the terminating NUL, so one is taken off to land just after the header.
    for (const std::string& line : linesOf(text.substr(sizeof DOCUMENT_START - 1))) {
        if (line + "\n" == DOCUMENT_END) break;
        const size_t close = line.find("</");
        if (line.rfind("\t<", 0) != 0 || close == std::string::npos || !endsWith(line, ">"))
            return "a broken line: " + line;
    }
    useFolder(folder);
    loadSettings();
    // These are the values makeReturningFolder stored, so a file that fell back to other options
    // shows up here.
    if (optionValue[OPTION_BALLS] != BALLS_PLAIN || optionValue[OPTION_SOUND] != SOUND_QUIET)
        return "the options read back changed";
    if (launchCount < 1) return "no launch count";
    return "";
}

std::string scoresDamage(const fs::path& folder) {
    useFolder(folder);
    return readHighScores(HIGH_SCORES_FILE) ? "" : "the game does not accept the table";
}

// The moves beside the saved game: whole, its trailer fitting its body (which
// game they belong to is the game's to judge when it continues one).
std::string moveLogDamage(const fs::path& folder) {
    useFolder(folder);
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(MOVE_LOG_FILE, GUARDED_FILE_LIMIT, &length);
    if (!image) return "the trailer does not fit the body";
    freeMemory(image);
    return "";
}

// The length is checked before the content. An image whose first byte is 0 passes without the
// rules check; any other must be accepted by acceptSavedGameImage. The image belongs to this
// function and is freed once damage is set.
std::string savedGameDamage(const fs::path& folder) {
    useFolder(folder);
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(SAVED_GAME_FILE, GUARDED_FILE_LIMIT, &length);
    if (!image) return "the trailer does not fit the body";
    std::string damage;
    if (length != int32_t(SNAPSHOT_SIZE) + TRAILER_SIZE)
        damage = "a snapshot of " + std::to_string(length) + " bytes";
    else if (image[0] != 0 && !acceptSavedGameImage(image, length))
        damage = "a game that does not fit the rules";
    freeMemory(image);
    return damage;
}

}  // namespace

// Built once, on the first call, so the reference stays valid. The tests pair templates and
// scripts with sessions by index, so the order must hold. Each script ends with a close, because
// the calibrating run expects exit code 0. The last list names the files the session must be seen
// to replace; a name that is not written fails the test.
const std::vector<WritingSession>& writingSessions() {
    using scenes::cellTap;
    using scenes::continueSavedGame;
    static const std::vector<WritingSession> sessions = {
        {"name entry",
         scenes::layOutLastMove,
         continueSavedGame() + "3600 " + cellTap(4, 3) + "\n3900 " + cellTap(4, 4) +
             "\n8500 text Robin\n8700 char 13\n9500 close\n",
         {SETTINGS_FILE, SAVED_GAME_FILE, MOVE_LOG_FILE, HIGH_SCORES_FILE}},
        {"menu save",
         [] { scenes::layOutRunOfFour(0); },
         continueSavedGame() + "3600 " + cellTap(7, 1) + "\n3900 " + cellTap(6, 4) +
             "\n5500 key 27\n7000 tap 120 144\n9000 close\n",
         {SETTINGS_FILE, SAVED_GAME_FILE, MOVE_LOG_FILE}},
        {"options back",
         [] { scenes::layOutRunOfFour(0); },
         "1500 tap 120 176\n3000 tap 120 290\n4500 tap 120 176\n6000 tap 120 290\n7500 close\n",
         {SETTINGS_FILE}},
        {"close in game",
         [] { scenes::layOutRunOfFour(0); },
         continueSavedGame() + "3600 " + cellTap(7, 1) + "\n3900 " + cellTap(6, 4) + "\n6000 close\n",
         {SETTINGS_FILE, SAVED_GAME_FILE, MOVE_LOG_FILE}},
    };
    return sessions;
}

// A null layOut means that no saved game is required at the end.
bool makeReturningFolder(const fs::path& folder, void (*layOut)()) {
    if (!scenes::prepareFolder(folder, layOut)) return false;
    // The first start writes the default table; its own config.xml is then
    // replaced by one with options a lost file could not bring back.
    const GameRun first = startGame({"--save-dir", folder.string(), "--quit-at", "100"}, folder / "first-start.txt");
    if (waitGame(first) != 0) return false;
    // Removed so that the output file is not copied into every run.
    fs::remove(folder / "first-start.txt");
    useFolder(folder);
    setSetting("Plays", "8");
    setSetting("SoundVolume", "Quiet");
    setSetting("BallsType", "Plain");
    // Goes to the folder that useFolder set above.
    const bool written = saveSettingsFile(SETTINGS_FILE, OPEN_WRITE | OPEN_IN_WRITE_FOLDER);
    return written && fs::exists(folder / HIGH_SCORES_FILE) && (!layOut || fs::exists(folder / SAVED_GAME_FILE));
}

// The target is deleted first, so no temporary or damaged file of an earlier run survives. from
// and to must differ, or the source itself would be lost. Subfolders are not copied.
void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    // Regular files only: a killed instance leaves its socket behind.
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), to / entry.path().filename());
}

// A missing file gets no entry, which keeps it apart from an empty one.
SavedFiles readSavedFiles(const fs::path& folder) {
    SavedFiles files;
    for (const char* name : SAVED_FILES)
        if (fs::exists(folder / name)) files[name] = readWhole(folder / name);
    return files;
}

std::vector<std::string> temporaryFiles(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename().string());
    return found;
}

// The file must exist, since file_size throws otherwise; folderDamage makes sure of that.
std::string damageOf(const fs::path& folder, const std::string& name) {
    if (fs::file_size(folder / name) == 0) return "empty";
    if (name == SETTINGS_FILE) return settingsDamage(folder);
    if (name == HIGH_SCORES_FILE) return scoresDamage(folder);
    if (name == MOVE_LOG_FILE) return moveLogDamage(folder);
    return savedGameDamage(folder);
}

// A missing file counts as lost only if before had it; a file that is new since then is still
// checked. An emptied move log gives "moves-classic.dat: empty; ".
std::string folderDamage(const fs::path& folder, const SavedFiles& before) {
    std::string found;
    for (const char* name : SAVED_FILES) {
        if (!fs::exists(folder / name)) {
            if (before.count(name)) found += std::string(name) + " lost; ";
            continue;
        }
        const std::string damage = damageOf(folder, name);
        if (!damage.empty()) found += std::string(name) + ": " + damage + "; ";
    }
    return found;
}

std::string laterStartProblems(const fs::path& folder, const fs::path& work) {
    const SavedFiles before = readSavedFiles(folder);
    const fs::path dump = work / "later-start.json";
    // A dump left by an earlier check could otherwise pass for this start's state.
    fs::remove(dump);
    const GameRun run =
        startGame({"--save-dir", folder.string(), "--quit-at", "400", "--state-at", "300", dump.string()},
                  work / "later-start.txt");
    const int status = waitGame(run);
    if (status != 0)
        return "the later start ended with " + std::to_string(status) + ": " + readWhole(work / "later-start.txt");
    const std::string json = readWhole(dump);
    // A dump that was never written reads as empty text and is reported here too.
    if (json.find("\"BallsType\":\"Plain\"") == std::string::npos ||
        json.find("\"SoundVolume\":\"Quiet\"") == std::string::npos)
        return "the later start did not take the options from config.xml: " + json.substr(0, 200);
    const SavedFiles after = readSavedFiles(folder);
    std::string problems;
    // Only these two must keep their exact bytes. The counts are compared first, so a file that
    // appeared or vanished is reported and at() is reached only when both maps have the name. The
    // settings and the move log may change, but folderDamage below still requires them to be
    // present and whole.
    for (const char* name : {HIGH_SCORES_FILE, SAVED_GAME_FILE})
        if (before.count(name) != after.count(name) || (before.count(name) && before.at(name) != after.at(name)))
            problems += std::string("the later start rewrote ") + name + "; ";
    return problems + folderDamage(folder, before);
}

}  // namespace br::reliability
