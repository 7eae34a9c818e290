// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The on-screen keyboard: where its keys sit and what a tap on each queues,
// the shift that capitalises words, the two delete keys, the name's limit,
// the pressed key's sinking, and clicks heard with the Sound option Off.
#include "ui/on_screen_keyboard.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_wave_output.h"
#include "sound/sound_playback.h"
#include "sound/sound_test_support.h"
#include "stage/settings.h"
#include "ui/ui_fixture.h"

namespace br {
namespace {

// The key caps' left, middle and right pieces, 13 x 18 each.
constexpr SpriteId CAP_SPRITE = 5;
constexpr uint16_t CAP_WIDTH = 13, CAP_HEIGHT = 18;
// The sound slots of the keyboard's clicks, by KeySound.
constexpr int32_t CLICK_SLOTS[UI_SOUND_COUNT] = {1, 2, 6, 3, 4};

// With the bar font every single character measures 5 (its cap is the
// narrowest, 15) and "<<", "OK" and "Sh" measure 10 (caps of 16). The rows,
// one pixel between keys, centred on the 240 pixels:
//   row 0 at y 230: 12 keys from x 15, every 16; delete at 207
//   row 1 at y 249: 13 keys from x 16, every 16
//   row 2 at y 268: 11 keys from x 23, every 16; OK at 199
//   row 3 at y 287: shift at 27, z ... m from 44 every 16, space (39) at 156, "/" at 196
struct KeyPlace {
    int left, top, width;
};
KeyPlace placeOf(char key) {
    const std::string rows[KEY_ROWS] = {"1234567890-=<", "qwertyuiop()'", "asdfghjkl;.@", "_zxcvbnm /"};
    const int firstLeft[KEY_ROWS] = {15, 16, 23, 27};
    for (int r = 0; r < KEY_ROWS; ++r) {
        const size_t k = rows[r].find(key);
        if (k == std::string::npos) continue;
        const int top = 230 + 19 * r;
        if (r == 3) {
            if (key == '_') return {27, top, 16};
            if (key == ' ') return {156, top, 39};
            if (key == '/') return {196, top, 15};
            return {44 + 16 * int(k - 1), top, 15};
        }
        const bool wide = key == '<' || key == '@';
        return {firstLeft[r] + 16 * int(k), top, wide ? 16 : 15};
    }
    ADD_FAILURE() << "no key " << key;
    return {0, 0, 0};
}

class Keyboard : public test::UiFixture {
protected:
    static uint16_t capColour(int j) { return test::fromFields565(j == 0 ? 20 : 2, j == 1 ? 40 : 2, j == 2 ? 20 : 2); }

    void SetUp() override {
        UiFixture::SetUp();
        resetKeyboard();
        uiFlags = UI_ON_SCREEN_KEYBOARD;
        for (int j = 0; j < 3; ++j) makeFilled(CAP_SPRITE + j, CAP_WIDTH, CAP_HEIGHT, capColour(j));
        setUiSprite(UI_SPRITE_KEY_CAPS, int32_t(CAP_SPRITE));
        for (int i = 0; i < UI_SOUND_COUNT; ++i) setUiSound(i, CLICK_SLOTS[i]);
        defineBarFont();
        playerName[0] = 0;
    }
    void TearDown() override {
        resetKeyboard();
        playerName[0] = 0;
        UiFixture::TearDown();
    }

