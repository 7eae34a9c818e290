// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Recordings and input scripts pinned by their known text: a recording of
// every message is read into its entries and written from them as exactly
// that text, and a timed script is read into its entries. Then every check of
// the loader, each reached by a line that breaks only it, with the reason the
// loader gives, beside its intact twin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/input_script.h"

namespace br::platform {
namespace {

using Kind = ScriptEntry::Kind;

// The table serves both directions: the reading test compares the loaded entries with `entry`, and
// the writing test feeds those entries to the recorder and expects the `line` texts back. A row
// added here is checked both ways.
struct Row {
    const char* line;
    // Members come in the order kind, at, message {type, param, x, y}. A press or release keeps
    // its button in param, so "take press 5 300 1" is {ButtonDown, 1, 5, 300}. A taken entry has
    // at 0 even after "tick 16", because the time stands in the tick entry alone.
    ScriptEntry entry;
};

// Written by hand from docs/input-script.md.
const Row RECORDING[] = {
    {"tick 0", {Kind::Tick, 0, {}}},
    {"take press 120 183", {Kind::Taken, 0, {MessageType::ButtonDown, 0, 120, 183}}},
    {"take release 120 183", {Kind::Taken, 0, {MessageType::ButtonUp, 0, 120, 183}}},
    {"tick 16", {Kind::Tick, 16, {}}},
    {"take press 5 300 1", {Kind::Taken, 0, {MessageType::ButtonDown, 1, 5, 300}}},
    {"take release -32768 65535 1", {Kind::Taken, 0, {MessageType::ButtonUp, 1, -32768, 65535}}},
    {"take move -5 400", {Kind::Taken, 0, {MessageType::MouseMove, 0, -5, 400}}},
    {"take keydown 37", {Kind::Taken, 0, {MessageType::KeyDown, 37, 0, 0}}},
    {"take keyup 65535", {Kind::Taken, 0, {MessageType::KeyUp, 65535, 0, 0}}},
    {"take char 233", {Kind::Taken, 0, {MessageType::Char, 233, 0, 0}}},
    {"take char-refused", {Kind::Taken, 0, {MessageType::CharRefused, 0, 0, 0}}},
    {"take char 255", {Kind::Taken, 0, {MessageType::Char, 255, 0, 0}}},
    {"tick 33", {Kind::Tick, 33, {}}},
    {"take focus-lost", {Kind::Taken, 0, {MessageType::KillFocus, 0, 0, 0}}},
    {"take focus-gained", {Kind::Taken, 0, {MessageType::SetFocus, 0, 0, 0}}},
    {"take paint", {Kind::Taken, 0, {MessageType::Paint, 0, 0, 0}}},
    {"take hibernate", {Kind::Taken, 0, {MessageType::Hibernate, 0, 0, 0}}},
    {"tick 4294967295", {Kind::Tick, 4294967295u, {}}},
    {"take close", {Kind::Taken, 0, {MessageType::Close, 0, 0, 0}}},
};
// These two lines yield no entries, so they stay out of the table; the loader reports the version
// through script.version instead. The version here must match the one given to recorder.open and
// the one the reading test expects.
constexpr char RECORDING_HEAD[] = "beadranks-script 1\nversion 1.2.3\n";

// Every line ends in a newline, the last one too, so the recorder has to end its final line as
// well for the texts to be equal.
std::string recordingText() {
    std::string text = RECORDING_HEAD;
    for (const Row& r : RECORDING) text += std::string(r.line) + "\n";
    return text;
}

// EXPECT rather than ASSERT lets one run report every field that differs and go on to the next
// entry. The entry's own `line` member is not compared here; the timed test checks it separately.
void expectSameEntry(const ScriptEntry& got, const ScriptEntry& want, const char* line) {
    EXPECT_EQ(int(got.kind), int(want.kind)) << line;
    EXPECT_EQ(got.at, want.at) << line;
    EXPECT_EQ(int(got.message.type), int(want.message.type)) << line;
    EXPECT_EQ(got.message.param, want.message.param) << line;
    EXPECT_EQ(got.message.x, want.message.x) << line;
    EXPECT_EQ(got.message.y, want.message.y) << line;
    EXPECT_EQ(got.onCell, want.onCell) << line;
}

class InputScriptFile : public testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file. Tests within one process share the name, one after another.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("beadranks-script-" + std::to_string(getpid()));
    // This runs even when an ASSERT ended the test early, and remove does not fail if the file was
    // never written.
    void TearDown() override { std::filesystem::remove(path); }

