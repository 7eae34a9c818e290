// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The playing screens in the real program on the headless back end: a small
// title of the tests' own starts a game (or an example), the In Game frames
// are watched before and after they run, and input is put into the queues
// the way the window procedure puts it there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "base/clock.h"
#include "base/screen_size.h"
#include "content/sprite_slots.h"
#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/rule_sets.h"
#include "game/saved_game.h"
#include "gfx/graphics.h"
#include "gfx/sprites.h"
#include "screens/game_flow.h"
#include "screens/game_over_screen.h"
#include "screens/game_screens.h"
#include "screens/screens.h"
#include "stage/hints.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;

using Step = std::function<void()>;

// What the test screens saw and what the tests want done, by In Game frame.
struct Flow {
    // The steps mostly catch a test's locals by reference and stay in flow after the test body
    // ends. They must run only inside the run() they were set up for. Assigning Flow{} before the
    // next run drops them.
    Step start;                      // run by the title's first frame
    // Keys that a run never reaches are skipped silently, so tests that depend on a late step also
    // check gameFrames.
    std::map<int, Step> before;      // before the In Game frame of that number (counted from 0)
    std::map<int, Step> after;       // after it
    std::function<void(int)> watch;  // after every In Game frame
    // Counts across visits to the title. A return to the title does not bring it back to 0, so
    // start runs once per Flow.
    int titleFrames = 0;
    int gameFrames = 0;
    // The title is the first entry of a normal run, so a size of 1 means no other screen was asked
    // for, and a size of 2 means one was, with its id at index 1.
    std::vector<int> entered;  // the test screens entered, in order
    uint32_t enteredMs = 0;    // when the last of them was entered
    int32_t fadeOnEntry = -1;  // the fade counter at the first frame of the last of them
    // Cleared by each enter function and set by the first otherFrame() after it, so the fade
    // counter is sampled once per entry and not overwritten as the fade goes on.
    bool countedEntryFrame = false;
} flow;

bool titleEnter(uint8_t) {
    flow.entered.push_back(SCREEN_TITLE);
    flow.enteredMs = millisecondsSinceStart();
    flow.countedEntryFrame = false;
    return true;
}

// The first frame, not the enter function, runs start, so the title is fully entered before a step
// switches away from it.
void titleFrame() {
    if (flow.titleFrames++ == 0 && flow.start) flow.start();
}

// Stands for a screen the playing screens switch to.
template <int SCREEN>
bool otherEnter(uint8_t) {
    // The template argument is needed because a registered enter function is not told which screen
    // it serves. Each instance records its own id.
    flow.entered.push_back(SCREEN);
    flow.enteredMs = millisecondsSinceStart();
    flow.countedEntryFrame = false;
    return true;
}

void otherFrame() {
    if (flow.countedEntryFrame) return;
    flow.fadeOnEntry = screenManager.fadeCounter;
    flow.countedEntryFrame = true;
}

// The number is taken before anything runs, so before[n], the frame itself, after[n] and watch(n)
// all agree on n. Input queued in before[n] can be read by frame n, while input queued in after[n]
// waits for frame n + 1. In before[n] gameFrames is already n + 1.
void watchedGameFrame() {
    const int frame = flow.gameFrames++;
    if (auto it = flow.before.find(frame); it != flow.before.end()) it->second();
    gameFrame();
    if (auto it = flow.after.find(frame); it != flow.after.end()) it->second();
    if (flow.watch) flow.watch(frame);
}

// The real screens go in first and the test's own are then registered over some of them, so this
// order matters. The intro is not replaced and runs as in the program. The In Game screen keeps
// its real enter function and gets a wrapped frame.
void registerFlowScreens() {
    registerGameScreens();
    registerScreen(SCREEN_IN_GAME, enterGame, watchedGameFrame);
    registerScreen(SCREEN_TITLE, titleEnter, titleFrame);
    registerScreen(SCREEN_CHOOSE_LEVEL, otherEnter<SCREEN_CHOOSE_LEVEL>, otherFrame);
    registerScreen(SCREEN_GAME_OVER, otherEnter<SCREEN_GAME_OVER>, otherFrame);
    registerScreen(SCREEN_INSTRUCTIONS, otherEnter<SCREEN_INSTRUCTIONS>, otherFrame);
    registerScreen(SCREEN_PAUSED, otherEnter<SCREEN_PAUSED>, otherFrame);
    registerScreen(SCREEN_IN_GAME_MENU, otherEnter<SCREEN_IN_GAME_MENU>, otherFrame);
}

// Nine rows of nine characters: '.' empty, '0' ... '8' a colour.
void setBoard(const std::vector<std::string>& rows) {
    // Writes the cells and the selection and nothing else: the queue of coming balls, their
    // landing marks and the score stay as the game start left them. at() throws if the picture has
    // fewer than BOARD_SIZE rows or a row is too short.
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const char ch = rows.at(size_t(row)).at(size_t(col));
            BoardCell& cell = cellAt(col, row);
            // The whole cell is reset first, so that nothing but the colour and alpha set below
            // survives from the ball that stood here, such as a wobble under way.
            cell = BoardCell{};
            cell.alpha = 100;
            cell.colour = ch == '.' ? COLOUR_EMPTY : int8_t(ch - '0');
        }
    // A selection made on the old board could point at a cell that is now empty or holds another
    // ball.
    game.selectedCol = game.selectedRow = -1;
}

// The inverse of setBoard(): the same picture comes back, so boards can be compared as rows of
// text and a failed check prints them readably. A negative colour of whatever value reads as '.'.
std::vector<std::string> board() {
    std::vector<std::string> rows;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        std::string line;
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const int8_t c = cellAt(col, row).colour;
            line += c < 0 ? '.' : char('0' + c);
        }
        rows.push_back(line);
    }
    return rows;
}

// Counts the board of the rule set in play, and can also be called after a run has ended, as the
// game state is a global that outlives it.
int ballCount() { return cellCount() - countEmptyCells(); }

// The centre of a cell of the board in play on screen.
int16_t cellX(int col) { return int16_t(cellCentreX(boardLayout(), col)); }
int16_t cellY(int row) { return int16_t(cellCentreY(boardLayout(), row)); }

// The position is set before the event because onPointerDown() takes no coordinates, only flags.
// Swapped, the press would be queued while the stylus is still at its old place.
void pressAt(int16_t x, int16_t y) {
    updateStylus(x, y);
    onPointerDown(0);
}
void releaseAt(int16_t x, int16_t y) {
    updateStylus(x, y);
    onPointerUp(0);
}
void pressCell(int col, int row) { pressAt(cellX(col), cellY(row)); }
void releaseCell(int col, int row) { releaseAt(cellX(col), cellY(row)); }
// Both events are queued at once, before the frame that follows. As an action is applied a frame
// after its event is read, tests leave a few frames before they look at the result.
void tapCell(int col, int row) {
    pressCell(col, row);
    releaseCell(col, row);
}
// Queues a press and then a release, two events in spite of the name. The argument is an index
// into KEY_TABLE, not the code that the window procedure's functions take.
void keyUp(int keyIndex) {
    onKeyDown(KEY_TABLE[keyIndex]);
    onKeyUp(KEY_TABLE[keyIndex]);
}

// One red ball at (2, 2); in the corner greens wall in the empty cell (7, 7)
// and the ball at (8, 8), which therefore cannot move.
const std::vector<std::string> SPARSE = {
    ".........",  //
    ".........",  //
    "..0......",  //
    ".........",  //
    ".........",  //
    ".........",  //
    "......111",  //
    "......1.1",  //
    "......111",  //
};
// The red ball and the eight greens around (7, 7): 1 + 3 + 2 + 3. Tests subtract it from
// ballCount() to see how many balls came.
constexpr int SPARSE_BALLS = 9;

