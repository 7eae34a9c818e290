// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/headless_window.h"

namespace br::platform {
namespace {

// Feeds the text line by line into one script, so that rules between lines, such as times in
// order, apply as in a file. It stops at the first refused line and returns what was read up to
// then. A text ending in a line break yields one more, empty line, which is accepted like a blank
// line.
InputScript parse(const std::string& text, bool expectOk = true) {
    InputScript script;
    char error[160] = "";
    size_t start = 0;
    bool ok = true;
    while (ok && start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ok = parseScriptLine(text.substr(start, end - start).c_str(), script, error, sizeof error);
        start = end + 1;
    }
    EXPECT_EQ(ok, expectOk) << error;
    return script;
}

TEST(InputScriptFormat, TimedLinesExpand) {
    InputScript s = parse(
        "beadranks-script 1\n# a comment\n\n100 tap 12 80\n150 key 0x1B\n200 text Ab c\n"
        "250 press 5 6 2\n260 move -3 400\n300 close\n");
    // The tap gives two entries, the key two, the text four with its space, and press, move and
    // close one each: 2 + 2 + 4 + 1 + 1 + 1 = 11. The indices below follow from this, so the text
    // begins at 4 and the press is 8.
    ASSERT_EQ(s.entries.size(), 11u);
    EXPECT_FALSE(s.recorded);
    EXPECT_EQ(s.entries[0].message.type, MessageType::ButtonDown);
    EXPECT_EQ(s.entries[1].message.type, MessageType::ButtonUp);
    EXPECT_EQ(s.entries[1].message.x, 12);
    EXPECT_EQ(s.entries[2].message.type, MessageType::KeyDown);
    EXPECT_EQ(s.entries[2].message.param, 27u);
    EXPECT_EQ(s.entries[4].message.param, uint32_t('A'));
    EXPECT_EQ(s.entries[6].message.param, uint32_t(' '));
    EXPECT_EQ(s.entries[8].message.param, 2u);  // button
    EXPECT_EQ(s.entries[9].message.x, -3);
    EXPECT_EQ(s.entries[10].at, 300u);
}

TEST(InputScriptFormat, BadLinesAreRefused) {
    for (const char* line : {"abc tap 1 2",
                             "10 tap 1",
                             "10 jump",
                             "10 keydown 70000",
                             "10 press 1 2 9",
                             "10 close now",
                             "tick -1",
                             "tick",
                             "-5 close",
                             "10 move 1 2 3",
                             "10 tap 121 182000",
                             "10 tap 122503 400",
                             "10 tap 1 2 close",
                             "10 key 27 now",
                             "10 char 256",
                             "10 char 0x142",
                             "10 char-refused 322",
                             "languages",
                             "languages de fr",
                             "seed",
                             "seed -1",
                             "seed 4294967296",
                             "seed 12 13",
                             "10 tap-cell 4",
                             "10 tap-cell 4 3 2",
                             "10 tap-cell 300 3",
                             "10 key-cell 4 3",
                             "take tap-cell 4 3"}) {
        InputScript s;
        char error[160] = "";
        EXPECT_FALSE(parseScriptLine(line, s, error, sizeof error)) << line;
        EXPECT_NE(error[0], 0) << line;
    }
    parse("20 close\n10 close\n", false);  // times must not decrease
}

// Whole files through the loader, among them the inputs fuzzing found: a tap
// whose position no press could hold, or with a message after it, was taken
// and read back as something else from its recording.
TEST(InputScriptFormat, TheLoaderNamesTheLineItRefuses) {
    // With its # this is 1023 characters, the longest line taken; the case that adds one more
    // makes 1024 and is refused.
    const std::string longComment = "#" + std::string(1022, 'c');
    // The NUL case passes its length to the string, since a literal alone would be cut at the NUL
    // and the text behind it would never reach the file.
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // the end of the error, nullptr when the file is taken
    } cases[] = {
        {"fuzzing: a tap far below the picture", "# opetc, lose\n500 tap 121 182000 close\n", ":2: tap needs x and y"},
        {"fuzzing: a tap far right of the picture",
         "beadranks-script 1\n# every message once\n\n100 tap 122503 400 80\n150 key 0x1B\n", ":4: tap needs x and y"},
        {"fuzzing: a tap and a key with text after them",
         "beadranks-script 1\n# every message once\n\n101 tap 12 9999980\n150 key 0x1B message once\n\n1000 close\n",
         ":4: tap needs x and y"},
        {"a key with text after it", "150 key 0x1B message once\n", ":1: unexpected text after the message"},
        {"a NUL byte hides the rest of a line", std::string("10 tap 1 2\n20 close\0 30 tap 5 5\n", 31),
         ":2: a NUL byte in the line"},
        {"the longest line, last and without an end", "10 close\n" + longComment, nullptr},
        {"one character longer", "10 close\n" + longComment + "c\n", ":2: line too long"},
        {"Windows line ends", "10 tap 1 2\r\n20 close\r\n", nullptr},
    };
    const auto path = std::filesystem::temp_directory_path() / ("beadranks-loader-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        // Binary mode keeps the carriage returns and the NUL as written. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before it is
        // loaded.
        std::ofstream(path, std::ios::binary) << c.text;
        InputScript s;
        char error[512] = "";
        const bool ok = loadInputScript(path.c_str(), s, error, sizeof error);
        EXPECT_EQ(ok, c.error == nullptr) << c.what << ": " << error;
        if (c.error) {
            // Compared from the line number on, so the test does not depend on what the loader
            // puts before it.
            EXPECT_TRUE(std::string(error).ends_with(c.error)) << c.what << ": " << error;
        }
    }
    std::filesystem::remove(path);
}

TEST(InputScriptFormat, MessagesRoundTripThroughTheirText) {
    // The values reach for the edges: 255 is the highest character taken, as 256 is refused above,
    // and buttons 0 and 3 both have to come back.
    const Message messages[] = {
        {MessageType::Close, 0, 0, 0},     {MessageType::KeyDown, 0xC2, 0, 0},  {MessageType::KeyUp, 13, 0, 0},
        {MessageType::Char, 233, 0, 0},    {MessageType::MouseMove, 0, 5, 319}, {MessageType::ButtonDown, 0, 239, 0},
        {MessageType::ButtonUp, 3, 1, 2},  {MessageType::KillFocus, 0, 0, 0},   {MessageType::SetFocus, 0, 0, 0},
        {MessageType::Hibernate, 0, 0, 0}, {MessageType::Paint, 0, 0, 0},       {MessageType::CharRefused, 0, 0, 0},
        {MessageType::Char, 255, 0, 0},
    };
    for (const Message& m : messages) {
        char text[64];
        formatMessage(m, text, sizeof text);
        // As a "take" line each text stands for one message; a timed "key" or "tap" would expand
        // into two.
        InputScript s = parse(std::string("take ") + text);
        ASSERT_EQ(s.entries.size(), 1u) << text;
        const Message& back = s.entries[0].message;
        EXPECT_EQ(int(back.type), int(m.type)) << text;
        EXPECT_EQ(back.param, m.param) << text;
        EXPECT_EQ(back.x, m.x) << text;
        EXPECT_EQ(back.y, m.y) << text;
    }
}

TEST(ScriptPlayback, TimedEventsArriveWhenTheClockReachesThem) {
    InputScript s = parse("0 keydown 65\n30 tap 10 20\n");
    ScriptPlayer player;
    player.load(&s);
    // The window draws its messages from the same player the test sleeps on, so moving that clock
    // is what makes an event due.
    HeadlessWindowSystem window(player);
    Message m;
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    EXPECT_FALSE(window.pollMessage(m));
    // The tap is due at 30: at 29 nothing comes, and one millisecond more is enough, so the due
    // time itself counts as reached.
    player.sleep(29);
    EXPECT_FALSE(window.pollMessage(m));
    player.sleep(1);
    EXPECT_EQ(player.tickCount(), 30u);
    ASSERT_TRUE(window.pollMessage(m));
    // The tap's press and release share the time 30 and come in one go; unlike a key's release, a
    // pointer's is not held for a frame.
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::ButtonUp);
    EXPECT_FALSE(window.pollMessage(m));
    EXPECT_FALSE(player.replayEnded());  // a timed script does not end the run by itself
}