    bool load(const std::string& text, InputScript& script, std::string& error) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. Opening truncates what an earlier call wrote. Binary
        // mode and the string's own length carry "\r\n" and a NUL byte through unchanged.
        std::ofstream(path, std::ios::binary) << text;
        // Starting empty makes `error` an empty string whenever the loader writes no reason.
        char why[256] = "";
        const bool ok = loadInputScript(path.c_str(), script, why, sizeof why);
        error = why;
        return ok;
    }
};

TEST_F(InputScriptFile, AKnownRecordingIsReadIntoItsEntries) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(load(recordingText(), script, error)) << error;
    EXPECT_TRUE(script.recorded);
    EXPECT_STREQ(script.version, "1.2.3");
    // This must stop the test on a mismatch: the loop below indexes RECORDING by the loaded
    // entries' count and would run past its end if there were more.
    ASSERT_EQ(script.entries.size(), std::size(RECORDING));
    for (size_t i = 0; i < script.entries.size(); ++i)
        expectSameEntry(script.entries[i], RECORDING[i].entry, RECORDING[i].line);
}

TEST_F(InputScriptFile, TheEntriesAreRecordedAsTheKnownText) {
    InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path.c_str(), "1.2.3"));
    for (const Row& r : RECORDING) {
        // The table holds only Tick and Taken entries, so two branches cover it. A Timed row would
        // be passed on as a taken message and lose its time.
        if (r.entry.kind == Kind::Tick)
            recorder.tick(r.entry.at);
        else
            recorder.taken(r.entry.message);
    }
    // Closing comes before the read below, so that the comparison sees the finished file.
    recorder.close();
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), recordingText());
}