// Gives each test its own directory and a fresh Flow, and puts the flow screens in place of the
// real ones while it runs. Runs made within one test share the save path, so a later run finds
// what an earlier one saved.
class PlayingScreens : public testing::Test {
protected:
    fs::path dir;
    std::string save;

    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp() writes the chosen name over
        // the six X's.
        char pattern[] = "/tmp/beadranks-flow-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = (dir / "save").string();
        flow = Flow{};
        // Start-up reaches the screens through this function pointer, so it has to be set before
        // run() is called.
        registerScreens = registerFlowScreens;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }

    // A human game started from the title through the intro.
    static void startHumanGame() {
        // Nothing starts here; the step is kept for the title's first frame. A test that resets
        // flow in a loop must therefore call this after the reset, or the step is lost and the run
        // stays on the title.
        flow.start = [] {
            game.difficulty = 1;
            switchScreen(SCREEN_GAME_INTRO, GAME_START_NEW);
        };
    }

    int run(std::vector<std::string> args) {
        return scenes::runHeadless(save, BEADRANKS_TEST_DATA_DIR, std::move(args));
    }
    // The time covers the whole run, title and intro included. A human intro takes four steps of a
    // little over 400 ms, at most 4 * 431 + 31 = 1755 ms, so a run of 3000 leaves more than a
    // second of play, or some 40 frames of 31 ms.
    int runFor(uint32_t ms) { return run({"--quit-at", std::to_string(ms)}); }
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed out.
        std::ofstream(p) << text;
        return p.string();
    }
};

// A game started with any rule set is drawn with the art of its board's cell
// size, cut as the game starts from the pages start-up loaded: the board's
// balls of that size, each with its disc on its cell's middle, and its tiles,
// an empty cell with no ball or landing mark near showing its tile whole; the
// tray keeps Classic's balls.
TEST_F(PlayingScreens, AGameOfEachRuleSetIsDrawnWithTheArtOfItsCellSize) {
    for (const uint8_t rules : {RULES_SMALL, RULES_LARGE, RULES_CLASSIC}) {
        SCOPED_TRACE(RULE_SETS[rules].key);
        // Each pass is a complete run of the program and needs the frame counters back at 0, or
        // its step for frame 0 would not be called.
        flow = Flow{};
        flow.start = [rules] {
            game.ruleSet = rules;
            game.difficulty = 1;
            switchScreen(SCREEN_GAME_INTRO, GAME_START_NEW);
        };
        struct Seen {
            int ball = 0, tile = 0, classicBall = 0, tilesLooked = 0, tilesWhole = 0;
            double discX = 0, discY = 0;  // the middle of the board ball's disc, where its mask is at its strongest
        } seen;
        // Looks after the first In Game frame, when the art has been cut for this rule set and the
        // back buffer holds a drawn board.
        flow.after[0] = [&seen] {
            const BoardLayout b = boardLayout();
            seen.ball = spriteWidth(SPRITE_BOARD_BALL);
            // Finds the disc's middle as the average of pixel positions weighted by the mask. Mask
            // values below 160 are left out, so faint parts do not pull the middle aside. Without
            // a mask discX and discY stay 0, which the checks below refuse.
            if (const Sprite* ball = spriteRecord(SPRITE_BOARD_BALL); ball && ball->mask) {
                double weight = 0;
                for (int y = 0; y < ball->height; ++y)
                    for (int x = 0; x < ball->width; ++x)
                        if (const int m = ball->mask[y * ball->width + x]; m >= 160) {
                            // Half a pixel is added because a pixel's middle lies there: a disc
                            // covering columns 1 to 24 averages to 13.0, which is 1 + 24 / 2.
                            weight += m, seen.discX += m * (x + 0.5), seen.discY += m * (y + 0.5);
                        }
                seen.discX /= weight, seen.discY /= weight;
            }
            seen.tile = spriteWidth(SPRITE_BOARD_TILE);
            seen.classicBall = spriteWidth(SPRITE_FIRST_BALL);
            const auto* screen = reinterpret_cast<const uint16_t*>(spritePixels(SPRITE_BACK_BUFFER));
            // A cell off the board counts as empty, so that cells on the edge can qualify too. A
            // cell with a landing mark does not, since the mark is drawn over its tile.
            auto empty = [&](int col, int row) {
                if (!onBoard(col, row)) return true;
                for (const int8_t landing : game.landing)  // the coming balls' marks
                    if (landing == cellIndex(col, row)) return false;
                return cellAt(col, row).colour < 0;
            };
            for (int row = 0; row < b.rows; ++row)
                for (int col = 0; col < b.columns; ++col) {
                    // The neighbours matter because a ball's sprite is four pixels wider than its
                    // cell and may cover the edge of the next tile.
                    bool clear = true;  // no ball here or around to reach into the cell
                    for (int dr = -1; dr <= 1; ++dr)
                        for (int dc = -1; dc <= 1; ++dc) clear = clear && empty(col + dc, row + dr);
                    if (!clear) continue;
                    ++seen.tilesLooked;
                    // Each level has two tiles side by side in the slots, and the second is used
                    // where column plus row is even. On level 2 the cell (0, 0) takes offset 2 + 1
                    // = 3 and (1, 0) takes offset 2.
                    const SpriteId tile = SPRITE_BOARD_TILE + 2 * SpriteId(game.level - 1) + ((col + row) % 2 == 0);
                    // The width is compared first because the loops below index the tile with
                    // b.cell as its row length. With another width they are not entered and the
                    // tile counts as not whole.
                    bool whole = spriteWidth(tile) == b.cell;
                    for (int y = 0; y < b.cell && whole; ++y)
                        for (int x = 0; x < b.cell && whole; ++x)
                            whole = screen[(cellTop(b, row) + y) * SCREEN_WIDTH + cellLeft(b, col) + x] ==
                                    reinterpret_cast<const uint16_t*>(spritePixels(tile))[y * b.cell + x];
                    seen.tilesWhole += whole;
                }
        };
        ASSERT_EQ(runFor(3000), 0);
        ASSERT_GT(flow.gameFrames, 0);
        const int32_t cell = boardLayoutOf(RULE_SETS[rules]).cell;
        // For a cell of 24 the sprite is 28 wide and the disc's middle is at 13, one pixel before
        // the sprite's own middle of 14.
        EXPECT_EQ(seen.ball, cell + 4);
        EXPECT_NEAR(seen.discX, 1 + cell / 2.0, 0.25) << "a ball of that size, centred on its cell";
        EXPECT_NEAR(seen.discY, 1 + cell / 2.0, 0.25);
        EXPECT_EQ(seen.tile, cell);
        EXPECT_EQ(seen.classicBall, 28);
        // Without this the next check could pass with 0 of 0 tiles, if balls or marks had been
        // near every cell.
        EXPECT_GT(seen.tilesLooked, 10);
        EXPECT_EQ(seen.tilesWhole, seen.tilesLooked);
    }
}

TEST_F(PlayingScreens, TheIntroCountsDownThenTheGameBeginsWithTheLevelSound) {
    struct Case {
        bool example;
        uint32_t step;
    };
    for (const Case c : {Case{false, INTRO_STEP_MS}, Case{true, EXAMPLE_INTRO_STEP_MS}}) {
        SCOPED_TRACE(c.example ? "example" : "human");
        flow = Flow{};
        uint32_t startMs = 0;
        std::vector<int16_t> countdown;
        flow.start = [&] {
            startMs = millisecondsSinceStart();
            if (c.example)
                startExampleGame(0);
            else
                switchScreen(SCREEN_GAME_INTRO, GAME_START_NEW);
        };
        uint32_t firstGameMs = 0;
        int32_t ticksAtStart = -1;
        uint8_t argument = 0xFF;
        // Taken before the first In Game frame, so the values are those the intro left behind and
        // no tick of the game has touched them.
        flow.before[0] = [&] {
            firstGameMs = millisecondsSinceStart();
            ticksAtStart = game.playTicks;
            argument = screenManager.lastArgument;
            countdown.push_back(game.introCountdown);
        };
        // The example's intro steps take twice as long: at least 3200 ms in all, against 1600 for
        // a player's game.
        ASSERT_EQ(runFor(c.example ? 5000 : 3000), 0);
        // Stops here if the game was never reached, as countdown would then be empty and back()
        // not allowed.
        ASSERT_GT(flow.gameFrames, 0);
        EXPECT_EQ(argument, GAME_START_RESUME);
        EXPECT_EQ(countdown.back(), 0);
        EXPECT_EQ(ticksAtStart, 0) << "time in the intro is not play time";
        // Four steps, each a little longer than its time (frames are 31 ms apart).
        EXPECT_GT(firstGameMs - startMs, 4 * c.step);
        // Each step can end up to one frame late, and one more frame may pass before the game's
        // first. For a human game that is 4 * (400 + 31) + 31 = 1755 ms, for an example 4 * (800 +
        // 31) + 31 = 3355.
        EXPECT_LE(firstGameMs - startMs, 4 * (c.step + 31) + 31);
        EXPECT_EQ(game.humanPlaying, c.example ? 0 : 1);
        EXPECT_FALSE(game.gameEnded);
    }
}

