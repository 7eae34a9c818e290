// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Parsing of the window and headless options: see command_line.h.
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace br {

namespace {

// Reads a whole decimal number within low and high, both included. Null (an option at the end of
// the line) and empty text are refused. out may be overwritten even on failure, so callers use it
// only after true.
bool number(const char* text, long long low, long long high, long long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise refuse
    // a good number.
    errno = 0;
    out = std::strtoll(text, &end, 10);
    // end must have reached the terminator: "12ms" stops at the m, and text without digits leaves
    // end at its start.
    return *end == 0 && errno == 0 && out >= low && out <= high;
}

}  // namespace

// Works from left to right and stops at the first bad argument, with error filled in and o keeping
// what was set before it. Paths are kept as pointers into argv, not copied, so argv must outlive
// o. When an option with a single value is repeated, the last one wins.
bool parseLaunchOptions(int argc, char** argv, LaunchOptions& o, char* error, size_t cap) {
    auto fail = [&](const char* what, const char* arg) {
        // With a null arg the colon is dropped too, so a missing value gives just the message.
        // Text longer than cap is cut off.
        std::snprintf(error, cap, "%s%s%s", what, arg ? ": " : "", arg ? arg : "");
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        if (!std::strcmp(a, "--help")) {
            // Parsing goes on after this flag, so a bad argument later in the line still makes the
            // call fail.
            o.help = true;
        } else if (!std::strcmp(a, "--version")) {
            o.version = true;
        } else if (!std::strcmp(a, "--headless")) {
            o.headless = true;
        } else if (!std::strcmp(a, "--mute")) {
            o.mute = true;
        } else if (!std::strcmp(a, "--rest")) {
            o.rest = true;
        } else if (!std::strcmp(a, "--script") || !std::strcmp(a, "--record") || !std::strcmp(a, "--data-dir") ||
                   !std::strcmp(a, "--save-dir")) {
            if (!next || !*next) return fail("missing file or folder after", a);
            const char** slot = !std::strcmp(a, "--script")     ? &o.scriptPath
                                : !std::strcmp(a, "--record")   ? &o.recordPath
                                : !std::strcmp(a, "--data-dir") ? &o.dataDir
                                                                : &o.saveDir;
            *slot = next;
            // Steps over the value, which the loop would otherwise read as the next option.
            ++i;
        } else if (!std::strcmp(a, "--quit-at")) {
            // The upper bound keeps the time within 32 bits: 4294967295 is accepted, 4294967296
            // refused.
            if (!number(next, 0, UINT32_MAX, n)) return fail("--quit-at needs milliseconds", next);
            o.quitAtMs = n;
            ++i;
        } else if (!std::strcmp(a, "--scale")) {
            if (!number(next, 1, 16, n)) return fail("--scale needs a whole factor from 1 to 16", next);
            o.scale = int(n);
            ++i;
        } else if (!std::strcmp(a, "--screenshot-at") || !std::strcmp(a, "--state-at")) {
            const bool picture = !std::strcmp(a, "--screenshot-at");
            // The order matters: argv[i + 2] is looked at only once it is known to lie below argc.
            // If just the file is missing, the message shows the milliseconds that were given.
            if (!number(next, 0, UINT32_MAX, n) || i + 2 >= argc || !*argv[i + 2])
                return fail(picture ? "--screenshot-at needs milliseconds and a file"
                                    : "--state-at needs milliseconds and a file",
                            next);
            // Pictures and state dumps are counted separately, but each kind has the same limit,
            // MAX_SCREENSHOTS. The check comes before the store, so the count never passes it.
            int& count = picture ? o.screenshotCount : o.stateDumpCount;
            if (count >= MAX_SCREENSHOTS) return fail("too many requests of", a);
            (picture ? o.screenshots : o.stateDumps)[count++] = {uint32_t(n), argv[i + 2]};
            // Two values were used: with the option at 1, the time is at 2 and the file at 3, and
            // the loop goes on at 4.
            i += 2;
        } else {
            return fail("unknown argument", a);
        }
    }
    return true;
}

// The text is itself the format string, with no arguments after it, so a percent sign added here
// must be doubled. It also lists --autoplay and --hint, which parseLaunchOptions refuses as
// unknown arguments.
void printLaunchUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: beadranks [options]\n"
                 "  --scale N                 window scale (whole factor; default: fits the screen)\n"
                 "  --mute                    no sound\n"
                 "  --data-dir DIR            read the game's data files from DIR\n"
                 "  --save-dir DIR            keep settings, scores and the saved game in DIR\n"
                 "                            (default: $XDG_DATA_HOME/beadranks or ~/.local/share/beadranks)\n"
                 "  --headless                no window and no sound device; simulated clock\n"
                 "  --script FILE             input script or recording to play (headless)\n"
                 "  --record FILE             record everything taken from outside, for --script\n"
                 "  --rest                    rest while nothing moves, as the window does (headless;\n"
                 "                            says on exit how many frames ran and were skipped)\n"
                 "  --screenshot-at MS FILE   write the frame shown at MS as PNG (repeatable)\n"
                 "  --state-at MS FILE        write what is on screen at MS as JSON (repeatable)\n"
                 "  --quit-at MS              close the program at MS\n"
                 "  --autoplay N --seed S [--difficulty D] [--rules NAME] [--max-moves M]\n"
                 "             [--player example|coach]\n"
                 "                            let the example player (or the coach) play N games,\n"
                 "                            print results\n"
                 "  --hint DIR [--rules NAME]  print the coach's move for the game saved in DIR\n"
                 "                            (\"from COL,ROW to COL,ROW\", from 0, top left)\n"
                 "  --help, --version\n");
}

}  // namespace br