TEST_F(InputScriptFile, AKnownTimedScriptIsReadIntoItsEntries) {
    // One line may give several entries with the same time: tap and key give a down and an up, and
    // text gives one per character. Hexadecimal is accepted for times and values, so 0x320 is 800
    // and 0x1B is 27. A tab separates as a space does, and a carriage return before the newline is
    // ignored.
    const char text[] =
        "# a comment, then a blank line\n"
        "\n"
        "500 tap 120 183\n"
        "0x320 key 0x1B\r\n"
        "800\ttext A b\n"
        "0810 paint\n"                                 // decimal: a leading zero is no octal
        "900 text Zo\xC3\xAB \xC5\x82\xE2\x82\xAC!\n"  // UTF-8, typed as the window types it
        "901 text \xE9\n"                              // not UTF-8
        "950 tap-cell 4 3\n"                           // cells: a column and a row, placed when played
        "960 press-cell 0 8 1\n"
        "970 release-cell 255 0\n"
        "980 move-cell 10 0x0A\n"
        "4294967295 close\n";
    // The trailing true is onCell: x and y then hold a column and a row instead of a point.
    // "press-cell 0 8 1" becomes button 1 in param, column 0 in x and row 8 in y.
    const ScriptEntry want[] = {
        {Kind::Timed, 500, {MessageType::ButtonDown, 0, 120, 183}},
        {Kind::Timed, 500, {MessageType::ButtonUp, 0, 120, 183}},
        {Kind::Timed, 800, {MessageType::KeyDown, 27, 0, 0}},
        {Kind::Timed, 800, {MessageType::KeyUp, 27, 0, 0}},
        {Kind::Timed, 800, {MessageType::Char, 'A', 0, 0}},
        {Kind::Timed, 800, {MessageType::Char, ' ', 0, 0}},
        {Kind::Timed, 800, {MessageType::Char, 'b', 0, 0}},
        {Kind::Timed, 810, {MessageType::Paint, 0, 0, 0}},
        {Kind::Timed, 900, {MessageType::Char, 'Z', 0, 0}},
        {Kind::Timed, 900, {MessageType::Char, 'o', 0, 0}},
        {Kind::Timed, 900, {MessageType::Char, 0xEB, 0, 0}},
        {Kind::Timed, 900, {MessageType::Char, ' ', 0, 0}},
        {Kind::Timed, 900, {MessageType::CharRefused, 0, 0, 0}},  // one for "ł€"
        {Kind::Timed, 900, {MessageType::Char, '!', 0, 0}},
        {Kind::Timed, 901, {MessageType::CharRefused, 0, 0, 0}},
        {Kind::Timed, 950, {MessageType::ButtonDown, 0, 4, 3}, true},
        {Kind::Timed, 950, {MessageType::ButtonUp, 0, 4, 3}, true},
        {Kind::Timed, 960, {MessageType::ButtonDown, 1, 0, 8}, true},
        {Kind::Timed, 970, {MessageType::ButtonUp, 0, 255, 0}, true},
        {Kind::Timed, 980, {MessageType::MouseMove, 0, 10, 10}, true},
        {Kind::Timed, 4294967295u, {MessageType::Close, 0, 0, 0}},
    };
    // The file's line of each entry, for a cell the board in play turns out not to have.
    const uint32_t lines[] = {3, 3, 4, 4, 5, 5, 5, 6, 7, 7, 7, 7, 7, 7, 8, 9, 9, 10, 11, 12, 13};
    // The loop below reads both arrays with one index, so an entry added without its line number
    // must not compile.
    static_assert(std::size(lines) == std::size(want));
    InputScript script;
    std::string error;
    ASSERT_TRUE(load(text, script, error)) << error;
    EXPECT_FALSE(script.recorded);
    ASSERT_EQ(script.entries.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        expectSameEntry(script.entries[i], want[i], "timed");
        EXPECT_EQ(script.entries[i].line, lines[i]) << i;
    }
}