TEST_F(PlayingScreens, PressDragAndLiftMovesTheBallEachActionAFrameLater) {
    startHumanGame();
    // Replaces the balls dealt at the start, which lie at random, before any frame has looked at
    // them.
    flow.before[0] = [] { setBoard(SPARSE); };
    flow.before[1] = [] { pressCell(2, 2); };
    std::vector<uint8_t> pending;
    std::vector<int8_t> selected;
    // Adds one entry per frame from frame 0 on, so an index into these vectors is the frame's
    // number.
    flow.watch = [&](int) {
        pending.push_back(game.pendingAction);
        selected.push_back(game.selectedCol);
    };
    // Moves the stylus while the button is still down and queues nothing, so the selection must
    // survive frames that see a new position but no event.
    flow.before[4] = [] { updateStylus(cellX(4), cellY(3)); };  // the drag; no event
    // The lift is on another cell than the pick, which asks for a move: frame 6 records it as
    // pending, and frame 7 carries it out and clears the selection.
    flow.before[6] = [] { releaseCell(5, 4); };
    std::vector<std::string> afterMove;
    flow.after[8] = [&] { afterMove = board(); };
    ASSERT_EQ(runFor(3000), 0);
    ASSERT_GT(flow.gameFrames, 9);
    EXPECT_EQ(pending[1], ACTION_PICK);
    EXPECT_EQ(selected[1], -1) << "the press is applied in the next frame";
    EXPECT_EQ(selected[2], 2);
    EXPECT_EQ(selected[5], 2) << "dragging keeps the ball picked";
    EXPECT_EQ(pending[6], ACTION_MOVE);
    EXPECT_EQ(selected[7], -1);
    EXPECT_EQ(afterMove[2][2], '.');
    EXPECT_EQ(afterMove[4][5], '0');
    // Read after the run has ended, from the global state. This mark is what keeps the hint for a
    // player who has picked nothing from coming.
    EXPECT_TRUE(game.ballPicked);
}

