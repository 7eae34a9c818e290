// pictures: the README's pictures of the game, captured from the program
// itself on the headless back end: the title, a game in play and the name
// entry after a high score. Each scene starts from a save folder of its own
// (scenes.h), is played by a short script of taps and writes the frame shown
// at a given time.
//   pictures --data DIR --out DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "pictures/scenes.h"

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

int main(int argc, char** argv) {
    const char* dataDir = nullptr;
    const char* outDir = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data")) dataDir = argv[i + 1];
        if (!std::strcmp(argv[i], "--out")) outDir = argv[i + 1];
    }
    if (!dataDir || !outDir) {
        std::fprintf(stderr, "usage: pictures --data DIR --out DIR\n");
        return 2;
    }
    const fs::path out = outDir, work = fs::temp_directory_path() / "beadranks-pictures";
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
