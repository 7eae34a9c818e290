// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage/screen_manager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "stage/input.h"

namespace br {
namespace {

// Checks how switching screens updates the manager's record, calls the enter handlers and clears
// the input queues. The handlers registered by the fixture write each call into the shared record
// declared here, which set-up replaces with a fresh one, and the tests compare it with the
// manager's own state.
struct Calls {
    std::vector<std::pair<int, uint8_t>> enters;
    bool accept = true;
    int widgetClears = 0;
} calls;

// Each index gives a function of its own, so a recorded call names the screen whose handler ran,
// and handlers can be told apart by address in the tables.
template <int Index>
bool enter(uint8_t argument) {
    calls.enters.push_back({Index, argument});
    return calls.accept;
}

// A pause-like screen: entered while already paused, it puts the game back itself and refuses.
bool toggleEnter(uint8_t argument) {
    calls.enters.push_back({SCREEN_PAUSED, argument});
    // The screen is changed here directly, so a conditional switch that gets false must leave
    // currentScreen alone or the game would not come back.
    if (screenManager.currentScreen == SCREEN_PAUSED) {
        screenManager.currentScreen = SCREEN_IN_GAME;
        return false;
    }
    return true;
}

// Does nothing when called; its address marks the registered slots in the frame table.
void noFrame() {}

class ScreenManager : public testing::Test {
protected:
    void SetUp() override {
        resetScreenManager();
        resetInput();
        calls = Calls{};
        clearWidgetsHook = [] { ++calls.widgetClears; };
        registerScreen(SCREEN_IN_GAME, enter<SCREEN_IN_GAME>, noFrame);
        registerScreen(SCREEN_PAUSED, toggleEnter, noFrame);
        registerScreen(SCREEN_IN_GAME_MENU, enter<SCREEN_IN_GAME_MENU>, noFrame);
        registerScreen(SCREEN_OPTIONS, enter<SCREEN_OPTIONS>, noFrame);
    }
    void TearDown() override {
        resetScreenManager();
        resetInput();
    }
};

TEST_F(ScreenManager, SwitchRecordsWhereItCameFrom) {
    EXPECT_TRUE(switchScreen(SCREEN_IN_GAME_MENU, 7, SWITCH_IF_ACCEPTED));
    EXPECT_TRUE(switchScreen(SCREEN_OPTIONS, 3));
    EXPECT_EQ(screenManager.currentScreen, SCREEN_OPTIONS);
    EXPECT_EQ(screenManager.previousScreen, SCREEN_IN_GAME_MENU);
    // Back re-enters the menu with the argument Options was entered with.
    EXPECT_TRUE(returnToPreviousScreen());
    EXPECT_EQ(screenManager.currentScreen, SCREEN_IN_GAME_MENU);
    EXPECT_EQ(calls.enters.back(), (std::pair<int, uint8_t>{SCREEN_IN_GAME_MENU, 3}));
    // One clear for each of the two switches and one for the return.
    EXPECT_EQ(calls.widgetClears, 3);
}

TEST_F(ScreenManager, ConditionalSwitchLetsTheHandlerDecide) {
    switchScreen(SCREEN_IN_GAME);
    EXPECT_TRUE(switchScreen(SCREEN_PAUSED, 1, SWITCH_IF_ACCEPTED));
    EXPECT_EQ(screenManager.currentScreen, SCREEN_PAUSED);
    // The result is true although the handler returns false: it does not tell whether the screen
    // was accepted.
    EXPECT_TRUE(switchScreen(SCREEN_PAUSED, 2, SWITCH_IF_ACCEPTED));  // the toggle: back to the game
    EXPECT_EQ(screenManager.currentScreen, SCREEN_IN_GAME);
    EXPECT_EQ(screenManager.previousScreen, SCREEN_PAUSED);  // overwritten all the same
    EXPECT_EQ(screenManager.lastArgument, 2);

    // This flag governs only the enter<> handlers; toggleEnter decides by the current screen.
    calls.accept = false;  // an unconditional switch happens even when refused
    EXPECT_TRUE(switchScreen(SCREEN_OPTIONS));
    EXPECT_EQ(screenManager.currentScreen, SCREEN_OPTIONS);
}

TEST_F(ScreenManager, SwitchToAnEmptySlotFailsButStillClearsQueues) {
    switchScreen(SCREEN_IN_GAME, 4);
    onKeyDown('A');
    injectClick(0, 1, 2);
    onChar('z');
    // Slot 5 has no handler and 11 is one past the last slot. Both fail alike and leave the
    // current screen and its argument 4 untouched.
    EXPECT_FALSE(switchScreen(5, 9));
    EXPECT_FALSE(switchScreen(11, 9));
    EXPECT_EQ(screenManager.currentScreen, SCREEN_IN_GAME);
    EXPECT_EQ(screenManager.lastArgument, 4);
    EXPECT_EQ(popKeyEvent().type, EVENT_NONE);
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);
    EXPECT_EQ(popCharEvent().code, 'z');  // characters survive
}

TEST_F(ScreenManager, UiTablesIgnoreIndicesOutOfRange) {
    setUiSprite(1, 3);
    setUiSound(4, 4);
    // One past either end of each table: the tables, their neighbours in the
    // record and the screens registered stay as they were.
    for (int index : {-1, 6}) setUiSprite(index, 9);
    for (int index : {-1, 5}) setUiSound(index, 9);
    // No valid slot is ever given enter<11>, so finding it in the table would reveal a stray
    // write, as would a null frame handler in one of the four registered slots.
    for (int index : {-1, 11}) registerScreen(index, enter<11>, nullptr);
    EXPECT_EQ(std::vector<int32_t>(std::begin(screenManager.uiSprites), std::end(screenManager.uiSprites)),
              (std::vector<int32_t>{-1, 3, -1, -1, -1, -1}));
    EXPECT_EQ(std::vector<int32_t>(std::begin(screenManager.uiSounds), std::end(screenManager.uiSounds)),
              (std::vector<int32_t>{-1, -1, -1, -1, 4}));
    for (int screen = 0; screen < SCREEN_COUNT; ++screen) {
        const bool registered = screen == SCREEN_IN_GAME || screen == SCREEN_PAUSED || screen == SCREEN_IN_GAME_MENU ||
                                screen == SCREEN_OPTIONS;
        EXPECT_EQ(screenManager.frameHandlers[screen], registered ? noFrame : nullptr) << screen;
        EXPECT_NE(screenManager.enterHandlers[screen], enter<11>) << screen;
    }
    EXPECT_STREQ(SCREEN_NAMES[SCREEN_HI_SCORES], "Hi-Scores");
}

}  // namespace
}  // namespace br