// Tap the ball, then act on another cell with a second tap: a table of what
// the second tap does.
TEST_F(PlayingScreens, TapThenTap) {
    struct Case {
        const char* what;
        int col, row;  // the second tap
        bool moved;
        bool selectedAfter;
    };
    // All four start with the red ball at (2, 2) picked. The green at (6, 6) is free because (5,
    // 6) beside it is empty, while (7, 7) has greens on every side.
    const Case cases[] = {
        {"an empty cell moves the ball there", 2, 7, true, false},
        {"the selected ball again drops it", 2, 2, false, false},
        {"a walled-in cell cannot be reached", 7, 7, false, false},
        {"another free ball picks that one", 6, 6, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flow = Flow{};
        startHumanGame();
        flow.before[0] = [] { setBoard(SPARSE); };
        flow.before[1] = [] { tapCell(2, 2); };
        int8_t selectedBetween = -1;
        // Frame 4 comes well after both events of the first tap and before the second tap is
        // queued, so it shows the selection between the two.
        flow.after[4] = [&] { selectedBetween = game.selectedCol; };
        flow.before[5] = [&] { tapCell(c.col, c.row); };
        std::vector<std::string> after;
        // Starts as the opposite of what three of the four cases expect, so a step that never ran
        // is not taken for a dropped ball.
        bool selected = true;
        flow.after[9] = [&] {
            after = board();
            selected = hasSelection();
        };
        ASSERT_EQ(runFor(3000), 0);
        ASSERT_GT(flow.gameFrames, 9);
        EXPECT_EQ(selectedBetween, 2) << "the lift on the picked ball keeps it picked";
        EXPECT_EQ(after[2][2] == '.', c.moved);
        if (c.moved) {
            EXPECT_EQ(after[size_t(c.row)][size_t(c.col)], '0');
        }
        EXPECT_EQ(selected, c.selectedAfter);
        // A move without a run brings two balls at this level: 9 grow to 11. Dropping the ball,
        // failing to reach a cell and picking another ball leave 9.
        EXPECT_EQ(ballCount() - SPARSE_BALLS, c.moved ? 2 : 0) << "only a move that makes no run brings new balls";
    }
}

TEST_F(PlayingScreens, PressingABallThatCannotMoveWobblesItAndPicksNothing) {
    startHumanGame();
    flow.before[0] = [] { setBoard(SPARSE); };
    // The empty cell (7, 7) touches (8, 8) at a corner only. Steps go sideways or up and down, and
    // on those sides there are greens and the board's edge.
    flow.before[1] = [] { pressCell(8, 8); };
    int16_t wobble = 0;
    bool selected = true;
    // The press is read in frame 1 and acted on in frame 2, so this is the first frame that can
    // show the wobble.
    flow.after[2] = [&] {
        wobble = cellAt(8, 8).wobbleAmplitude;
        selected = hasSelection();
    };
    ASSERT_EQ(runFor(2500), 0);
    EXPECT_GT(wobble, 0);
    EXPECT_FALSE(selected);
}

TEST_F(PlayingScreens, ARunOfFivePopsAndItsPointsTrickleIntoTheScore) {
    startHumanGame();
    // Moving the ball from (4, 5) to (4, 0) completes columns 0 to 4 of the top row. The single
    // ball of another colour at (8, 8) is what remains to be counted afterwards.
    flow.before[0] = [] {
        setBoard({
            "0000.....",  //
            ".........",  //
            ".........",  //
            ".........",  //
            ".........",  //
            "....0....",  //
            ".........",  //
            ".........",  //
            "........1",  //
        });
    };
    flow.before[1] = [] { tapCell(4, 5); };
    flow.before[4] = [] { tapCell(4, 0); };
    int32_t pendingAfterMove = 0, scoreAfterMove = 0;
    int ballsAfterMove = -1;
    // Frame 5 applies the move. Both numbers are taken together, because the points start moving
    // from pendingPoints to score with the next tick and only their sum stays the same.
    flow.after[5] = [&] {
        pendingAfterMove = game.pendingPoints;
        scoreAfterMove = game.score;
        ballsAfterMove = ballCount();
    };
    std::vector<int32_t> rises;
    int32_t last = 0;
    // With 26 pending, the quarters rounded down are 6, 5, 3, 3, 2, 1, 1, 1, 1, leaving 20, 15,
    // 12, 9, 7, 6, 5, 4, 3. A quarter of 3 would be 0, so the last 3 go over at once; otherwise
    // they would stay pending for ever.
    flow.watch = [&](int frame) {
        if (frame > 5 && game.score != last) rises.push_back(game.score - last);
        last = game.score;
    };
    ASSERT_EQ(runFor(5000), 0);
    EXPECT_EQ(ballsAfterMove, 1) << "the five were removed and no new balls came";
    EXPECT_EQ(game.lines, 1);
    EXPECT_EQ(pendingAfterMove, 5 * 5 + 1) << "five balls squared plus the level";
    // A quarter of what is left each tick, the last small remainder at once.
    EXPECT_EQ(rises, (std::vector<int32_t>{6, 5, 3, 3, 2, 1, 1, 1, 1, 3}));
    EXPECT_EQ(game.score, scoreAfterMove + pendingAfterMove);
    EXPECT_EQ(game.pendingPoints, 0);
}

TEST_F(PlayingScreens, TwentySevenPointsShowOnePartPerTick) {
    startHumanGame();
    // Sets the points directly, without a move, after frame 0 has run. Of 27, the ticks leave 21,
    // 16, 12, 9, 7, 6, 5, 4, 3 and 0.
    flow.after[0] = [] {
        game.score = 100;
        game.pendingPoints = 27;
    };
    std::vector<int32_t> rises;
    std::vector<uint32_t> riseMs;
    int32_t last = 100;
    flow.watch = [&](int frame) {
        if (frame == 0 || game.score == last) return;
        rises.push_back(game.score - last);
        riseMs.push_back(millisecondsSinceStart());
        last = game.score;
    };
    ASSERT_EQ(runFor(4000), 0);
    EXPECT_EQ(rises, (std::vector<int32_t>{6, 5, 4, 3, 2, 1, 1, 1, 1, 3}));
    for (size_t i = 1; i < riseMs.size(); ++i) {
        // A tick is due when more than GAME_TICK_MS has passed, and it is noticed by the next
        // frame, so two rises are at most one frame further apart than that.
        EXPECT_GT(riseMs[i] - riseMs[i - 1], GAME_TICK_MS) << i;
        EXPECT_LE(riseMs[i] - riseMs[i - 1], GAME_TICK_MS + 31) << i;
    }
}

// Ctrl has to be down when the Z's press is read, so the Z is nested between Ctrl's press and
// release. These are four events, and at one a frame they take four frames.
void ctrlZ() {
    onKeyDown(KEY_TABLE[KEY_LEFT_CTRL]);
    onKeyDown(KEY_TABLE[KEY_LETTER_A + ('Z' - 'A')]);
    onKeyUp(KEY_TABLE[KEY_LETTER_A + ('Z' - 'A')]);
    onKeyUp(KEY_TABLE[KEY_LEFT_CTRL]);
}
// The secondary flag goes with both events. The position is set first, since it decides whether
// the button was used on the board.
void rightButtonAt(int col, int row) {
    updateStylus(cellX(col), cellY(row));
    onPointerDown(POINTER_SECONDARY);
    onPointerUp(POINTER_SECONDARY);
}

TEST_F(PlayingScreens, UndoTakesBackOneMoveOnly) {
    struct Way {
        const char* name;
        Step undo;
    };
    const Way ways[] = {
        {"the undo key", [] { keyUp(KEY_APP_BUTTON_2); }},
        {"Ctrl+Z", ctrlZ},
        {"Z alone", [] { keyUp(KEY_LETTER_A + ('Z' - 'A')); }},
    };
    for (const Way& way : ways) {
        flow = Flow{};
        startHumanGame();
        std::vector<std::string> before, afterMove, afterUndo;
        // The two coming colours are packed into one number, 3 and 5 giving 35; this is unique
        // because colours are below 10. The starting values differ, so the check fails if neither
        // step ran.
        int32_t queueBefore = -1, queueAfterUndo = -2;
        flow.before[0] = [&] {
            setBoard(SPARSE);
            before = board();
            queueBefore = game.nextBalls[0].colour * 10 + game.nextBalls[1].colour;
        };
        flow.before[1] = [] { tapCell(2, 2); };
        // The column below (2, 2) is empty and the move makes no run, so new balls come too and
        // undo has more to take back than the moved ball.
        flow.before[4] = [] { tapCell(2, 7); };
        flow.after[6] = [&] { afterMove = board(); };
        // A key's press and release are taken one per frame: the release acts
        // (Ctrl+Z: the Z's press with Ctrl held).
        flow.before[7] = way.undo;
        // Ctrl+Z needs frames 7 to 10 for its four events, the longest of the three ways, so by
        // now all of them have been read.
        flow.after[10] = [&] {
            afterUndo = board();
            queueAfterUndo = game.nextBalls[0].colour * 10 + game.nextBalls[1].colour;
        };
        // Pick a ball: a second undo would drop it if there were anything to undo.
        flow.before[11] = [] { tapCell(2, 2); };
        // The one move is already undone. Had an older state been kept, this undo would restore it
        // and drop the ball just picked.
        flow.before[14] = way.undo;
        bool selectedAfterSecondUndo = false;
        std::vector<std::string> afterSecondUndo;
        flow.after[18] = [&] {
            selectedAfterSecondUndo = hasSelection();
            afterSecondUndo = board();
        };
        ASSERT_EQ(runFor(3000), 0) << way.name;
        // If the move had not changed the board, the comparison after the undo would prove
        // nothing.
        ASSERT_NE(afterMove, before) << way.name;
        // The comparison is made on the text because the steps themselves cannot be compared. The
        // checks on the second undo below do not apply to this key.
        if (std::string(way.name) == "Z alone") {
            EXPECT_EQ(afterUndo, afterMove) << "Z without Ctrl is no undo";
            continue;
        }
        EXPECT_EQ(afterUndo, before) << way.name;
        EXPECT_EQ(queueAfterUndo, queueBefore) << way.name << ": the balls that came are back in the queue";
        EXPECT_TRUE(selectedAfterSecondUndo) << way.name;
        EXPECT_EQ(afterSecondUndo, before) << way.name;
    }
}

TEST_F(PlayingScreens, TheRightButtonPutsAPickedBallBackOrElseUndoes) {
    startHumanGame();
    std::vector<std::string> before, afterMove, afterPutBack, afterUndo, afterOffBoard;
    bool pickedBeforeRight = false, pickedAfterRight = true;
    flow.before[0] = [&] {
        setBoard(SPARSE);
        before = board();
    };
    flow.before[1] = [] { tapCell(2, 2); };
    flow.before[4] = [] { tapCell(2, 7); };
    flow.after[6] = [&] { afterMove = board(); };
    flow.before[7] = [] { tapCell(2, 7); };  // picks the ball that moved
    flow.after[9] = [&] { pickedBeforeRight = hasSelection(); };
    // Cell (5, 5) is not the picked ball's own, so the button puts the ball back wherever on the
    // board it is used.
    flow.before[10] = [] { rightButtonAt(5, 5); };
    flow.after[12] = [&] {
        pickedAfterRight = hasSelection();
        afterPutBack = board();
    };
    // Nothing is picked now, so the same button takes back the move instead.
    flow.before[13] = [] { rightButtonAt(0, 0); };
    flow.after[15] = [&] { afterUndo = board(); };
    // Off the board the right button does nothing (above it, no menu either).
    flow.before[16] = [] { tapCell(2, 2); };
    // Makes a fresh move, so that there is something to undo when the button is used off the
    // board.
    flow.before[19] = [] { tapCell(4, 4); };
    // The board starts lower than y 20, and a lift of the first button up here would open the
    // menu.
    flow.before[22] = [] {
        updateStylus(120, 20);
        onPointerDown(POINTER_SECONDARY);
        onPointerUp(POINTER_SECONDARY);
    };
    flow.after[25] = [&] { afterOffBoard = board(); };
    ASSERT_EQ(runFor(3000), 0);
    ASSERT_NE(afterMove, before);
    EXPECT_TRUE(pickedBeforeRight);
    EXPECT_FALSE(pickedAfterRight);
    EXPECT_EQ(afterPutBack, afterMove) << "putting the ball back undoes nothing";
    EXPECT_EQ(afterUndo, before);
    // The undo would have restored the first board, so a difference shows that the second move
    // still stands.
    EXPECT_NE(afterOffBoard, before);
    // The one entry is the title.
    EXPECT_EQ(flow.entered.size(), 1u) << "no other screen was asked for";
}

// The board holds a ball in every cell but one; no two neighbours agree.
std::vector<std::string> fullBoard() {
    std::vector<std::string> rows;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        std::string line;
        // Colours rise by 1 along a row and by 2 down a column, so diagonals change by 3 or by 1,
        // never by a multiple of 7. No two equal balls touch and no run can form.
        for (int col = 0; col < BOARD_SIZE; ++col) line += char('0' + (col + 2 * row) % 7);
        rows.push_back(line);
    }
    rows[8][8] = '.';
    return rows;
}

TEST_F(PlayingScreens, FillingTheLastCellEndsTheGameAndGameOverFollows) {
    startHumanGame();
    flow.before[0] = [] { setBoard(fullBoard()); };
    // This ball lies right above the single empty cell, so it is one of the two that can move.
    // After the move its old cell is the only empty one, and the next ball to arrive fills the
    // board.
    flow.before[1] = [] { tapCell(8, 7); };
    flow.before[4] = [] { tapCell(8, 8); };
    std::vector<int> balls;
    uint32_t endMs = 0;
    std::string message;
    // The message and the end time are kept from the first frame that shows the end, and ball
    // counts from frame 5 on. Frames before that would only add the full board being set up and
    // picked from.
    flow.watch = [&](int frame) {
        if (frame < 5) return;
        if (game.gameEnded && message.empty()) {
            message = game.endMessage;
            endMs = game.endTime;
        }
        balls.push_back(ballCount());
    };
    ASSERT_EQ(runFor(5000), 0);
    EXPECT_EQ(message, "Game Over");
    ASSERT_EQ(flow.entered.size(), 2u);
    EXPECT_EQ(flow.entered[1], SCREEN_GAME_OVER);
    EXPECT_GT(flow.enteredMs, endMs + END_MESSAGE_MS);
    // The wait is checked once a frame, so the switch can come up to 31 ms after the message's
    // time is over.
    EXPECT_LE(flow.enteredMs, endMs + END_MESSAGE_MS + 31);
    EXPECT_EQ(flow.fadeOnEntry, FADE_START) << "GameOver comes with the cross-fade";
    // The board clears one ball per frame at most, and it does clear.
    ASSERT_FALSE(balls.empty());
    EXPECT_LE(balls.front(), cellCount());
    // Counted from one frame to the next; a rise is allowed, as the last new balls may still
    // arrive.
    for (size_t i = 1; i < balls.size(); ++i) EXPECT_LE(balls[i - 1] - balls[i], 1) << i;
    // Asks for more than 30 balls gone: on a board of 81 cells fewer than 51 may be left.
    EXPECT_LT(balls.back(), cellCount() - 30);
}

