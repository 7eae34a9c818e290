// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played from the title to its save with a controller alone, in the
// real SDL window (SDL's dummy display, so no X server is needed) with one of
// SDL's virtual controllers plugged in after the start, unplugged in the
// middle of the game and plugged in again. The controller is driven from the
// window's own polls; each step waits until the game shows what the step
// before should have brought, so the run keeps its course on a busy machine.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/launch.h"
#include "game/game_state.h"
#include "platform/posix/posix_system.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_window.h"
#include "platform/virtual_pad.h"
#include "screens/coach_hint.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"
#include "ui/widgets.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace platform;

// A button is pressed and let go at the next poll; a flick pushes the stick
// and lets it come back at the next poll.
enum class Act { Plug, Unplug, Button, Flick, Close };

struct Step {
    const char* expecting;  // what the game shows before the step acts
    bool (*shows)();
    Act act;
    int what;  // the button, or the stick's axis
    int16_t value = 0;
};

bool on(int screen) { return screenManager.currentScreen == screen; }
bool focusedOn(const char* text) {
    const UiWidget* w = widgetAt(focusSlot());
    return keyboardPlay() && w && std::strcmp(w->text, text) == 0;
}
bool cursorAt(int col, int row) {
    return on(SCREEN_IN_GAME) && game.boardCursorCol == col && game.boardCursorRow == row && !hasSelection();
}
bool pickedAt(int col, int row) {
    return on(SCREEN_IN_GAME) && game.selectedCol == col && game.selectedRow == row && game.boardCursorCol == col &&
           game.boardCursorRow == row;
}
// The run of five at (2, 4) ... (6, 4) gone after the move, or back with the red at (7, 1) after the undo.
bool runGone() {
    return on(SCREEN_IN_GAME) && cellAt(2, 4).colour < 0 && cellAt(7, 1).colour < 0 &&
           game.pendingAction == ACTION_NONE;
}
bool moveTakenBack() { return on(SCREEN_IN_GAME) && cellAt(2, 4).colour >= 0 && cellAt(7, 1).colour >= 0; }

constexpr int A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B, X = SDL_CONTROLLER_BUTTON_X,
              Y = SDL_CONTROLLER_BUTTON_Y, BACK = SDL_CONTROLLER_BUTTON_BACK, START = SDL_CONTROLLER_BUTTON_START,
              UP = SDL_CONTROLLER_BUTTON_DPAD_UP, DOWN = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
              RIGHT = SDL_CONTROLLER_BUTTON_DPAD_RIGHT, STICK_X = SDL_CONTROLLER_AXIS_LEFTX,
              STICK_Y = SDL_CONTROLLER_AXIS_LEFTY;

// The saved game has a run of four reds at (2, 4) ... (5, 4) and a red at
// (7, 1) (scenes.h): the cell cursor starts at (4, 4).
const Step STEPS[] = {
    {"the title", [] { return on(SCREEN_TITLE); }, Act::Plug, 0},
    // The first A only starts keyboard play: it shows the focus, on the first button.
    {"the title, a controller in", [] { return on(SCREEN_TITLE) && !keyboardPlay(); }, Act::Button, A},
    {"Play Game in focus", [] { return on(SCREEN_TITLE) && focusedOn("Play Game"); }, Act::Button, A},
    {"Choose Level", [] { return on(SCREEN_CHOOSE_LEVEL) && focusedOn("Continue Last Game"); }, Act::Button, A},
    {"the game", [] { return cursorAt(4, 4); }, Act::Button, RIGHT},
    {"the cursor at (5, 4)", [] { return cursorAt(5, 4); }, Act::Flick, STICK_X, 32767},
    {"the cursor at (6, 4)", [] { return cursorAt(6, 4); }, Act::Button, RIGHT},
    {"the cursor at (7, 4)", [] { return cursorAt(7, 4); }, Act::Flick, STICK_Y, -32768},
    {"the cursor at (7, 3)", [] { return cursorAt(7, 3); }, Act::Button, UP},
    {"the cursor at (7, 2)", [] { return cursorAt(7, 2); }, Act::Button, UP},
    {"the cursor on the red", [] { return cursorAt(7, 1); }, Act::Button, A},
    {"the red picked", [] { return pickedAt(7, 1); }, Act::Button, B},
    {"the red put back", [] { return cursorAt(7, 1); }, Act::Button, A},
    {"the red picked again", [] { return pickedAt(7, 1); }, Act::Button, DOWN},
    {"the cursor at (7, 2)", [] { return on(SCREEN_IN_GAME) && game.boardCursorRow == 2; }, Act::Button, DOWN},
    {"the cursor at (7, 3)", [] { return on(SCREEN_IN_GAME) && game.boardCursorRow == 3; }, Act::Button, DOWN},
    {"the cursor at (7, 4)", [] { return on(SCREEN_IN_GAME) && game.boardCursorRow == 4; }, Act::Flick, STICK_X,
     -20000},
    {"the cursor at (6, 4)", [] { return on(SCREEN_IN_GAME) && game.boardCursorCol == 6; }, Act::Button, A},
    {"the run of five gone", runGone, Act::Button, X},
    {"the move taken back", moveTakenBack, Act::Button, START},
    {"Paused Mode", [] { return on(SCREEN_PAUSED); }, Act::Button, A},
    {"the game again", [] { return on(SCREEN_IN_GAME); }, Act::Unplug, 0},
    {"the game paused by the unplugging", [] { return on(SCREEN_PAUSED); }, Act::Plug, 0},
    {"the controller back in", [] { return on(SCREEN_PAUSED); }, Act::Button, A},
    {"the game after the pause", [] { return on(SCREEN_IN_GAME); }, Act::Button, Y},
    {"the coach's hint", [] { return on(SCREEN_IN_GAME) && coachHintState() == COACH_HINT_SHOWN; }, Act::Button, BACK},
    {"the In-Game Menu", [] { return on(SCREEN_IN_GAME_MENU) && focusedOn("Continue"); }, Act::Button, DOWN},
    {"Save in focus", [] { return on(SCREEN_IN_GAME_MENU) && focusedOn("Save"); }, Act::Button, A},
    {"the title after saving", [] { return on(SCREEN_TITLE) && game.endKind == GAME_END_SAVED; }, Act::Close, 0},
};

