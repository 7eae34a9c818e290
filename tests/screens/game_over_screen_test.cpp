// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The GameOver screen in the real program on the headless back end: a test
// Title ends a game with a score measured against the fifteenth rank of the
// table the program loaded and switches to GameOver; scripts of taps on the
// on-screen keyboard, typed characters and taps on the buttons do the rest.
#include "screens/game_over_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/clock.h"
#include "content/sound_list.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "gfx/font.h"
#include "screens/screens.h"
#include "sound/sound_playback.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "support/scenes.h"
#include "ui/notice.h"
#include "ui/on_screen_keyboard.h"
#include "ui/widgets.h"

namespace br {
namespace {

namespace fs = std::filesystem;

constexpr int16_t RESULT_LEVEL = 4;
constexpr int32_t RESULT_LINES = 37;

struct KeyPlace {
    int left, top, width;
};

struct TableRow {
    std::string name;
    int32_t score, level, lines;
};

// One frame of GameOver, as the test saw it after the screen ran.
struct GameOverFrame {
    uint32_t ms;
    bool asking;  // newHighScore
    std::string name;
    std::string field;   // the name field's text; empty when the field is gone
    bool buttons;        // Restart and End are in the table
    std::string notice;  // the program's notice on show
};

// What the test screens are told and what they saw.
struct Observed {
    // Told.
    bool endGame = true;         // the Title ends a game on its first frame
    int32_t aboveFifteenth = 1;  // the score is the fifteenth rank's plus this
    uint8_t endKind = 0;
    // Seen.
    int titleEnters = 0;
    int introEnters = 0;
    int introArgument = -1;
    int32_t fifteenth = -1;
    std::vector<GameOverFrame> frames;
    std::vector<TableRow> table;                         // as the program loaded it
    KeyPlace places[2][KEY_ROWS * KEY_ROW_LENGTH] = {};  // by shift off / on, then layout index
    std::vector<int> refusalLineWidths;                  // of the refused character's notice, in the game's font
} run;

// Where drawKeyboard puts each key with the game's own font: the row's keys,
// one pixel apart, centred on the screen.
void measureKeys() {
    const bool shift = onScreenKeyboard.keyShift;
    for (int s = 0; s < 2; ++s) {
        onScreenKeyboard.keyShift = s == 1;
        for (int r = 0; r < KEY_ROWS; ++r) {
            int total = 0;
            for (int k = 0; k < KEY_ROW_LENGTH; ++k)
                if (KEY_LAYOUT[KEY_ROW_LENGTH * r + k] != KEY_EMPTY) total += keyLabel(k, r).width + 1;
            int x = (screenManager.layoutWidth - total) / 2;
            for (int k = 0; k < KEY_ROW_LENGTH; ++k) {
                if (KEY_LAYOUT[KEY_ROW_LENGTH * r + k] == KEY_EMPTY) continue;
                const int width = keyLabel(k, r).width;
                run.places[s][KEY_ROW_LENGTH * r + k] = {x, KEYBOARD_TOP + KEY_ROW_STEP * r, width};
                x += width + 1;
            }
        }
    }
    onScreenKeyboard.keyShift = shift;
}

bool titleEnter(uint8_t) {
    ++run.titleEnters;
    return true;
}

// On its first frame: measures the keys and the table, then ends a game when told to.
void titleFrame() {
    if (run.titleEnters != 1 || !run.table.empty()) return;
    measureKeys();
    const std::string notice = NAME_CHARACTER_REFUSED_NOTICE;
    for (size_t from = 0; from <= notice.size();) {
        const size_t end = std::min(notice.find('\n', from), notice.size());
        run.refusalLineWidths.push_back(textWidth(notice.substr(from, end - from).c_str(), 0));
        from = end + 1;
    }
    for (int r = 0; r < HIGH_SCORE_CAPACITY; ++r)
        run.table.push_back({entryString(r, 0), entryValue(r, 0), entryValue(r, 1), entryValue(r, 2)});
    run.fifteenth = entryValue(HIGH_SCORE_CAPACITY - 1, 0);
    if (!run.endGame) return;
    game.score = run.fifteenth + run.aboveFifteenth;
    game.level = RESULT_LEVEL;
    game.lines = RESULT_LINES;
    game.endKind = run.endKind;
    std::strcpy(game.endMessage, "Game Over");
    fadeToScreen(SCREEN_GAME_OVER);
}

void gameOverFrame() {
    runGameOver();
    const UiWidget& field = *widgetAt(GAME_OVER_NAME_FIELD);
    run.frames.push_back({millisecondsSinceStart(), newHighScore, playerName,
                          field.active && field.kind == WIDGET_TEXT_FIELD ? field.text : "",
                          widgetAt(GAME_OVER_RESTART)->active && widgetAt(GAME_OVER_END)->active, noticeOnShow()});
}

bool introEnter(uint8_t argument) {
    ++run.introEnters;
    run.introArgument = argument;
    return true;
}

void introFrame() {}

void registerTestScreens() {
    registerScreen(SCREEN_TITLE, titleEnter, titleFrame);
    registerScreen(SCREEN_GAME_OVER, enterGameOver, gameOverFrame);
    registerScreen(SCREEN_GAME_INTRO, introEnter, introFrame);
}

class GameOverScreen : public testing::Test {
protected:
    fs::path dir;
    std::string save;
    std::string script;
    Observed measured;  // by the first start: the table of defaults and the keys' places

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-gameover-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = (dir / "save").string();
        run = Observed{};
        registerScreens = registerTestScreens;
        // A first start writes the table of defaults and measures the keys.
        run.endGame = false;
        ASSERT_EQ(launch({"--quit-at", "100"}), 0);
        run.endGame = true;
        measured = run;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }

    int launch(std::vector<std::string> args) {
        return scenes::runHeadless(save, BEADRANKS_TEST_DATA_DIR, std::move(args));
    }
    // Runs the script written so far, closing at closeMs, with the Title told as the run says.
    void play(int closeMs) {
        const Observed told = run;
        run = Observed{};
        run.endGame = told.endGame;
        run.aboveFifteenth = told.aboveFifteenth;
        run.endKind = told.endKind;
        script += std::to_string(closeMs) + " close\n";
        const fs::path path = dir / "script.txt";
        std::ofstream(path) << script;
        ASSERT_EQ(launch({"--script", path.string()}), 0);
    }

    // Script lines: a tap on a key of the on-screen keyboard as it shows with
    // the shift on or off, typed characters, a tap anywhere.
    void tapKey(int ms, char key, bool shift) {
        const int index = int(std::strchr(KEY_LAYOUT, key) - KEY_LAYOUT);
        const KeyPlace& p = measured.places[shift ? 1 : 0][index];
        tap(ms, p.left + p.width / 2, p.top + KEY_TOUCH_HEIGHT / 2);
    }
    void tap(int ms, int x, int y) {
        script += std::to_string(ms) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    void type(int ms, const std::string& text) { script += std::to_string(ms) + " text " + text + "\n"; }
    void typeCode(int ms, int code) { script += std::to_string(ms) + " char " + std::to_string(code) + "\n"; }

    std::string scoresFile() const {
        std::ifstream in(fs::path(save) / HIGH_SCORES_FILE, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string settingsFile() const {
        std::ifstream in(fs::path(save) / SETTINGS_FILE, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The table as a new start of the program loads it from the file.
    std::vector<TableRow> tableOnNextStart() {
        run = Observed{};
        run.endGame = false;
        EXPECT_EQ(launch({"--quit-at", "100"}), 0);
        run.endGame = true;
        return run.table;
    }

    // The first frame at which GameOver no longer asks for the name, or -1.
    static int confirmedAt() {
        for (size_t f = 0; f < run.frames.size(); ++f)
            if (!run.frames[f].asking) return int(f);
        return -1;
    }
};

TEST_F(GameOverScreen, ANewHighScoreEntersTheTableAndItsFileWithTheTypedName) {
    ASSERT_EQ(measured.table.size(), size_t(HIGH_SCORE_CAPACITY));
    // On the keyboard "Ada Love" and an "x" too many; the "=" key takes the
    // x back. Then typed "ly" and a Backspace: "Ada Lovel". OK confirms.
    int ms = 400;
    tapKey(ms += 100, 'a', true);
    tapKey(ms += 100, 'd', false);
    tapKey(ms += 100, 'a', false);
    tapKey(ms += 100, ' ', false);
    tapKey(ms += 100, 'l', true);
    for (char key : std::string("ovex=")) tapKey(ms += 100, key, false);
    type(ms += 100, "ly");
    typeCode(ms += 100, 8);
    tapKey(ms += 100, '@', false);
    play(ms + 1000);

    const int confirmed = confirmedAt();
    ASSERT_GT(confirmed, 0) << "the name was never confirmed";
    EXPECT_TRUE(run.frames[0].asking);
    EXPECT_EQ(run.frames[size_t(confirmed)].name, "Ada Lovel");
    EXPECT_EQ(run.fifteenth, measured.fifteenth);

    const std::vector<TableRow> table = tableOnNextStart();
    ASSERT_EQ(table.size(), size_t(HIGH_SCORE_CAPACITY));
    int found = 0;
    for (const TableRow& row : table) {
        if (row.name != "Ada Lovel") continue;
        ++found;
        EXPECT_EQ(row.score, measured.fifteenth + 1);
        EXPECT_EQ(row.level, RESULT_LEVEL);
        EXPECT_EQ(row.lines, RESULT_LINES);
    }
    EXPECT_EQ(found, 1);
    // The new entry displaced the old fifteenth; every other entry stays.
    for (int r = 0; r + 1 < HIGH_SCORE_CAPACITY; ++r) {
        const TableRow& old = measured.table[size_t(r)];
        bool kept = false;
        for (const TableRow& row : table) kept = kept || (row.name == old.name && row.score == old.score);
        EXPECT_TRUE(kept) << "rank " << r << " " << old.name;
    }
    // The name is remembered for the next entry.
    EXPECT_NE(settingsFile().find("<LastNameEntry>Ada Lovel</LastNameEntry>"), std::string::npos) << settingsFile();
}

// Typed as the desktop's window types it (the script's text is UTF-8): the
// letters of Latin-1 go into the name as their bytes, into the table's file
// as they are and into "config.xml" as UTF-8. A character beyond them leaves
// the name as it was, and the player is told, with a notice that fits the
// screen and the delete key's sound.
TEST_F(GameOverScreen, LatinOneLettersAreTypedAndOthersRefusedWithANotice) {
    type(500, "Zo\xC3\xAB");
    type(800, "\xC5\x82\xE2\x82\xAC");  // "ł€": one refusal
    type(1100, " Jos\xC3\xA9");
    typeCode(1300, 13);
    play(2000);
    int refusedSounds = 0, count = 0;
    const SoundStart* starts = soundStarts(count);
    for (int i = 0; i < count; ++i) refusedSounds += starts[i].slot == GAME_SOUND_WOBBLE_2;
    EXPECT_EQ(refusedSounds, 1);

    const int confirmed = confirmedAt();
    ASSERT_GT(confirmed, 0) << "the name was never confirmed";
    EXPECT_EQ(run.frames[size_t(confirmed)].name, "Zo\xEB Jos\xE9");
    for (const GameOverFrame& f : run.frames) {
        if (f.ms < 800) {
            EXPECT_EQ(f.notice, "") << f.ms;
        }
        if (f.ms >= 800 && f.ms < 1100) {
            EXPECT_EQ(f.name, "Zo\xEB") << f.ms;
            EXPECT_EQ(f.notice, NAME_CHARACTER_REFUSED_NOTICE) << f.ms;
        }
    }
    // Each of its lines fits the notice's panel, fourteen 16-pixel pieces less a margin of 10 on either side.
    ASSERT_EQ(measured.refusalLineWidths.size(), 2u);
    for (int width : measured.refusalLineWidths) {
        EXPECT_GT(width, 0);
        EXPECT_LE(width, 14 * 16 - 2 * 10);
    }

    int found = 0;
    for (const TableRow& row : tableOnNextStart()) found += row.name == "Zo\xEB Jos\xE9";
    EXPECT_EQ(found, 1);
    EXPECT_NE(settingsFile().find("<LastNameEntry>Zo\xC3\xAB Jos\xC3\xA9</LastNameEntry>"), std::string::npos)
        << settingsFile();
}

TEST_F(GameOverScreen, OnlyAScoreAboveTheFifteenthAsksForTheName) {
    const std::string before = scoresFile();
    ASSERT_FALSE(before.empty());
    for (int32_t above : {-1, 0, 1}) {
        std::ofstream(fs::path(save) / HIGH_SCORES_FILE, std::ios::binary) << before;
        script.clear();
        run.aboveFifteenth = above;
        tapKey(500, 'q', true);
        type(600, "z");
        play(1500);
        ASSERT_FALSE(run.frames.empty()) << above;
        EXPECT_EQ(run.frames.front().asking, above == 1) << above;
        EXPECT_EQ(run.frames.back().asking, above == 1) << above;
        EXPECT_EQ(run.frames.back().buttons, above < 1) << above;
        EXPECT_EQ(run.frames.back().name, above == 1 ? "Qz" : "") << above;
        EXPECT_EQ(run.frames.back().field, above == 1 ? "{Qz_}" : "") << above;  // the second second of the run is odd
        // The run closes during the name entry: a result that beats the
        // fifteenth goes in under the name typed so far; another leaves the table.
        if (above < 1) {
            EXPECT_EQ(scoresFile(), before) << "no result to enter";
        }
        int named = 0;
        for (const TableRow& row : tableOnNextStart()) named += row.name == "Qz";
        EXPECT_EQ(named, above == 1 ? 1 : 0) << above;
    }
}

TEST_F(GameOverScreen, ConfirmingTheNameBringsTheButtonsTheFrameAfter) {
    tapKey(500, '@', true);  // OK with the empty name
    play(1000);
    const int confirmed = confirmedAt();
    ASSERT_GT(confirmed, 0);
    const GameOverFrame& at = run.frames[size_t(confirmed)];
    EXPECT_NE(at.field, "") << "the confirming frame still shows the field";
    EXPECT_FALSE(at.buttons);
    ASSERT_LT(size_t(confirmed + 1), run.frames.size());
    EXPECT_EQ(run.frames[size_t(confirmed + 1)].field, "");
    EXPECT_TRUE(run.frames[size_t(confirmed + 1)].buttons);

    // The empty name is entered as it is.
    int empties = 0;
    for (const TableRow& row : tableOnNextStart()) empties += row.name.empty() && row.score == measured.fifteenth + 1;
    EXPECT_EQ(empties, 1);
}

TEST_F(GameOverScreen, KeysActOnThePenPressAndHoldingDoesNotRepeat) {
    const KeyPlace& a = measured.places[1][KEY_ROW_LENGTH * 2];
    const int x = a.left + a.width / 2, y = a.top + 8;
    script += "500 press " + std::to_string(x) + " " + std::to_string(y) + "\n";
    script += "1500 release " + std::to_string(x) + " " + std::to_string(y) + "\n";
    play(2000);
    bool typedWhileHeld = false;
    for (const GameOverFrame& f : run.frames) {
        if (f.ms > 600 && f.ms < 1500) typedWhileHeld = typedWhileHeld || f.name == "A";
        EXPECT_TRUE(f.name == "" || f.name == "A") << f.ms << ": " << f.name;
    }
    EXPECT_TRUE(typedWhileHeld);
    EXPECT_EQ(run.frames.back().name, "A");
}

TEST_F(GameOverScreen, TypedCharactersStopAtTwentyAndTheCaretGoesWhenTheNameIsFull) {
    type(500, "abcdefgh");
    type(600, "ijklmnop");
    type(700, "qrstuvwxy");
    play(3500);
    const std::string full = "abcdefghijklmnopqrst";
    ASSERT_FALSE(run.frames.empty());
    EXPECT_EQ(run.frames.back().name, full);
    for (const GameOverFrame& f : run.frames)
        if (f.ms >= 1000 && f.ms < 2000) {
            EXPECT_EQ(f.field, "{" + full + " }") << f.ms;
        }
    // A shorter name blinks its caret: on in odd seconds, off in even ones.
    script.clear();
    type(500, "\\");  // the hardware backslash deletes too
    play(3500);
    for (const GameOverFrame& f : run.frames) {
        if (f.ms >= 1000 && f.ms < 2000) {
            EXPECT_EQ(f.field, "{" + full.substr(0, 19) + "_}") << f.ms;
        }
        if (f.ms >= 2000 && f.ms < 3000) {
            EXPECT_EQ(f.field, "{" + full.substr(0, 19) + " }") << f.ms;
        }
    }
}

TEST_F(GameOverScreen, KeypadDigitsTypeTheirDigitsAndMoveNoCursor) {
    // As the desktop sends a keypad digit: its key (codes 96 ... 105) and the digit it types.
    for (int d = 0; d <= 9; ++d) {
        const std::string ms = std::to_string(500 + 100 * d);
        script += ms + " keydown " + std::to_string(96 + d) + "\n" + ms + " char " + std::to_string('0' + d) + "\n" +
                  ms + " keyup " + std::to_string(96 + d) + "\n";
    }
    play(2000);
    ASSERT_FALSE(run.frames.empty());
    EXPECT_EQ(run.frames.back().name, "0123456789");
    EXPECT_TRUE(run.frames.back().asking);
    EXPECT_EQ(onScreenKeyboard.cursorKey, layoutIndexOf(KEY_OK));
}

TEST_F(GameOverScreen, RestartAndEndSwitchOnTheRelease) {
    struct Case {
        const char* what;
        const char* input;
        int titleEnters, introEnters;
    };
    // Restart is centred at x 70, End at x 170, both from y 280.
    const Case cases[] = {
        {"Restart", "500 tap 70 292\n", 1, 1},
        {"End", "500 tap 170 292\n", 2, 0},
        {"a press on End held", "500 press 170 292\n", 1, 0},
        {"beside both", "500 tap 120 292\n", 1, 0},
    };
    for (const Case& c : cases) {
        run.aboveFifteenth = 0;
        script = c.input;
        play(1200);
        EXPECT_EQ(run.titleEnters, c.titleEnters) << c.what;
        EXPECT_EQ(run.introEnters, c.introEnters) << c.what;
        if (c.introEnters) {
            EXPECT_EQ(run.introArgument, 0) << c.what;
        }
        EXPECT_EQ(screenManager.currentScreen, c.introEnters        ? SCREEN_GAME_INTRO
                                               : c.titleEnters == 2 ? SCREEN_TITLE
                                                                    : SCREEN_GAME_OVER)
            << c.what;
    }
}

TEST_F(GameOverScreen, AGameLeftBySavePassesStraightToTheTitle) {
    const std::string before = scoresFile();
    run.endKind = 1;
    typeCode(500, 13);
    play(1000);
    EXPECT_EQ(run.frames.size(), 1u);
    EXPECT_EQ(run.titleEnters, 2);
    EXPECT_EQ(screenManager.currentScreen, SCREEN_TITLE);
    EXPECT_EQ(scoresFile(), before);
}

}  // namespace
}  // namespace br