TEST_F(PlayingScreens, ATapEndsTheExampleWhichReturnsWhereItCameFrom) {
    struct Case {
        uint8_t returnTo;
        int screen;
    };
    for (const Case c :
         {Case{EXAMPLE_RETURN_TITLE, SCREEN_TITLE}, Case{EXAMPLE_RETURN_CHOOSE_LEVEL, SCREEN_CHOOSE_LEVEL},
          Case{EXAMPLE_RETURN_INSTRUCTIONS, SCREEN_INSTRUCTIONS}}) {
        SCOPED_TRACE(c.returnTo);
        flow = Flow{};
        // c is caught by reference, which holds because the run finishes within this pass of the
        // loop.
        flow.start = [&] { startExampleGame(c.returnTo); };
        // By frame 10 the example is under way. The cell does not matter, since a tap is not a
        // move here but ends the example.
        flow.before[10] = [] { tapCell(0, 0); };
        std::string message;
        uint32_t endMs = 0;
        flow.watch = [&](int) {
            if (game.gameEnded && message.empty()) {
                message = game.endMessage;
                endMs = game.endTime;
            }
        };
        // Leaves room for the intro of up to 3355 ms, the ten frames, the end message and some
        // time on the screen that follows. For the title this also shows that a second visit does
        // not start the example again.
        ASSERT_EQ(runFor(10000), 0);
        EXPECT_EQ(message, "Example Ended");
        ASSERT_EQ(flow.entered.size(), 2u);
        EXPECT_EQ(flow.entered[1], c.screen);
        EXPECT_GT(flow.enteredMs, endMs + END_MESSAGE_MS);
        EXPECT_LE(flow.enteredMs, endMs + END_MESSAGE_MS + 31);
        // The mark is set back after the example, or a game started next would be taken for
        // another example.
        EXPECT_EQ(game.humanPlaying, 1);
        EXPECT_FALSE(game.firstPlays);
    }
}

TEST_F(PlayingScreens, TheExamplePlaysWithItsHandAndStopsAfterFortyOneMoves) {
    flow.start = [] { startExampleGame(0); };
    int moves = 0, picks = 0;
    uint8_t lastPending = ACTION_NONE;
    std::vector<int16_t> handX;
    bool handOnTargetWhenActing = true;
    bool savedBefore = false, savedAfter = true;
    flow.before[0] = [&] {
        // Thirty moves are put down as already made, so the limit of 41 is reached after moves 31
        // to 41, eleven in all, and the run stays short.
        game.exampleMoves = 30;  // the last eleven moves
        game.exampleDelay = 300;
        // Saves a game first, so there is a file that the end of the example could wrongly remove.
        savedBefore = saveGame();
    };
    // An action is carried out in the frame where pendingAction goes from something to none. The
    // action's cell is still readable then, and the hand has to be less than 8 pixels from its
    // middle in both directions.
    flow.watch = [&](int) {
        if (lastPending != ACTION_NONE && game.pendingAction == ACTION_NONE) {
            (lastPending == ACTION_MOVE ? moves : picks) += 1;
            const int32_t dx = game.cursorX - cellX(game.actionCol), dy = game.cursorY - cellY(game.actionRow);
            if (dx <= -8 || dx >= 8 || dy <= -8 || dy >= 8) handOnTargetWhenActing = false;
        }
        // Updated after the comparison above, which needs the value of the frame before.
        lastPending = game.pendingAction;
        handX.push_back(game.cursorX);
        // Once false it stays false, so a save that is missing in one frame after the end is
        // noticed even if another appears later.
        if (game.gameEnded && savedAfter) savedAfter = hasSavedGame();
    };
    ASSERT_EQ(runFor(20000), 0);
    ASSERT_TRUE(savedBefore);
    EXPECT_EQ(std::string(game.endMessage), "Enough Example!");
    EXPECT_EQ(moves, 11) << "moves 31 ... 41";
    EXPECT_GE(picks, moves) << "every move follows a pick";
    EXPECT_TRUE(handOnTargetWhenActing);
    ASSERT_EQ(flow.entered.size(), 2u);
    EXPECT_EQ(flow.entered[1], SCREEN_TITLE);
    bool handMoved = false;
    for (size_t i = 1; i < handX.size(); ++i) handMoved |= handX[i] != handX[i - 1];
    EXPECT_TRUE(handMoved);
    EXPECT_TRUE(savedAfter) << "the end of the example leaves the saved game alone";
}

TEST_F(PlayingScreens, ClosingDuringAGameSavesItAndContinueRestoresItOnce) {
    startHumanGame();
    // Values that a new game would not show, so that finding them again later means they were read
    // from the save.
    flow.before[0] = [] {
        setBoard(SPARSE);
        game.score = 321;
        game.playTicks = 500;
    };
    std::vector<std::string> boardAtClose;
    int32_t scoreAtClose = -1, ticksAtClose = -1;
    std::vector<int8_t> queueAtClose;
    // Overwritten after every frame, so when the run is over these hold the state of the last
    // frame before the close.
    flow.watch = [&](int) {
        boardAtClose = board();
        scoreAtClose = game.score;
        ticksAtClose = game.playTicks;
        queueAtClose.clear();
        for (const NextBall& ball : game.nextBalls) queueAtClose.push_back(ball.colour);
    };
    // Closes through a script at 3000 ms instead of --quit-at, so that the run ends by a close
    // event.
    ASSERT_EQ(run({"--script", write("close.txt", "3000 close\n")}), 0);
    ASSERT_TRUE(fs::exists(fs::path(save) / "back.dat"));
    // The count had gone on from the 500 set at the start, so the saved value is one the game
    // reached by itself.
    ASSERT_GT(ticksAtClose, 500);

    flow = Flow{};
    // A second run of the program on the same save directory. It goes straight to the game,
    // without the intro.
    flow.start = [] { fadeToScreen(SCREEN_IN_GAME, GAME_START_CONTINUE); };
    std::vector<std::string> boardContinued;
    int32_t scoreContinued = -1, ticksContinued = -1;
    std::vector<int8_t> queueContinued;
    bool saveLeft = true;
    // Compared before the first frame, as a tick in that frame could already change the score or
    // the play time.
    flow.before[0] = [&] {
        boardContinued = board();
        scoreContinued = game.score;
        ticksContinued = game.playTicks;
        for (const NextBall& ball : game.nextBalls) queueContinued.push_back(ball.colour);
    };
    // Looked at while the game is still running, since closing it at the end of the run writes a
    // save again.
    flow.after[1] = [&] { saveLeft = hasSavedGame(); };
    ASSERT_EQ(runFor(1000), 0);
    EXPECT_EQ(boardContinued, boardAtClose);
    EXPECT_EQ(scoreContinued, scoreAtClose);
    EXPECT_EQ(ticksContinued, ticksAtClose);
    EXPECT_EQ(queueContinued, queueAtClose);
    EXPECT_FALSE(saveLeft) << "a continued game consumes its save";

    // That run closed in the game too, and saved it again. An example, and
    // closing while it plays, leave the player's file as it is.
    const fs::path saved = fs::path(save) / "back.dat";
    std::ifstream before(saved, std::ios::binary);
    // Reads the whole file as bytes. Comparing contents notices a rewritten file, which a check
    // that it exists would miss.
    const std::string bytesBefore(std::istreambuf_iterator<char>(before), {});
    flow = Flow{};
    bool savedAtStart = false, savedInExample = false;
    flow.start = [&] {
        savedAtStart = hasSavedGame();
        startExampleGame(0);
    };
    flow.before[0] = [&] { savedInExample = hasSavedGame(); };
    // The example's intro ends at 3355 ms at the latest after the start, so 4000 closes the
    // program with the example in play.
    ASSERT_EQ(runFor(4000), 0);
    EXPECT_TRUE(savedAtStart);
    EXPECT_TRUE(savedInExample);
    std::ifstream after(saved, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytesBefore);
}