// A timed script's "key" is a one-frame tap, let go a frame later as the
// desktop's window lets it go; a recording took its messages after that hold
// and hands them out exactly as taken.
TEST(ScriptPlayback, ATimedKeyIsLetGoAFrameLaterButARecordingsKeysComeAsTaken) {
    InputScript timed = parse("0 key 27\n0 tap 10 20\n");
    ScriptPlayer player;
    player.load(&timed);
    HeadlessWindowSystem window(player);
    window.createWindow("t", 240, 320);
    Message m;
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    EXPECT_FALSE(window.pollMessage(m));  // a frame runs between the press and the release
    // The empty poll above ended the frame, so the held release comes now, and the tap, due at 0
    // as well, has waited behind it to keep the order.
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyUp);
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::ButtonDown);

    InputScript recorded = parse("tick 0\ntake keydown 27\ntake keyup 27\ntick 31\n");
    ScriptPlayer replay;
    replay.load(&recorded);
    HeadlessWindowSystem replayed(replay);
    replayed.createWindow("t", 240, 320);
    // The recording starts with a clock reading, which has to be consumed before the messages
    // behind it are handed out.
    EXPECT_EQ(replay.tickCount(), 0u);
    ASSERT_TRUE(replayed.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    // Press and release come with no empty poll between them: holding the release again would
    // shift the messages against the readings, and the reading of 31 would come too early.
    ASSERT_TRUE(replayed.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyUp);
    EXPECT_EQ(replay.tickCount(), 31u);
    EXPECT_FALSE(replay.diverged());
}