// The driver's state, shared with the window the maker below builds.
struct Driver {
    size_t step = 0;
    uint32_t shownSince = 0;  // when the step's expected state was first seen (0: not yet)
    uint32_t stepStarted = 0;
    int releaseDue = -1;  // a button pressed at the last step, let go at the next poll
    int centreDue = -1;   // an axis flicked at the last step, back at the next poll
    SDL_Joystick* pad = nullptr;
    std::string stuck;  // what the game did not show in time
} driver;

// What a step waits for has to hold this long (the screen settled after its fade).
constexpr uint32_t SETTLE_MS = 250;
constexpr uint32_t STEP_LIMIT_MS = 15000;

void plug() {
    driver.pad = attachVirtualPad();
    if (!driver.pad) driver.stuck = std::string("no virtual controller: ") + SDL_GetError();
}

void unplug() {
    if (!driver.pad) return;
    detachVirtualPad(driver.pad);
    driver.pad = nullptr;
}

// The SDL window with the driver at each poll: true (with out) when the driver closes the window.
class DrivenWindow : public SdlWindowSystem {
public:
    using SdlWindowSystem::SdlWindowSystem;

protected:
    bool pollOutside(Message& out) override {
        if (drive()) {
            out = {MessageType::Close, 0, 0, 0};
            return true;
        }
        return SdlWindowSystem::pollOutside(out);
    }

private:
    bool drive() {
        const uint32_t now = SDL_GetTicks();
        if (driver.releaseDue >= 0 && driver.pad) {
            SDL_JoystickSetVirtualButton(driver.pad, driver.releaseDue, 0);
            driver.releaseDue = -1;
            return false;
        }
        if (driver.centreDue >= 0 && driver.pad) {
            SDL_JoystickSetVirtualAxis(driver.pad, driver.centreDue, 0);
            driver.centreDue = -1;
            return false;
        }
        if (driver.step >= std::size(STEPS) || !driver.stuck.empty()) return !driver.stuck.empty();
        const Step& s = STEPS[driver.step];
        if (driver.stepStarted == 0) driver.stepStarted = now;
        if (now - driver.stepStarted > STEP_LIMIT_MS) {
            driver.stuck = std::string("the game never showed ") + s.expecting + " (it shows " +
                           SCREEN_NAMES[screenManager.currentScreen] + ")";
            return true;
        }
        if (!s.shows()) {
            driver.shownSince = 0;
            return false;
        }
        if (driver.shownSince == 0) driver.shownSince = now;
        if (now - driver.shownSince < SETTLE_MS) return false;
        driver.shownSince = driver.stepStarted = 0;
        ++driver.step;
        switch (s.act) {
            case Act::Plug: plug(); break;
            case Act::Unplug: unplug(); break;
            case Act::Button:
                SDL_JoystickSetVirtualButton(driver.pad, s.what, 1);
                driver.releaseDue = s.what;
                break;
            case Act::Flick:
                SDL_JoystickSetVirtualAxis(driver.pad, s.what, s.value);
                driver.centreDue = s.what;
                break;
            case Act::Close: return true;
        }
        return false;
    }
};

class DrivenBackend final : public RunBackend {
public:
    explicit DrivenBackend(const BackendRequest& request) : window_(request.scale, nullptr), display_(window_, "") {
        parts = {&window_, &display_, &silentWaveOutput(), &posixClock(), &posixFiles()};
    }

private:
    DrivenWindow window_;
    SdlDisplay display_;
};

std::unique_ptr<RunBackend> makeDrivenBackend(const BackendRequest& request) {
    return std::make_unique<DrivenBackend>(request);
}

TEST(SdlControllerGame, AGameFromTheTitleToItsSaveWithAControllerAlone) {
    char pattern[] = "/tmp/beadranks-pad-game-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern, save = dir / "save";
    ASSERT_TRUE(scenes::prepareFolder(save, [] { scenes::layOutRunOfFour(0); }));
    const auto savedBefore = fs::last_write_time(save / "back.dat");

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The dummy display's window never has the keyboard focus SDL otherwise asks for.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    driver = Driver{};
    std::string saveDir = save.string(), dataDir = BEADRANKS_TEST_DATA_DIR;
    std::vector<std::string> args = {"beadranks", "--save-dir", saveDir, "--data-dir",
                                     dataDir,     "--scale",    "1",     "--mute"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    LaunchOptions options;
    char error[256];
    ASSERT_TRUE(parseLaunchOptions(int(argv.size()), argv.data(), options, error, sizeof error)) << error;
    const int exitCode = launchGame(options, {makeDrivenBackend, nullptr});
    unsetenv("SDL_VIDEODRIVER");

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(driver.stuck, "");
    EXPECT_EQ(driver.step, std::size(STEPS)) << "the controller's steps did not all run";
    // The game saved (the menu's Save) is the laid-out one as it stood: the move was taken back.
    ASSERT_TRUE(fs::exists(save / "back.dat"));
    EXPECT_NE(fs::last_write_time(save / "back.dat"), savedBefore);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace br