TEST_F(PlayingScreens, AContinueWithoutASaveStartsANewGameWithoutTheStartingTips) {
    // The difficulty chosen earlier in the run, or Easy when none was (the
    // save went away while Choose Level offered it at the first visit).
    for (int32_t chosen : {2, 0}) {
        // On the first pass there is nothing to remove, which fs::remove() accepts.
        fs::remove(fs::path(save) / "back.dat");  // the run before closed in its game and saved it
        flow = Flow{};
        flow.start = [chosen] {
            game.difficulty = chosen;
            switchScreen(SCREEN_IN_GAME, GAME_START_CONTINUE);
        };
        int balls = -1;
        bool tipsOff = false;
        // Before the first frame, so the counts are those of the deal, with no move or tick in
        // between.
        flow.before[0] = [&] {
            balls = ballCount();
            tipsOff = game.randomTipBlocked && game.ballPicked && game.lineMade;
        };
        // Short, because this start has no intro to wait for.
        ASSERT_EQ(runFor(800), 0);
        // The rules start a game at 1 when no difficulty was chosen, so the second pass expects 4
        // balls, while difficulty 2 gives 2 * 3 = 6.
        const int32_t difficulty = chosen ? chosen : 1;
        EXPECT_EQ(game.difficulty, difficulty) << chosen;
        EXPECT_EQ(balls, 2 * (difficulty + 1)) << chosen;
        EXPECT_EQ(game.level, difficulty) << chosen;
        EXPECT_TRUE(tipsOff) << chosen;
    }
}

TEST_F(PlayingScreens, StartUpConnectsTheRulesToSoundAndTheCrossFade) {
    startHumanGame();
    bool fadeAsked = false;
    bool soundConnected = false;
    flow.after[0] = [&] {
        // Compares with the defaults, which are what the rules would call if start-up had not
        // connected them.
        soundConnected = gameHooks.playSound != defaultGameHooks().playSound;
        // Cleared first, so that the request seen below can come only from the hook called here
        // and not from the way into the game.
        screenManager.fadeRequested = false;
        gameHooks.crossFade();
        fadeAsked = screenManager.fadeRequested;
    };
    ASSERT_EQ(runFor(2500), 0);
    EXPECT_TRUE(soundConnected);
    EXPECT_TRUE(fadeAsked);
}