TEST(ScriptPlayback, RecordingsReplayInOrderThenClose) {
    const auto path = std::filesystem::temp_directory_path() / "beadranks-recording-test.txt";
    InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path.c_str(), "9.9.9", false, "de_DE.UTF-8:fr"));
    // The recorder is called directly, with no clock or window in between, so the file holds
    // exactly these three readings and one message.
    recorder.tick(1000);
    recorder.taken({MessageType::ButtonDown, 0, 40, 50});
    recorder.tick(1031);
    recorder.tick(1032);
    recorder.close();

    InputScript s;
    char error[160];
    ASSERT_TRUE(loadInputScript(path.c_str(), s, error, sizeof error)) << error;
    std::filesystem::remove(path);
    EXPECT_TRUE(s.recorded);
    EXPECT_STREQ(s.version, "9.9.9");
    EXPECT_STREQ(s.languages, "de_DE.UTF-8:fr");  // replayed in the language it was recorded in

    ScriptPlayer player;
    player.load(&s);
    HeadlessWindowSystem window(player);
    window.createWindow("t", 240, 320);
    Message m;
    // Polling while a reading is next only answers that there is no message; it consumes nothing
    // and is no divergence, as the check near the end shows.
    EXPECT_FALSE(window.pollMessage(m));  // a clock reading comes first
    EXPECT_EQ(player.tickCount(), 1000u);
    player.sleep(500);  // the readings already hold sleeps
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.x, 40);
    // The sleep of 500 was not added: the reading is the recorded 1031, not 1531 or 1500.
    EXPECT_EQ(player.tickCount(), 1031u);
    EXPECT_EQ(player.tickCount(), 1032u);
    ASSERT_TRUE(window.pollMessage(m));  // the recording has ended: the replay closes
    EXPECT_EQ(m.type, MessageType::Close);
    // The closing message is given once, not at each poll after the end.
    EXPECT_FALSE(window.pollMessage(m));
    EXPECT_FALSE(player.diverged());
    // With the readings used up, sleeps count again from the last one: 1032 + 5 = 1037.
    player.sleep(5);
    EXPECT_EQ(player.tickCount(), 1037u);  // simulated from there on
}