TEST_F(InputScriptFile, EachCheckIsReachedByItsOwnDamageWithItsReason) {
    // "10 close" is 8 characters, so the padding makes exactly 1023, the longest line the loader
    // takes. The damaged case adds one more space. The twin also shows that trailing spaces are
    // not taken for text after the message.
    const std::string longLine = "10 close" + std::string(1023 - 8, ' ');
    struct Case {
        // These are strings with a length, not C strings, because one case ends in a NUL byte that
        // would otherwise be cut off, leaving an intact line.
        std::string damaged, twin;
        const char* reason;  // how the loader's error ends
    };
    // Most pairs sit on the two sides of a limit: 65535 loads as a coordinate and 65536 does not.
    // The number in a reason is the line at fault; the clash of a recording with timed lines names
    // none. Equal times pass, as "20 close" twice shows, and only a decrease is refused.
    const Case cases[] = {
        {"10 tap -32769 0", "10 tap -32768 0", ":1: tap needs x and y"},
        {"10 tap 65536 0", "10 tap 65535 0", ":1: tap needs x and y"},
        {"10 tap 0 -32769", "10 tap 0 -32768", ":1: tap needs x and y"},
        {"10 tap 0 65536", "10 tap 0 65535", ":1: tap needs x and y"},
        {"10 press 0 65536", "10 press 0 65535", ":1: expected x and y"},
        {"10 move -32769 0", "10 move -32768 0", ":1: expected x and y"},
        {"10 press 1 2 7", "10 press 1 2 6", ":1: button must be 0-6"},
        {"10 key 256", "10 key 255", ":1: key needs a key code 0-255"},
        {"10 key -1", "10 key 0", ":1: key needs a key code 0-255"},
        {"10 keydown 65536", "10 keydown 65535", ":1: expected a code 0-65535"},
        {"10 char -1", "10 char 0", ":1: expected a byte 0-255"},
        {"10 char 256", "10 char 255", ":1: expected a byte 0-255"},
        {"10 char-refused 0", "10 char-refused", ":1: unexpected text after the message"},
        {"10 keyup 27x", "10 keyup 27", ":1: expected a code 0-65535"},
        {"tick 4294967296", "tick 4294967295", ":1: tick needs a value 0-4294967295"},
        {"tick -1", "tick 0", ":1: tick needs a value 0-4294967295"},
        {"tick 5 6", "tick 5", ":1: tick needs a value 0-4294967295"},
        {"4294967296 close", "4294967295 close",
         ":1: a line starts with a time in milliseconds, 'tick', 'take' or 'version'"},
        {"10 move 1 2 3", "10 move 1 2", ":1: unexpected text after the message"},
        {"10 tap 1 2 3", "10 tap 1 2", ":1: unexpected text after the message"},
        {"10 key 27 x", "10 key 27", ":1: unexpected text after the message"},
        {"10 paint x", "10 paint", ":1: unexpected text after the message"},
        {"10 clos", "10 close", ":1: unknown message"},
        {"10 tap-cell 256 0", "10 tap-cell 255 0", ":1: tap-cell needs a column and a row 0-255"},
        {"10 tap-cell 0 256", "10 tap-cell 0 255", ":1: tap-cell needs a column and a row 0-255"},
        {"10 tap-cell -1 0", "10 tap-cell 0 0", ":1: tap-cell needs a column and a row 0-255"},
        {"10 tap-cell 0 -1", "10 tap-cell 0 0", ":1: tap-cell needs a column and a row 0-255"},
        {"10 tap-cell 4", "10 tap-cell 4 3", ":1: tap-cell needs a column and a row 0-255"},
        {"10 tap-cell 4 3 1", "10 tap-cell 4 3", ":1: unexpected text after the message"},
        {"10 press-cell 256 3", "10 press-cell 255 3", ":1: expected a column and a row 0-255"},
        {"10 press-cell 4 3 7", "10 press-cell 4 3 6", ":1: button must be 0-6"},
        {"10 move-cell 4 3 1", "10 move-cell 4 3", ":1: unexpected text after the message"},
        {"10 key-cell 4 3", "10 tap-cell 4 3", ":1: unknown message"},
        {"10 -cell 4 3", "10 tap-cell 4 3", ":1: unknown message"},
        {"tick 5\ntake tap-cell 4 3", "tick 5\ntake press 4 3", ":2: a recording takes points, not cells"},
        {"take clos", "take close", ":1: unknown message"},
        {"20 close\n19 close", "20 close\n20 close", ":2: times must not decrease"},
        {"tick 5\n10 close", "tick 5\ntake close", ": a recording cannot also hold timed lines"},
        {"10 close\n" + longLine + " \n", "10 close\n" + longLine + "\n", ":2: line too long"},
        {std::string("10 close\0", 9), "10 close ", ":1: a NUL byte in the line"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        // The twin loads first and must succeed, which shows that the damage alone causes the
        // refusal. The second load then overwrites `error`, so the last check sees the damaged
        // text's reason.
        EXPECT_TRUE(load(c.twin, script, error)) << c.twin << ": " << error;
        EXPECT_FALSE(load(c.damaged, script, error)) << c.damaged;
        // Only the end is compared, so whatever the loader puts before the line number does not
        // matter.
        EXPECT_TRUE(error.ends_with(c.reason)) << c.damaged << ": " << error;
    }
}

}  // namespace
}  // namespace br::platform