TEST_F(PlayingScreens, PauseAndMenuKeysAndALiftAboveTheBoardAskForThoseScreensWithTheCrossFade) {
    struct Case {
        const char* what;
        // Run before frame 3, one frame after a press of the first button has been queued for
        // every case, the keys included.
        Step input;
        int screen;  // -1: stays in the game
    };
    const Case cases[] = {
        {"P", [] { keyUp(KEY_LETTER_A + ('P' - 'A')); }, SCREEN_PAUSED},
        {"application button 3", [] { keyUp(11); }, SCREEN_PAUSED},
        {"Escape", [] { keyUp(KEY_ESCAPE); }, SCREEN_IN_GAME_MENU},
        {"application button 4", [] { keyUp(26); }, SCREEN_IN_GAME_MENU},
        {"application button 5", [] { keyUp(120); }, SCREEN_IN_GAME_MENU},
        {"lift above the board", [] { releaseAt(120, 30); }, SCREEN_IN_GAME_MENU},
        {"lift right of the board, high up", [] { releaseAt(235, 50); }, SCREEN_IN_GAME_MENU},
        {"lift on the strip above row 0", [] { releaseAt(120, 60); }, -1},
        {"lift below the board", [] { releaseAt(120, 300); }, -1},
        {"another key", [] { keyUp(KEY_LETTER_A); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flow = Flow{};
        startHumanGame();
        flow.before[0] = [] { setBoard(SPARSE); };
        flow.before[2] = [] { onPointerDown(0); };  // the lift needs a press before it
        flow.before[3] = c.input;
        ASSERT_EQ(runFor(2500), 0);
        // One entry means the title alone, so the game was not left.
        if (c.screen < 0) {
            EXPECT_EQ(flow.entered.size(), 1u);
            continue;
        }
        ASSERT_EQ(flow.entered.size(), 2u);
        EXPECT_EQ(flow.entered[1], c.screen);
        EXPECT_EQ(flow.fadeOnEntry, FADE_START);
    }
}

TEST_F(PlayingScreens, OverTheMenuTheMenuKeysStayQueuedWhileThePauseTakesThem) {
    startHumanGame();
    std::vector<std::string> failures;
    // Runs inside the real program but calls the key handler directly, so one frame covers all
    // keys and screens. Failures are collected as text and checked after the run.
    flow.after[0] = [&] {
        for (const int key :
             {int(KEY_LEFT), int(KEY_UP), int(KEY_RIGHT), int(KEY_DOWN), int(KEY_ENTER), int(KEY_LETTER_A)}) {
            const bool navigation = key != KEY_LETTER_A;
            for (const int screen : {int(SCREEN_PAUSED), int(SCREEN_IN_GAME_MENU), int(SCREEN_IN_GAME)}) {
                clearKeyQueue();
                onKeyUp(KEY_TABLE[key]);
                onKeyDown(KEY_TABLE[key]);
                onKeyUp(KEY_TABLE[key]);
                popKeyEvent();  // only the key's release is left
                // Sets the screen's number without entering it, since the handler decides by this
                // number alone and entering would add side effects.
                screenManager.currentScreen = uint8_t(screen);
                handleGameKeys();
                // The event is looked at without taking it. If the handler has read it, the front
                // of the queue is no longer this release.
                const bool left = peekKeyEvent().type == EVENT_RELEASE && peekKeyEvent().code == key;
                // The one combination in which the event must remain is a navigation or Enter key
                // over the in-game menu, which reads it itself. Everywhere else the game handler
                // takes it.
                if (left != (navigation && screen == SCREEN_IN_GAME_MENU))
                    failures.push_back(std::to_string(key) + " on " + std::to_string(screen));
            }
        }
        // The frames still to come in this run need an empty queue and the right screen number.
        clearKeyQueue();
        screenManager.currentScreen = SCREEN_IN_GAME;
    };
    ASSERT_EQ(runFor(2200), 0);
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(PlayingScreens, PlayTimeCountsOnlyInTheRunningGameWhilePointsTrickleEverywhere) {
    struct Case {
        const char* what;
        int screen;
        bool ended;
        int32_t ticks;
    };
    const Case cases[] = {
        {"in the game", SCREEN_IN_GAME, false, 1},
        {"paused", SCREEN_PAUSED, false, 0},
        {"in the menu", SCREEN_IN_GAME_MENU, false, 0},
        {"after the end", SCREEN_IN_GAME, true, 0},
    };
    startHumanGame();
    std::vector<std::string> failures;
    flow.after[0] = [&] {
        for (const Case& c : cases) {
            screenManager.currentScreen = uint8_t(c.screen);
            game.gameEnded = c.ended;
            game.playTicks = 10;
            game.score = 0;
            game.pendingPoints = 8;
            // One millisecond more than a tick has passed, so a tick is due now. From 8 pending
            // points it moves 8 / 4 = 2 to the score, whichever screen is up.
            game.stepTime = millisecondsSinceStart() - GAME_TICK_MS - 1;
            tickGame();
            if (game.playTicks != 10 + c.ticks || game.score != 2) failures.push_back(c.what);
            // Exactly one tick's time is not yet enough. A tick here would move 6 / 4 = 1 more and
            // make the score 3.
            game.stepTime = millisecondsSinceStart() - GAME_TICK_MS;
            tickGame();  // not yet the next tick
            if (game.score != 2) failures.push_back(std::string(c.what) + ": a tick too early");
        }
        // Later frames of this run go on as an ordinary game.
        screenManager.currentScreen = SCREEN_IN_GAME;
        game.gameEnded = false;
    };
    ASSERT_EQ(runFor(2200), 0);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(PlayingScreens, HintsComeWithPlayTime) {
    struct Case {
        const char* what;
        // Eleven ticks make a second, and tickGame() adds one before it looks. So 16 * 11 - 1 =
        // 175 becomes 176, second 16, while 15 * 11 + 9 = 174 becomes 175, still second 15.
        int32_t ticks;  // play ticks before the next tick
        bool picked, lineMade, example;
        int32_t score;
        std::vector<int> pending;
    };
    const int32_t best = 1000000;      // above every score in the table
    // A marker, not a score. The table is loaded by the program's start-up, so the real value is
    // looked up inside the step.
    const int32_t EQUAL_TO_BEST = -1;  // the score of the table's first rank
    const Case cases[] = {
        {"nothing picked for 16 s", 16 * 11 - 1, false, true, false, 0, {6}},
        {"nothing picked for 15 s", 15 * 11 + 9, false, true, false, 0, {}},
        {"a ball picked", 40 * 11, true, true, false, 0, {}},
        {"no line after 46 s", 46 * 11 - 1, true, false, false, 0, {7}},
        {"no line after 45 s", 45 * 11 + 9, true, false, false, 0, {}},
        {"the best score beaten after 171 s", 171 * 11, true, true, false, best, {4}},
        {"the best score beaten after 170 s", 170 * 11 - 1, true, true, false, best, {}},
        {"the best score equalled after 171 s", 171 * 11, true, true, false, EQUAL_TO_BEST, {}},
        {"an example shows no hints", 200 * 11, false, false, true, best, {}},
    };
    startHumanGame();
    std::vector<std::string> failures;
    // All cases share one frame, and each sets every field that the hints depend on, so their
    // order does not matter.
    flow.after[0] = [&] {
        for (const Case& c : cases) {
            for (HintSlot& h : hints) h.pending = 0;
            game.playTicks = c.ticks;
            game.ballPicked = c.picked;
            game.lineMade = c.lineMade;
            game.humanPlaying = c.example ? 0 : 1;
            // Keeps the random tip out of these cases, as some of them lie beyond two minutes and
            // it would add a slot of its own.
            game.randomTipBlocked = true;
            game.highScoreTipShown = false;
            game.score = c.score == EQUAL_TO_BEST ? entryValue(0, 0) : c.score;
            // Puts the last step at the clock's start, long ago by now, so the next tickGame() is
            // sure to tick.
            game.stepTime = 0;
            tickGame();
            std::vector<int> pending;
            for (int slot = 0; slot < HINT_SLOTS; ++slot)
                if (hints[slot].pending) pending.push_back(slot);
            if (pending != c.pending) failures.push_back(c.what);
            // The mark is set together with the hint, so it must stay clear for an equalled score
            // and in an example.
            const bool tipShown = c.score == best && c.ticks >= 170 * 11 && !c.example;
            if (game.highScoreTipShown != tipShown) failures.push_back(std::string(c.what) + ": the tip's mark");
        }
        // After two minutes one random tip may come, once, unless the game was continued;
        // not in the hundred and twentieth second.
        for (HintSlot& h : hints) h.pending = 0;
        game.humanPlaying = 1;
        // Marks the other hints' conditions as met or used up, so that a pending slot below can
        // come only from the random tip.
        game.ballPicked = game.lineMade = game.highScoreTipShown = true;
        game.randomTipBlocked = game.randomTipShown = false;
        // One tick more gives 1330, which is still second 120, as 121 * 11 is 1331.
        game.playTicks = 120 * 11 + 9;
        game.stepTime = 0;
        tickGame();
        if (game.randomTipShown) failures.push_back("random tip after 120 s");
        for (const bool blocked : {false, true}) {
            for (HintSlot& h : hints) h.pending = 0;
            game.humanPlaying = 1;
            game.ballPicked = game.lineMade = game.highScoreTipShown = true;
            game.randomTipBlocked = blocked;
            game.randomTipShown = false;
            game.playTicks = 121 * 11;
            game.stepTime = 0;
            tickGame();
            int pendingCount = 0;
            for (int slot = 0; slot < HINT_SLOTS; ++slot) pendingCount += hints[slot].pending;
            // The random tip uses slots 1 to 3. If the sum over all slots is larger, some other
            // hint came as well.
            const bool onlyTips = pendingCount == hints[1].pending + hints[2].pending + hints[3].pending;
            // The tip's mark must be the opposite of blocked. No pending slot at all is accepted
            // when it is not blocked, but more than one is not.
            if (game.randomTipShown == blocked || pendingCount > 1 || !onlyTips || (blocked && pendingCount))
                failures.push_back(blocked ? "random tip in a continued game" : "random tip");
        }
        game.humanPlaying = 1;
        game.score = 0;
    };
    ASSERT_EQ(runFor(2200), 0);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(PlayingScreens, ThePenFindsEachCellAndTheMenuLineUpToTheirEdges) {
    struct Case {
        int16_t x, y;
        // Across, x 35 gives (35 - 12) / 24 = 0 and x 36 gives 1. Down, y 44 gives -23 / 24 = 0,
        // still row 0, and y 43 gives -24 / 24 = -1, off the board. At x 228 the result is 9, one
        // past the last column.
        int col, row;  // the cell a press there picks; -1: off the board
        bool menu;     // a press and a lift there open the in-game menu
    };
    // Cells are 24 pixels from (12, 67); truncation toward zero makes the
    // strips left of and above the board column and row 0. Off the board, a
    // lift above y 55 opens the menu.
    const Case cases[] = {
        {0, 150, 0, 3, false},     {11, 150, 0, 3, false},   {12, 150, 0, 3, false},
        {35, 150, 0, 3, false},    {36, 150, 1, 3, false},   {227, 150, 8, 3, false},
        {228, 150, -1, -1, false}, {120, 43, -1, -1, true},  {120, 44, 4, 0, false},
        {120, 66, 4, 0, false},    {120, 67, 4, 0, false},   {120, 90, 4, 0, false},
        {120, 91, 4, 1, false},    {120, 282, 4, 8, false},  {120, 283, -1, -1, false},
        {235, 54, -1, -1, true},   {235, 55, -1, -1, false}, {235, 56, -1, -1, false},
        {239, 0, -1, -1, true},    {11, 54, 0, 0, false},  // the strip's corner is on the board
    };
    startHumanGame();
    std::vector<std::string> failures;
    flow.after[0] = [&] {
        for (const Case& c : cases) {
            const std::string where = std::to_string(c.x) + ", " + std::to_string(c.y);
            game.pendingAction = ACTION_NONE;
            // With a ball selected, a press could mean a move or a drop instead of a pick.
            game.selectedCol = game.selectedRow = -1;
            const size_t screensBefore = flow.entered.size();
            pressAt(c.x, c.y);
            // Called directly, so each press and lift is handled at once and all cases fit into
            // one frame.
            handleBoardStylus();
            // A pick is only asked for here and not carried out, so it is recorded for empty cells
            // too and the random deal does not matter.
            const bool picked = game.pendingAction == ACTION_PICK;
            if (picked != (c.col >= 0) || (picked && (game.actionCol != c.col || game.actionRow != c.row)))
                failures.push_back("press at " + where);
            game.pendingAction = ACTION_NONE;
            releaseAt(c.x, c.y);
            handleBoardStylus();
            // The enter function runs within the switch, so a new entry is there as soon as the
            // handler returns.
            if ((flow.entered.size() > screensBefore) != c.menu) failures.push_back("lift at " + where);
            if (c.menu && flow.entered.back() != SCREEN_IN_GAME_MENU) failures.push_back("screen at " + where);
            // Undoes the switch for the next case, which has to be handled as in the game.
            screenManager.currentScreen = SCREEN_IN_GAME;
        }
    };
    ASSERT_EQ(runFor(2200), 0);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(PlayingScreens, TheUndoKeysDoNothingDuringTheExample) {
    flow.start = [] { startExampleGame(EXAMPLE_RETURN_TITLE); };
    std::vector<std::string> afterMove, afterKeys;
    int keysAt = -1, movesAfterKeys = -1;
    bool keysTaken = false;
    // Waits for the example's first move, so that there is something an undo could take back, and
    // queues the keys once, marked by keysAt.
    flow.watch = [&](int frame) {
        if (keysAt < 0 && game.exampleMoves == 1) {
            afterMove = board();
            keyUp(KEY_APP_BUTTON_2);  // Backspace
            ctrlZ();
            keysAt = frame;
        }
        // Six key events, one a frame, well before the example's next move.
        if (keysAt >= 0 && frame == keysAt + 8) {
            afterKeys = board();
            movesAfterKeys = game.exampleMoves;
            // An empty queue shows that the keys were read and ignored, rather than still waiting
            // to act.
            keysTaken = peekKeyEvent().type == EVENT_NONE;
        }
    };
    ASSERT_EQ(runFor(8000), 0);
    ASSERT_GE(keysAt, 0) << "the example never moved";
    EXPECT_TRUE(keysTaken);
    EXPECT_EQ(afterKeys, afterMove);
    // Shows that the example made no move of its own in between, which would have changed the
    // board and spoiled the comparison above.
    EXPECT_EQ(movesAfterKeys, 1);
}

TEST_F(PlayingScreens, TheIntroStepsAfterItsStepTimeHasPassed) {
    struct Case {
        bool example;
        uint32_t elapsed;  // since the step began
        int16_t countdownAfter;
    };
    const Case cases[] = {
        {false, 399, 3}, {false, 400, 3}, {false, 401, 2}, {true, 400, 3}, {true, 800, 3}, {true, 801, 2},
    };
    startHumanGame();
    std::vector<std::string> failures;
    // A hundred frames of 31 ms after an intro of at least 1600 ms, the clock is well past the
    // largest elapsed time, so the subtraction below does not pass zero.
    flow.after[100] = [&] {
        const uint32_t now = millisecondsSinceStart();
        for (const Case& c : cases) {
            game.humanPlaying = c.example ? 0 : 1;
            game.introCountdown = 3;
            game.stepTime = now - c.elapsed;
            // Calls the intro's frame by hand while the game is up. The step has to have lasted
            // longer than its time: at exactly 400 ms, or 800 in an example, the countdown stays
            // at 3.
            gameIntroFrame();
            if (game.introCountdown != c.countdownAfter)
                failures.push_back((c.example ? "example after " : "game after ") + std::to_string(c.elapsed));
        }
        game.humanPlaying = 1;
        game.introCountdown = 0;
    };
    ASSERT_EQ(runFor(6000), 0);
    ASSERT_GT(flow.gameFrames, 100);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(PlayingScreens, TheEndMessageStaysItsTwoSecondsAndTwoHundredMilliseconds) {
    struct Case {
        bool example;
        uint32_t elapsed;  // since the game ended
        int next;          // the screen that follows; -1: the message stays
    };
    const Case cases[] = {
        {false, 2199, -1}, {false, 2200, -1}, {false, 2201, SCREEN_GAME_OVER},
        {true, 2199, -1},  {true, 2200, -1},  {true, 2201, SCREEN_TITLE},
    };
    startHumanGame();
    std::vector<std::string> failures;
    // Late enough that the clock has passed 2201 ms and endTime does not come out below zero.
    flow.after[100] = [&] {
        const uint32_t now = millisecondsSinceStart();
        for (const Case& c : cases) {
            game.humanPlaying = c.example ? 0 : 1;
            game.gameEnded = true;
            game.endTime = now - c.elapsed;
            const size_t screensBefore = flow.entered.size();
            // The real frame and not the watched one, so gameFrames does not grow and this step is
            // not called again from within itself.
            gameFrame();
            const int next = flow.entered.size() > screensBefore ? flow.entered.back() : -1;
            if (next != c.next)
                failures.push_back((c.example ? "example after " : "game after ") + std::to_string(c.elapsed));
            // Back to the game, as the next case has to start from there whether or not this one
            // switched.
            screenManager.currentScreen = SCREEN_IN_GAME;
        }
        game.humanPlaying = 1;
        game.gameEnded = false;
    };
    ASSERT_EQ(runFor(6000), 0);
    ASSERT_GT(flow.gameFrames, 100);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(PlayingScreens, ClosingOverTheEndMessageEntersOnlyAScoreAboveTheFifteenth) {
    startHumanGame();
    std::vector<std::string> failures;
    flow.after[0] = [&] {
        game.gameEnded = true;
        game.endKind = 0;
        // The score that is entered comes last, because it changes the table the other two are
        // measured against.
        for (const int32_t above : {-1, 0, 1}) {
            // Ranks count from 0, so this is the table's last place. It is read again for each
            // case.
            const int32_t fifteenth = entryValue(HIGH_SCORE_CAPACITY - 1, 0);
            game.score = fifteenth + above;
            if (recordResultOnClose() != (above == 1)) failures.push_back(std::to_string(above));
            // An entered score pushes the old fifteenth out, which shows as a new value in the
            // last place.
            const bool entered = entryValue(HIGH_SCORE_CAPACITY - 1, 0) != fifteenth;
            if (entered != (above == 1)) failures.push_back(std::to_string(above) + ": the table");
        }
        game.gameEnded = false;
    };
    ASSERT_EQ(runFor(2200), 0);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

struct Box {
    // Starts inside out, so the first drawn pixel sets all four sides. If nothing is drawn, right
    // stays left of left, which the test below uses to notice an empty picture.
    int left = 1000, top = 1000, right = -1, bottom = -1;  // right and bottom inclusive
    bool operator==(const Box&) const = default;
};

// Where the back buffer is no longer white.
Box drawnBox() {
    const uint16_t* pixels = reinterpret_cast<const uint16_t*>(spritePixels(SPRITE_BACK_BUFFER));
    Box box;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            // Drawing is recognised by colour alone, so the buffer has to be filled with white
            // beforehand.
            if (pixels[y * SCREEN_WIDTH + x] == colourWhite()) continue;
            box = Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;
}

TEST_F(PlayingScreens, TheHandHoversWithItsShadowAndRestsOnTheBoardWhileABallIsPicked) {
    // The stylus is placed before the example starts, since the hand takes its first position from
    // it.
    flow.start = [] {
        updateStylus(200, 300);
        startExampleGame(EXAMPLE_RETURN_TITLE);
    };
    int16_t startX = 0, startY = 0;
    Box resting, hovering;
    uint16_t shadowPixel = 0;
    flow.before[0] = [&] {
        startX = game.cursorX;
        startY = game.cursorY;
    };
    flow.after[0] = [&] {
        // A fixed place well inside the screen, so that neither the raised hand nor its shadow is
        // cut off at an edge.
        game.cursorX = 100;
        game.cursorY = 150;
        fillSprite(SPRITE_BACK_BUFFER, colourWhite(), 0);
        // A selected cell stands for a picked ball, and the hand then lies on the board without a
        // shadow.
        game.selectedCol = game.selectedRow = 4;
        drawExampleHand();
        resting = drawnBox();
        // Wipes the first picture, or the second box would contain both.
        fillSprite(SPRITE_BACK_BUFFER, colourWhite(), 0);
        game.selectedCol = game.selectedRow = -1;
        drawExampleHand();
        hovering = drawnBox();
        const uint16_t* pixels = reinterpret_cast<const uint16_t*>(spritePixels(SPRITE_BACK_BUFFER));
        // Only the shadow reaches the box's last row.
        for (int x = hovering.left; x <= hovering.right && shadowPixel == 0; ++x)
            if (pixels[hovering.bottom * SCREEN_WIDTH + x] != colourWhite())
                shadowPixel = pixels[hovering.bottom * SCREEN_WIDTH + x];
    };
    ASSERT_EQ(runFor(4000), 0);
    EXPECT_EQ(startX, 200) << "the hand starts where the stylus is";
    EXPECT_EQ(startY, 300);
    // If nothing had been drawn, the comparison below would be made with the values of an empty
    // box.
    ASSERT_GE(resting.right, resting.left) << "the hand was drawn";
    // Hovering: the hand 5 left and 8 up, its shadow as far right and down.
    EXPECT_EQ(hovering, (Box{resting.left - 5, resting.top - 8, resting.right + 5, resting.bottom + 8}));
    // Tinted toward black: darker than the white it lies on, yet not black.
    EXPECT_LT(shadowPixel >> 11, 31);
    EXPECT_GT(shadowPixel >> 11, 0);
}

}  // namespace
}  // namespace br