// A window's launch noise goes into its recording where start-up took it, and
// the replay hands the same value back at that place; a timed script and a
// recording from before recordings kept it give none (start-up then seeds
// from the clock, as those runs always did).
TEST(ScriptPlayback, ALaunchsNoiseIsRecordedAndHandedBackWhereItWasTaken) {
    class NoisyClock : public Clock {
    public:
        uint32_t tickCount() override { return 700; }
        void sleep(uint32_t) override {}
        bool launchNoise(uint32_t& out) override {
            out = 4000000000u;
            return true;
        }
    } noisy;
    const auto path = std::filesystem::temp_directory_path() / "beadranks-noise-test.txt";
    InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path.c_str(), "9.9.9"));
    RecordingClock clock(noisy, &recorder);
    EXPECT_EQ(clock.tickCount(), 700u);
    uint32_t noise = 0;
    ASSERT_TRUE(clock.launchNoise(noise));
    EXPECT_EQ(noise, 4000000000u);
    clock.tickCount();
    recorder.close();
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("tick 700\nseed 4000000000\ntick 700\n"), std::string::npos) << text;

    InputScript s;
    char error[160];
    ASSERT_TRUE(loadInputScript(path.c_str(), s, error, sizeof error)) << error;
    std::filesystem::remove(path);
    ScriptPlayer player;
    player.load(&s);
    noise = 0;
    EXPECT_FALSE(player.launchNoise(noise)) << "a clock reading comes first";
    EXPECT_EQ(player.tickCount(), 700u);
    ASSERT_TRUE(player.launchNoise(noise));
    EXPECT_EQ(noise, 4000000000u);
    EXPECT_EQ(player.tickCount(), 700u);
    EXPECT_FALSE(player.diverged());

    for (const char* none : {"tick 5\ntake close\n", "100 tap 1 2\n200 close\n"}) {
        InputScript old = parse(none);
        ScriptPlayer replay;
        replay.load(&old);
        EXPECT_FALSE(replay.launchNoise(noise)) << none;
        EXPECT_FALSE(replay.diverged()) << none;
    }
    // A seed where the replay reads the clock: the run went another way.
    InputScript seeded = parse("seed 9\ntick 5\n");
    ScriptPlayer replay;
    replay.load(&seeded);
    replay.tickCount();
    EXPECT_TRUE(replay.diverged());
}

// A board of the test's own for the cells' hook: its answer is read as each
// entry is played, so changing it between entries moves the cells.
struct TestBoard {
    int32_t columns = 9, rows = 9, left = 10, top = 60, cell = 20;
} testBoard;
bool testCellCentre(int32_t col, int32_t row, int32_t& x, int32_t& y) {
    if (col >= testBoard.columns || row >= testBoard.rows) return false;
    x = testBoard.left + testBoard.cell * col + testBoard.cell / 2;
    y = testBoard.top + testBoard.cell * row + testBoard.cell / 2;
    return true;
}

// A timed script's cells are the messages their points would give, placed by
// the hook when each entry is played: a tap-cell is a tap's press and release
// at the cell's centre, press-cell and release-cell keep their button.
TEST(ScriptPlayback, ACellsEntryIsThePointersMessageAtTheCellsCentreWhenPlayed) {
    InputScript s = parse("0 tap-cell 4 3\n0 press-cell 0 8 1\n10 release-cell 6 2 1\n20 move-cell 2 5\n");
    testBoard = TestBoard{};
    ScriptPlayer player;
    player.load(&s);
    player.placeCellsWith(testCellCentre);
    HeadlessWindowSystem window(player);
    window.createWindow("t", 240, 320);
    std::vector<Message> got;
    Message m;
    while (window.pollMessage(m)) got.push_back(m);
    testBoard = {7, 7, 15, 70, 30};  // another board in play by the time the later entries come due
    for (int step = 0; step < 2; ++step) {
        player.sleep(10);
        while (window.pollMessage(m)) got.push_back(m);
    }
    const Message want[] = {
        {MessageType::ButtonDown, 0, 100, 130},  // (4, 3) on cells of 20 from (10, 60)
        {MessageType::ButtonUp, 0, 100, 130},   {MessageType::ButtonDown, 1, 20, 230},  // (0, 8)
        {MessageType::ButtonUp, 1, 210, 145},  // (6, 2) on cells of 30 from (15, 70)
        {MessageType::MouseMove, 0, 90, 235},  // (2, 5)
    };
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(int(got[i].type), int(want[i].type)) << i;
        EXPECT_EQ(got[i].param, want[i].param) << i;
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].y, want[i].y) << i;
    }
    EXPECT_FALSE(player.refused());
    EXPECT_TRUE(player.finished());

    // The same messages a tap at that point gives.
    InputScript tap = parse("0 tap 100 130\n");
    ASSERT_EQ(tap.entries.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(tap.entries[i].onCell);
        EXPECT_EQ(int(tap.entries[i].message.type), int(want[i].type));
        EXPECT_EQ(tap.entries[i].message.param, want[i].param);
        EXPECT_EQ(tap.entries[i].message.x, want[i].x);
        EXPECT_EQ(tap.entries[i].message.y, want[i].y);
    }
}

