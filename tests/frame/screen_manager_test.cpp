#include "frame/screen_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/input.h"

namespace br {
namespace {

struct Calls {
    std::vector<std::pair<int, uint8_t>> enters;
    bool accept = true;
    int widgetClears = 0;
} calls;

template <int Index>
bool enter(uint8_t argument) {
    calls.enters.push_back({Index, argument});
    return calls.accept;
}

// A pause-like screen: entered while already paused, it puts the game back itself and refuses.
bool toggleEnter(uint8_t argument) {
    calls.enters.push_back({SCREEN_PAUSED, argument});
    if (appContext.currentScreen == SCREEN_PAUSED) {
        appContext.currentScreen = SCREEN_IN_GAME;
        return false;
    }
    return true;
}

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
    EXPECT_TRUE(switchScreen(SCREEN_IN_GAME_MENU, 7, true));
    EXPECT_TRUE(switchScreen(SCREEN_OPTIONS, 3, false));
    EXPECT_EQ(appContext.currentScreen, SCREEN_OPTIONS);
    EXPECT_EQ(appContext.previousScreen, SCREEN_IN_GAME_MENU);
    // Back re-enters the menu with the argument Options was entered with.
    EXPECT_TRUE(returnToPreviousScreen());
    EXPECT_EQ(appContext.currentScreen, SCREEN_IN_GAME_MENU);
    EXPECT_EQ(calls.enters.back(), (std::pair<int, uint8_t>{SCREEN_IN_GAME_MENU, 3}));
    EXPECT_EQ(calls.widgetClears, 3);
}

TEST_F(ScreenManager, ConditionalSwitchLetsTheHandlerDecide) {
    switchScreen(SCREEN_IN_GAME, 0, false);
    EXPECT_TRUE(switchScreen(SCREEN_PAUSED, 1, true));
    EXPECT_EQ(appContext.currentScreen, SCREEN_PAUSED);
    EXPECT_TRUE(switchScreen(SCREEN_PAUSED, 2, true));  // the toggle: back to the game
    EXPECT_EQ(appContext.currentScreen, SCREEN_IN_GAME);
    EXPECT_EQ(appContext.previousScreen, SCREEN_PAUSED);  // overwritten all the same
    EXPECT_EQ(appContext.lastArgument, 2);

    calls.accept = false;  // an unconditional switch happens even when refused
    EXPECT_TRUE(switchScreen(SCREEN_OPTIONS, 0, false));
    EXPECT_EQ(appContext.currentScreen, SCREEN_OPTIONS);
}

TEST_F(ScreenManager, SwitchToAnEmptySlotFailsButStillClearsQueues) {
    switchScreen(SCREEN_IN_GAME, 4, false);
    onKeyDown('A');
    injectClick(0, 1, 2);
    onChar('z');
    EXPECT_FALSE(switchScreen(5, 9, false));
    EXPECT_FALSE(switchScreen(11, 9, false));
    EXPECT_EQ(appContext.currentScreen, SCREEN_IN_GAME);
    EXPECT_EQ(appContext.lastArgument, 4);
    EXPECT_EQ(popKeyEvent().type, EVENT_NONE);
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);
    EXPECT_EQ(popCharEvent().code, 'z');  // characters survive
}

TEST_F(ScreenManager, UiTablesIgnoreIndicesOutOfRange) {
    setUiSprite(1, 3);
    setUiSprite(6, 9);
    setUiSound(4, 4);
    setUiSound(5, 9);
    EXPECT_EQ(appContext.uiSprites[1], 3);
    EXPECT_EQ(appContext.uiSounds[4], 4);
    registerScreen(11, enter<0>, noFrame);  // ignored
    EXPECT_STREQ(SCREEN_NAMES[SCREEN_HI_SCORES], "Hi-Scores");
}

}  // namespace
}  // namespace br
