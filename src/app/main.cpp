// The program's entry point. The game window is not part of this build yet:
// for now the program reports which parts are ready and exits.
#include <cstdio>
#include <cstring>

#include "app/version.h"
#include "game/autoplay.h"

namespace {

void printUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: beadranks [--help] [--version]\n"
                 "       beadranks --autoplay N --seed S [--difficulty D] [--max-moves M]\n"
                 "  --help        show this text\n"
                 "  --version     print the program version\n"
                 "  --autoplay N  play N games with the example player, without a window or\n"
                 "                sound; game g uses seed S + g, difficulty D (1 to 3, default 1)\n"
                 "                and at most M moves (default: no limit)\n");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--autoplay") == 0) {
            br::AutoplayOptions options;
            if (!br::parseAutoplayArguments(argc, argv, options)) {
                printUsage(stderr);
                return 2;
            }
            br::runAutoplay(options, stdout);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            printUsage(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("BeadRanks %s\n", br::GAME_VERSION);
            return 0;
        }
        std::fprintf(stderr, "beadranks: unknown argument '%s'\n", argv[i]);
        printUsage(stderr);
        return 2;
    }
    std::printf(
        "BeadRanks %s\n"
        "This build holds the engine's foundation (clock and random numbers, strings,\n"
        "tracked memory, files and settings); the game window is not built yet.\n"
        "Run 'bash scripts/test.sh' to build and check what exists.\n",
        br::GAME_VERSION);
    return 0;
}
