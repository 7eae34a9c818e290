// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pictures: the README's pictures of the game, captured from the program
// itself on the headless back end: the title, a game in play and the name
// entry after a high score. Each scene starts from a save folder of its own
// (scenes.h), is played by a short script of taps and writes the frame shown
// at a given time.
//   pictures --data DIR --out DIR            the README's three pictures
//   pictures --data DIR --every-screen DIR   every screen, for docs/screenshots/, and four of them
//                                            in each other language, into DIR/LL/
//   pictures --game-in-play DIR              a save folder past the first launches that holds the
//                                            game of the README's picture, for the real window's
//                                            screenshots (tools/store_screenshots.sh)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/catalog.h"
#include "support/scenes.h"

namespace {

namespace fs = std::filesystem;
using namespace br::scenes;

bool runScene(const fs::path& folder, const char* dataDir, const std::string& script, uint32_t atMs,
              const fs::path& picture) {
    const std::string scriptPath = (folder / "scene.txt").string();
    std::ofstream(scriptPath) << script;
    return runHeadless(folder, dataDir,
                       {"--script", scriptPath, "--screenshot-at", std::to_string(atMs), picture.string()}) == 0 &&
           fs::exists(picture);
}

void layOutGameInPlay() { layOutRunOfFour(0); }

}  // namespace

// Every screen of the game, for docs/screenshots/: the tour of every screen
// (scenes.h), each run capturing its shots on the way (those named in only,
// when it is given).
bool captureEveryScreen(const fs::path& work, const char* dataDir, const fs::path& out,
                        const std::set<std::string>& only = {}) {
    int index = 0;
    for (const TourRun& run : everyScreenTour()) {
        std::vector<TourShot> shots;
        for (const TourShot& shot : run.shots)
            if (only.empty() || only.count(shot.name)) shots.push_back(shot);
        if (shots.empty()) {
            ++index;
            continue;
        }
        const fs::path folder = work / ("run" + std::to_string(index));
        const std::string scriptPath = prepareTourRun(work, index++, run);
        if (scriptPath.empty()) return false;
        std::vector<std::string> args = {"--script", scriptPath};
        for (const TourShot& shot : shots)
            args.insert(args.end(), {"--screenshot-at", std::to_string(shot.atMs),
                                     (out / (std::string(shot.name) + ".png")).string()});
        if (runHeadless(folder, dataDir, args) != 0) return false;
        for (const TourShot& shot : shots)
            if (!fs::exists(out / (std::string(shot.name) + ".png"))) return false;
    }
    return true;
}

// The title, a game, the options and the name entry in each language but
// English, into out/LL/: the desktop asks for the language as a player's would.
bool captureEveryLanguage(const fs::path& work, const char* dataDir, const fs::path& out) {
    const std::set<std::string> shots = {"title", "in-game", "options", "name-entry"};
    for (int language = br::LANGUAGE_ENGLISH + 1; language < br::LANGUAGE_COUNT; ++language) {
        const std::string code = br::LANGUAGES[language].code;
        setenv("LC_ALL", (code + ".UTF-8").c_str(), 1);
        fs::create_directories(out / code);
        if (!captureEveryScreen(work, dataDir, out / code, shots)) return false;
    }
    unsetenv("LC_ALL");
    return true;
}

int main(int argc, char** argv) {
    const char* dataDir = nullptr;
    const char* outDir = nullptr;
    const char* everyScreenDir = nullptr;
    const char* gameInPlayDir = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data")) dataDir = argv[i + 1];
        if (!std::strcmp(argv[i], "--out")) outDir = argv[i + 1];
        if (!std::strcmp(argv[i], "--every-screen")) everyScreenDir = argv[i + 1];
        if (!std::strcmp(argv[i], "--game-in-play")) gameInPlayDir = argv[i + 1];
    }
    if (gameInPlayDir) {
        if (prepareFolder(gameInPlayDir, layOutGameInPlay)) return 0;
        std::fprintf(stderr, "pictures: cannot lay out the game in %s\n", gameInPlayDir);
        return 1;
    }
    if (!dataDir || (!outDir && !everyScreenDir)) {
        std::fprintf(stderr, "usage: pictures --data DIR (--out DIR | --every-screen DIR) | --game-in-play DIR\n");
        return 2;
    }
    const fs::path work = fs::temp_directory_path() / "beadranks-pictures";
    if (everyScreenDir) {
        // In English whatever the desktop speaks, then four screens in each other language.
        setenv("LC_ALL", "C", 1);
        fs::create_directories(everyScreenDir);
        const bool ok =
            captureEveryScreen(work, dataDir, everyScreenDir) && captureEveryLanguage(work, dataDir, everyScreenDir);
        fs::remove_all(work);
        if (!ok) std::fprintf(stderr, "pictures: a screen did not come out\n");
        return ok ? 0 : 1;
    }
    const fs::path out = outDir;
    fs::create_directories(out);

    bool ok = prepareFolder(work / "title", nullptr) &&
              runScene(work / "title", dataDir, "3000 close\n", 2000, out / "title.png");

    // The red from (7, 1) completes the run; the picture catches its balls in flight.
    ok = ok && prepareFolder(work / "play", layOutGameInPlay);
    const std::string play =
        continueSavedGame() + "3600 " + cellTap(7, 1) + "\n3900 move 70 150\n4200 " + cellTap(6, 4) + "\n6000 close\n";
    ok = ok && runScene(work / "play", dataDir, play, 4330, out / "playing.png");

    ok = ok && prepareFolder(work / "entry", layOutLastMove);
    const std::string entry =
        continueSavedGame() + "3600 " + cellTap(4, 3) + "\n3900 " + cellTap(4, 4) + "\n8500 text Robin\n10500 close\n";
    ok = ok && runScene(work / "entry", dataDir, entry, 9500, out / "name-entry.png");

    fs::remove_all(work);
    if (!ok) {
        std::fprintf(stderr, "pictures: a scene did not come out\n");
        return 1;
    }
    return 0;
}