    // One frame of the keyboard with a pen press at (x, y).
    static void tapAt(int x, int y) {
        updateStylus(x, y);
        drawKeyboard(true);
    }
    static void tapKey(char key) {
        const KeyPlace p = placeOf(key);
        tapAt(p.left + p.width / 2, p.top + 8);
    }
    // Everything the taps queued, as text.
    static std::string queued() {
        std::string s;
        for (InputEvent e; (e = popCharEvent()).type != EVENT_NONE;) s += char(e.code);
        return s;
    }
};

TEST_F(Keyboard, KeyLabelsAndWidths) {
    struct Case {
        int position, row;
        const char* label;
        int width;
    };
    onScreenKeyboard.keyShift = false;
    const Case cases[] = {
        {0, 0, "1", 15},   {12, 0, "<<", 16}, {0, 1, "q", 15}, {10, 1, "(", 15},
        {11, 2, "OK", 16}, {0, 3, "Sh", 16},  {8, 3, " ", 39}, {9, 3, "/", 15},
    };
    for (const Case& c : cases) {
        const KeyLabel l = keyLabel(c.position, c.row);
        EXPECT_STREQ(l.text, c.label) << c.position << ", " << c.row;
        EXPECT_EQ(l.width, c.width) << c.position << ", " << c.row;
    }
    onScreenKeyboard.keyShift = true;
    EXPECT_STREQ(keyLabel(0, 1).text, "Q");
    EXPECT_STREQ(keyLabel(0, 0).text, "1");
    EXPECT_STREQ(keyLabel(0, 3).text, "Sh");
}

TEST_F(Keyboard, LabelsAreClampedBetweenFifteenAndThirtyNine) {
    // A font of wide glyphs: every character 30 pixels.
    ASSERT_TRUE(createSprite(SPRITE_PAGE, 18 * 40, 6 * 16, 16));
    fillSprite(SPRITE_PAGE, colourWhite(), 0);
    scanColourKey(SPRITE_PAGE);
    defineFont(SPRITE_PAGE, 0, 0, 40, 16, 18, 33, 126, 0);
    freeSprite(SPRITE_PAGE);
    selectFont(0);
    ASSERT_GT(textWidth("q", 0) + 6, 39);
    EXPECT_EQ(keyLabel(0, 1).width, 39);
    EXPECT_EQ(keyLabel(12, 0).width, 39);
}

TEST_F(Keyboard, TapsInsideAKeyQueueItsCharacterAndTheGapsNothing) {
    onScreenKeyboard.keyShift = false;
    struct Case {
        int x, y;
        const char* typed;
    };
    const Case cases[] = {
        {22, 238, "1"},   {16, 231, "1"},   {29, 246, "1"},  // the key "1" spans x 15 ... 29, y 230 ... 246
        {15, 238, ""},    {30, 238, ""},    {31, 238, ""},   {22, 230, ""},  {22, 247, ""},  // its edges and the gap
        {215, 238, "\b"}, {200, 238, "="},  {184, 238, "-"},                                 // delete, "=", "-"
        {20, 255, "q"},   {212, 255, "'"},  {183, 255, "("},                                 // row 1
        {28, 275, "a"},   {206, 275, "\r"}, {190, 275, "."},                                 // row 2, OK
        {48, 294, "z"},   {203, 294, "/"},  {150, 294, "m"},                                 // row 3
        {120, 248, ""},   {5, 260, ""},     {120, 310, ""},  {120, 200, ""},  // between rows, beside, below, above
    };
    for (const Case& c : cases) {
        tapAt(c.x, c.y);
        EXPECT_EQ(queued(), c.typed) << c.x << ", " << c.y;
    }
    // Without a tap, the stylus over a key queues nothing.
    updateStylus(22, 238);
    drawKeyboard(false);
    EXPECT_EQ(queued(), "");
}

TEST_F(Keyboard, EveryDigitKeyTypesItsDigit) {
    for (char key : std::string("1234567890")) tapKey(key);
    EXPECT_EQ(queued(), "1234567890");
}

TEST_F(Keyboard, ShiftCapitalisesWordsAndOnlyLetters) {
    // Shift is on at start, so the name starts with a capital; a space or OK turns it on again.
    std::string typed;
    for (char key : std::string("ada lo1") + '@' + "b_c__d_1e") {
        tapKey(key);
        typed += queued();  // the queue holds ten
    }
    EXPECT_EQ(typed, "Ada Lo1\rBCd1e");
    // "1" with shift on types "1" and still turns the shift off.
    onScreenKeyboard.keyShift = true;
    tapKey('1');
    tapKey('f');
    EXPECT_EQ(queued(), "1f");
}

TEST_F(Keyboard, TheLabelsDrawnShowTheCaseTheNextTapTypes) {
    tapKey(' ');
    fillSprite(0, background, 0);
    drawKeyboard(false);
    EXPECT_NE(find(barColour('Q')).first, -1);
    EXPECT_EQ(find(barColour('q')).first, -1);
    EXPECT_NE(find(barColour('1')).first, -1);
    tapKey('w');
    fillSprite(0, background, 0);
    drawKeyboard(false);
    EXPECT_EQ(find(barColour('Q')).first, -1);
    EXPECT_NE(find(barColour('q')).first, -1);
}

TEST_F(Keyboard, BothDeleteKeysTakeTheLastCharacterOfTheName) {
    onScreenKeyboard.keyShift = false;
    for (char key : std::string("abc=")) tapKey(key);
    EXPECT_TRUE(readTypedText(playerName, PLAYER_NAME_LENGTH));
    EXPECT_STREQ(playerName, "ab");
    tapKey('<');
    tapKey('<');
    tapKey('<');  // nothing left to take
    EXPECT_TRUE(readTypedText(playerName, PLAYER_NAME_LENGTH));
    EXPECT_STREQ(playerName, "");
}

TEST_F(Keyboard, TheNameStopsAtTwentyCharactersAndDeleteStillWorks) {
    onScreenKeyboard.keyShift = false;
    const std::string keys = "qwertyuiopasdfghjklzxcvbnm";
    for (char key : keys) {
        tapKey(key);
        readTypedText(playerName, PLAYER_NAME_LENGTH);
    }
    EXPECT_EQ(std::string(playerName), keys.substr(0, 20));
    tapKey('<');
    tapKey('1');
    tapKey('2');
    readTypedText(playerName, PLAYER_NAME_LENGTH);
    EXPECT_EQ(std::string(playerName), keys.substr(0, 19) + "1");
}

TEST_F(Keyboard, APressedKeySinksAndComesBackUp) {
    const KeyPlace q = placeOf('q'), w = placeOf('w');
    const uint16_t left = capColour(0);
    // Where the face's left piece starts: its top-left pixel and nothing of it above or to the left.
    const auto faceAt = [&](const KeyPlace& p, int d) {
        return at(p.left + d, p.top + d) == left && at(p.left + d - 1, p.top + d) != left &&
               at(p.left + d, p.top + d - 1) != left;
    };
    fillSprite(0, background, 0);
    tapKey('q');
    EXPECT_EQ(onScreenKeyboard.pressedKey, 14);
    EXPECT_EQ(onScreenKeyboard.keyPressTimer, KEY_PRESS_FRAMES);
    EXPECT_TRUE(faceAt(q, 2)) << "the tap's own frame";
    EXPECT_TRUE(faceAt(w, 0));
    const int sink[] = {2, 1, 1, 0, 0};
    for (int d : sink) {
        fillSprite(0, background, 0);
        drawKeyboard(false);
        EXPECT_TRUE(faceAt(q, d)) << "sunk by " << d << ", timer " << onScreenKeyboard.keyPressTimer;
        EXPECT_TRUE(faceAt(w, 0));
    }
    EXPECT_EQ(onScreenKeyboard.keyPressTimer, 0);
}

TEST_F(Keyboard, TheKeyCursorMovesToTheNearestKeyOfARowAndPressesAsATapDoes) {
    // With the widths above: a step across stops at a row's ends; up or down
    // goes to the key whose centre is nearest.
    struct Case {
        char from;
        int dx, dy;
        char to;
    } cases[] = {
        {'a', -1, 0, 'a'}, {'@', 1, 0, '@'},                      // the ends of a row
        {'k', 1, 0, 'l'},  {'=', 1, 0, '<'},                      // the next key
        {'1', 0, -1, '1'}, {'_', 0, 1, '_'},                      // the first and last rows
        {'1', 0, 1, 'q'},  {'a', 0, 1, '_'},                      // down to the nearest centre
        {'l', 0, 1, 'm'},  {'/', 0, -1, '@'},                     // across rows of other widths
        {'m', 0, -1, 'k'}, {'w', -1, 0, 'q'}, {'1', -1, 0, '1'},  // to a row's start; and no further
        {'<', 1, 0, '<'},  {'/', 1, 0, '/'},                      // the ends of the first and last rows
        {'_', -1, 0, '_'}, {' ', 0, 1, ' '},                      // the last row's start; nothing below it
        {'q', 0, -1, '1'}, {'<', 0, 1, '\''},                     // up to the first row; down from its end
        {'@', 0, 1, '/'},  {' ', 0, -1, ';'},                     // the last row's wide keys
    };
    for (const Case& c : cases) {
        placeKeyCursor(c.from);
        moveKeyCursor(c.dx, c.dy);
        EXPECT_EQ(onScreenKeyboard.cursorKey, layoutIndexOf(c.to))
            << "from '" << c.from << "' by " << c.dx << "," << c.dy << " to '" << c.to << "'";
    }
    placeKeyCursor('q');
    onScreenKeyboard.keyShift = true;
    pressCursorKey();
    EXPECT_EQ(popCharEvent().code, 'Q');
    EXPECT_EQ(onScreenKeyboard.pressedKey, layoutIndexOf('q'));
    EXPECT_EQ(onScreenKeyboard.keyPressTimer, KEY_PRESS_FRAMES);
    EXPECT_FALSE(onScreenKeyboard.keyShift);
}

TEST_F(Keyboard, AKeyIsThreePiecesOverATintedShadow) {
    const KeyPlace space = placeOf(' '), z = placeOf('z');
    fillSprite(0, background, 0);
    drawKeyboard(false);
    // The space bar (39) is three caps wide: left, middle, right.
    EXPECT_EQ(at(space.left + 1, space.top + 1), capColour(0));
    EXPECT_EQ(at(space.left + 13, space.top + 1), capColour(1));
    EXPECT_EQ(at(space.left + 26, space.top + 1), capColour(2));
    // A 15-pixel key has no middle piece: its right cap overlaps the left one.
    EXPECT_EQ(at(z.left + 1, z.top + 1), capColour(0));
    EXPECT_EQ(at(z.left + 2, z.top + 1), capColour(2));
    EXPECT_EQ(find(capColour(1)).first, space.left + 13);
    // The shadow, three pixels down and right, darkens what lies under it.
    const uint16_t under = at(space.left + 20, space.top + CAP_HEIGHT + 1);
    EXPECT_NE(under, background);
    EXPECT_LT(test::fields565(under).g, test::fields565(background).g);
    EXPECT_EQ(at(space.left + 20, space.top + CAP_HEIGHT + 3), background);
}

TEST_F(Keyboard, NothingWithoutTheKeyboardBit) {
    uiFlags = 0;
    fillSprite(0, background, 0);
    tapKey('q');
    EXPECT_TRUE(untouched());
    EXPECT_EQ(queued(), "");
    EXPECT_EQ(onScreenKeyboard.keyPressTimer, 0);
}

// The keyboard's clicks on the headless wave output, with the game's effects silenced.
class KeyboardClicks : public Keyboard {
protected:
    platform::HeadlessWaveOutput wave;