// A cell the board in play does not have (or any cell, with no hook to place
// it) is refused as it comes due: nothing after it is played, the run is
// closed, and the refused entry tells its line.
TEST(ScriptPlayback, ACellTheBoardHasNotEndsTheRunAtItsLine) {
    const auto path = std::filesystem::temp_directory_path() / ("beadranks-cells-" + std::to_string(getpid()));
    std::ofstream(path) << "# a comment\n10 tap-cell 8 8\n20 tap-cell 9 0\n30 key 65\n40 close\n";
    InputScript s;
    char error[160];
    ASSERT_TRUE(loadInputScript(path.c_str(), s, error, sizeof error)) << error;
    std::filesystem::remove(path);
    testBoard = TestBoard{};
    for (const bool hooked : {true, false}) {
        SCOPED_TRACE(hooked ? "a 9 x 9 board" : "no hook");
        ScriptPlayer player;
        player.load(&s);
        if (hooked) player.placeCellsWith(testCellCentre);
        HeadlessWindowSystem window(player);
        window.createWindow("t", 240, 320);
        std::vector<MessageType> got;
        Message m;
        for (int step = 0; step < 6; ++step) {
            player.sleep(10);
            while (window.pollMessage(m)) got.push_back(m.type);
        }
        const std::vector<MessageType> want =
            hooked ? std::vector{MessageType::ButtonDown, MessageType::ButtonUp, MessageType::Close}
                   : std::vector{MessageType::Close};
        EXPECT_EQ(got, want);
        ASSERT_TRUE(player.refused());
        ASSERT_NE(player.refusedEntry(), nullptr);
        EXPECT_EQ(player.refusedEntry()->line, hooked ? 3u : 2u);
        EXPECT_EQ(player.refusedEntry()->message.x, hooked ? 9 : 8);
        EXPECT_FALSE(player.finished());
    }
}

TEST(ScriptPlayback, AClockReadWhereAMessageWasTakenIsADivergence) {
    InputScript s = parse("tick 5\ntake close\n");
    ScriptPlayer player;
    player.load(&s);
    EXPECT_EQ(player.tickCount(), 5u);
    // The next entry is a message, so there is no reading to give: the last one, 5, is repeated,
    // the player notes the divergence and the replay ends there, with the message not taken.
    EXPECT_EQ(player.tickCount(), 5u);
    EXPECT_TRUE(player.diverged());
    EXPECT_TRUE(player.replayEnded());
}

TEST(ScriptPlayback, PostedMessagesComeFirstAndAreNotRecorded) {
    const auto path = std::filesystem::temp_directory_path() / "beadranks-posted-test.txt";
    InputScript s = parse("0 keydown 65\n");
    ScriptPlayer player;
    player.load(&s);
    HeadlessWindowSystem window(player);
    InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path.c_str(), "1"));
    window.setRecorder(&recorder);
    // Posted while the key is already due at 0, so the order of the two polls below shows that
    // posted messages go ahead of the script's.
    window.postMessage({MessageType::Close, 0, 0, 0});
    Message m;
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::Close);
    ASSERT_TRUE(window.pollMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    recorder.close();
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    // The whole file is compared: the posted close left no line, and there is no tick line because
    // nothing read a clock through this recorder.
    EXPECT_EQ(all, "beadranks-script 1\nversion 1\ntake keydown 65\n");
}

}  // namespace
}  // namespace br::platform