    void SetUp() override {
        Keyboard::SetUp();
        setStartTick(0);
        wave.timeSource = test::simulatedClock;
        useWaveOutput(&wave);
        resetSoundEngine();
        configureSound(SOUND_WANTED, 16, 22050);
        ASSERT_TRUE(openSoundOutput());
        for (int32_t slot : CLICK_SLOTS) {
            const test::Bytes image = test::pcmSoundOfMs(100, int16_t(100 * slot));
            ASSERT_TRUE(loadSound(slot, image.data(), uint32_t(image.size())));
        }
        optionValue[OPTION_SOUND] = SOUND_OFF;
    }
    void TearDown() override {
        optionValue[OPTION_SOUND] = SOUND_NORMAL;
        resetSoundEngine();
        useWaveOutput(nullptr);
        Keyboard::TearDown();
    }
};

TEST_F(KeyboardClicks, EveryKindOfKeyClicksAtFullVolumeWithSoundOff) {
    playEffect(CLICK_SLOTS[KEY_SOUND_CHARACTER], 0);
    ASSERT_EQ(wave.plays, 0) << "the Sound option is Off for the game's effects";
    struct Case {
        char key;
        KeySound sound;
    };
    const Case cases[] = {{'_', KEY_SOUND_SHIFT}, {'<', KEY_SOUND_DELETE},    {'@', KEY_SOUND_OK},
                          {' ', KEY_SOUND_SPACE}, {'k', KEY_SOUND_CHARACTER}, {'=', KEY_SOUND_CHARACTER}};
    int plays = 0;
    for (const Case& c : cases) {
        clock.now += 5000;  // the last click has ended
        tapKey(c.key);
        ASSERT_EQ(wave.plays, ++plays) << c.key;
        EXPECT_EQ(wave.recentPlay(0)->slot, uint32_t(CLICK_SLOTS[c.sound])) << c.key;
        EXPECT_EQ(wave.recentPlay(0)->volume, 65500) << c.key;
    }
    // A tap beside every key is silent.
    clock.now += 5000;
    tapAt(5, 260);
    EXPECT_EQ(wave.plays, plays);
}

}  // namespace
}  // namespace br
