// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget table: its slots and their limits, what drawWidgets draws and
// reports, the selection a menu takes from the stylus, and the key navigation.
#include "ui/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "ui/ui_fixture.h"

namespace br {
namespace {

using Widgets = test::UiFixture;

// The left edge of a widget's pieces, as the table centres them.
int leftEdge(int x, int pieces) { return x - pieces * test::PIECE_WIDTH / 2; }

TEST_F(Widgets, TheTableHoldsTwelveSlotsAndIgnoresOthers) {
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) EXPECT_TRUE(addButton(slot, 120, int16_t(20 * slot), 3, "B", 1));
    EXPECT_FALSE(addButton(WIDGET_COUNT, 120, 10, 3, "no", 1));
    EXPECT_FALSE(addTextField(WIDGET_COUNT, 120, 10, 3, "no", 1));
    EXPECT_FALSE(addButton(-1, 120, 10, 3, "no", 1));
    setWidgetText(WIDGET_COUNT, "no");
    setWidgetState(WIDGET_COUNT, WIDGET_HIDDEN);
    clearWidget(WIDGET_COUNT);
    EXPECT_EQ(widgetAt(WIDGET_COUNT), nullptr);
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) {
        const UiWidget* w = widgetAt(slot);
        EXPECT_EQ(w->active, 1);
        EXPECT_EQ(w->y, 20 * slot);
        EXPECT_STREQ(w->text, "B");
        EXPECT_EQ(w->state, 1);
    }

    // A slot taken again becomes what the new call says.
    ASSERT_TRUE(addTextField(5, 30, 40, 4, "Name", WIDGET_SHOWN | WIDGET_DISABLED));
    const UiWidget& field = *widgetAt(5);
    EXPECT_EQ(field.kind, WIDGET_TEXT_FIELD);
    EXPECT_EQ(field.x, 30);
    EXPECT_EQ(field.pieces, 4);
    EXPECT_STREQ(field.text, "Name");
    setWidgetState(5, WIDGET_HIDDEN);
    EXPECT_EQ(field.state, WIDGET_HIDDEN);

    const std::string longText(200, 'x');
    setWidgetText(5, longText.c_str());
    EXPECT_EQ(std::string(field.text), longText.substr(0, 127));
    ASSERT_TRUE(addButton(6, 0, 0, 1, longText.c_str(), 1));
    EXPECT_EQ(std::string(widgetAt(6)->text), longText.substr(0, 127));

    clearWidget(5);
    EXPECT_EQ(field.active, 0);
    EXPECT_EQ(field.font, 0);
    EXPECT_EQ(widgetAt(4)->active, 1);
    clearWidgets();
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) EXPECT_EQ(widgetAt(slot)->active, 0) << slot;
    EXPECT_EQ(focusSlot(), NO_FOCUS);
}

TEST_F(Widgets, TheLastLitSelectableSlotIsReported) {
    addButton(1, 120, 100, 4, "", WIDGET_SHOWN);                   // x 90 ... 150
    addButton(4, 140, 100, 2, "", WIDGET_SHOWN);                   // x 125 ... 155, over slot 1
    addButton(6, 60, 200, 3, "", WIDGET_SHOWN | WIDGET_DISABLED);  // x 38 ... 83
    addButton(7, 180, 200, 3, "", WIDGET_HIDDEN);                  // x 158 ... 203
    addTextField(9, 120, 260, 5, "", WIDGET_SHOWN);                // x 83 ... 158
    addTextField(10, 120, 290, 5, "", WIDGET_HIDDEN);              // drawn, never reported
    struct Case {
        int x, y, slot;
    };
    const Case cases[] = {
        {100, 110, 1},  {130, 110, 4},  // overlapping: the higher slot wins
        {152, 110, 4},  {91, 101, 1},  {124, 123, 1},  {90, 110, -1},  {100, 100, -1},  // the edges are outside
        {100, 124, -1}, {60, 210, -1},                                                  // disabled
        {180, 210, -1},                                                                 // hidden
        {120, 270, 9},  {157, 270, 9}, {158, 270, -1}, {120, 300, -1}, {5, 5, -1},
    };
    for (const Case& c : cases) {
        updateStylus(c.x, c.y);
        EXPECT_EQ(drawWidgets(), c.slot) << "stylus at " << c.x << ", " << c.y;
    }
}

TEST_F(Widgets, PiecesRunLeftMiddleRight) {
    // The face of each piece, sampled mid-piece; the stylus is away, so nothing is lit.
    const std::vector<std::vector<int>> pieceOrders = {{0}, {0, 2}, {0, 1, 2}, {0, 1, 1, 1, 2}};
    updateStylus(0, 0);
    for (const std::vector<int>& order : pieceOrders) {
        const int pieces = int(order.size()), y = 100, left = leftEdge(120, pieces);
        fillSprite(0, background, 0);
        clearWidgets();
        addButton(0, 120, y, int16_t(pieces), "", WIDGET_SHOWN);
        drawWidgets();
        for (int j = 0; j < pieces; ++j)
            EXPECT_EQ(at(left + 15 * j + 7, y + 10), buttonColour(order[size_t(j)]))
                << pieces << " pieces, piece " << j;
        EXPECT_NE(at(left + 15 * pieces + 7, y + 10), buttonColour(2)) << pieces << " pieces: one too many";
    }
}

TEST_F(Widgets, ALitButtonIsPushedInTowardItsShadow) {
    const int y = 100, left = leftEdge(120, 3), right = left + 45;
    addButton(0, 120, int16_t(y), 3, "", WIDGET_SHOWN);
    updateStylus(5, 5);
    ASSERT_EQ(drawWidgets(), -1);
    EXPECT_EQ(at(left, y), buttonColour(0));
    EXPECT_EQ(at(left - 1, y), background);
    // The shadow lies three pixels right of and below the face.
    EXPECT_EQ(at(right + 2, y + 3), colourBlack());
    EXPECT_EQ(at(right + 3, y + 3), background);
    EXPECT_EQ(at(right + 2, y + 2), background);
    EXPECT_EQ(at(left + 3, y + 26), colourBlack());

    fillSprite(0, background, 0);
    updateStylus(120, 110);
    ASSERT_EQ(drawWidgets(), 0);
    EXPECT_EQ(at(left, y), background);
    EXPECT_EQ(at(left + 1, y + 1), buttonColour(0));
    EXPECT_EQ(at(right, y + 1), buttonColour(2));
    EXPECT_EQ(at(right + 1, y + 2), colourBlack());
    EXPECT_EQ(at(right + 2, y + 2), background);
    EXPECT_EQ(at(left + 2, y + 25), colourBlack());
    EXPECT_EQ(at(left + 2, y + 26), background);
}

TEST_F(Widgets, ADisabledButtonIsGreyedWhereALitOneWouldBe) {
    const int y = 100, left = leftEdge(120, 3);
    addButton(0, 120, int16_t(y), 3, "", WIDGET_SHOWN | WIDGET_DISABLED);
    updateStylus(120, 110);
    EXPECT_EQ(drawWidgets(), -1);
    EXPECT_EQ(at(left, y), background);
    const uint16_t greyed = at(left + 1, y + 1);
    EXPECT_NE(greyed, background);
    EXPECT_NE(greyed, buttonColour(0));
    // Mostly the background still: the piece shows through at a quarter.
    EXPECT_GT(test::fields565(greyed).r, 4);
    EXPECT_LT(test::fields565(greyed).r, (4 + 31) / 2);
    EXPECT_EQ(find(colourBlack()).first, -1) << "a disabled button casts no shadow";
}

TEST_F(Widgets, HiddenButtonsAndButtonsWithoutPiecesDrawNothing) {
    updateStylus(120, 110);
    addButton(0, 120, 100, 3, "Gone", WIDGET_HIDDEN);
    EXPECT_EQ(drawWidgets(), -1);
    EXPECT_TRUE(untouched());

    setWidgetState(0, WIDGET_SHOWN);
    for (int32_t missing : {-1, 600}) {  // no piece named; a piece never loaded
        setUiSprite(UI_SPRITE_BUTTON, missing);
        EXPECT_EQ(drawWidgets(), -1) << missing;
        EXPECT_TRUE(untouched()) << missing;
    }
}

TEST_F(Widgets, ATextFieldIsDrawnRaisedWhateverItsStateWithALongerShadow) {
    const int y = 100, left = leftEdge(120, 3), right = left + 45;
    addTextField(0, 120, int16_t(y), 3, "", WIDGET_SHOWN | WIDGET_DISABLED);
    updateStylus(5, 5);
    EXPECT_EQ(drawWidgets(), -1);
    EXPECT_EQ(at(left, y), fieldColour(0));
    EXPECT_EQ(at(right + 4, y + 5), colourBlack());
    EXPECT_EQ(at(right + 5, y + 5), background);

    fillSprite(0, background, 0);
    updateStylus(120, 110);
    EXPECT_EQ(drawWidgets(), -1) << "lit but disabled";
    EXPECT_EQ(at(left + 1, y + 1), fieldColour(0));
    EXPECT_EQ(at(right + 3, y + 4), colourBlack());
    EXPECT_EQ(at(right + 4, y + 4), background);

    setWidgetState(0, WIDGET_SHOWN);
    EXPECT_EQ(drawWidgets(), 0);
}

TEST_F(Widgets, TheLabelSitsMidButtonAndMovesWithTheFace) {
    defineBarFont();
    const int y = 100;
    addButton(0, 120, int16_t(y), 4, "A", WIDGET_SHOWN);
    updateStylus(5, 5);
    drawWidgets();
    // The bar lies 3 rows into its 16-row line, which is centred in the 24-row piece.
    const auto [x0, y0] = find(barColour('A'));
    EXPECT_EQ(y0, y + (24 - 16) / 2 + 3);
    EXPECT_NEAR(x0 + 2, 120, 3) << "the 4-pixel bar is centred on the button";

    fillSprite(0, background, 0);
    updateStylus(120, 110);
    drawWidgets();
    EXPECT_EQ(find(barColour('A')), std::make_pair(x0 + 1, y0 + 1));

    // A disabled label is blended into the face, not drawn in its own colour.
    fillSprite(0, background, 0);
    setWidgetState(0, WIDGET_SHOWN | WIDGET_DISABLED);
    drawWidgets();
    EXPECT_EQ(find(barColour('A')).first, -1);
    // It sits where a lit label does: its last pixel shifted by one changes, its
    // first unshifted one does not.
    const uint16_t withLabelFirst = at(x0, y0), withLabelLast = at(x0 + 4, y0 + 10);
    fillSprite(0, background, 0);
    setWidgetText(0, "");
    drawWidgets();
    EXPECT_EQ(at(x0, y0), withLabelFirst);
    EXPECT_NE(at(x0 + 4, y0 + 10), withLabelLast);
}

TEST_F(Widgets, ATextFieldWritesInItsOwnFontAndLeavesTheCurrentOneSelected) {
    defineBarFont();
    selectFont(1);  // a font never defined: a button's label would vanish
    addTextField(0, 120, 100, 5, "N", WIDGET_SHOWN);
    addButton(1, 120, 200, 5, "B", WIDGET_SHOWN);
    drawWidgets();
    EXPECT_NE(find(barColour('N')).first, -1);
    EXPECT_EQ(find(barColour('B')).first, -1);
    EXPECT_EQ(selectedFont(), 1u);
}

// A menu screen's frame: the widgets, then one stylus event.
class WidgetSelection : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addButton(0, 120, 100, 4, "Play", WIDGET_SHOWN);
        addButton(1, 120, 160, 4, "Later", WIDGET_SHOWN | WIDGET_DISABLED);
        addButton(2, 120, 220, 4, "Secret", WIDGET_HIDDEN);
    }
    // The selections of the frames that take the tap's two events.
    static std::vector<int> twoFrames() { return {takeWidgetSelection(), takeWidgetSelection()}; }
};

TEST_F(WidgetSelection, OnlyTheReleaseOfTheFirstButtonOverASelectableButtonSelects) {
    struct Case {
        int x, y, button, selected;
    };
    const Case cases[] = {
        {120, 110, 0, 0},   // the press does nothing, the release selects
        {120, 110, 1, -1},  // another pointer button
        {120, 170, 0, -1},  // disabled
        {120, 230, 0, -1},  // hidden
        {200, 300, 0, -1},  // outside every button
    };
    for (const Case& c : cases) {
        tap(c.x, c.y, c.button);
        EXPECT_EQ(twoFrames(), (std::vector<int>{-1, c.selected})) << c.x << ", " << c.y << " button " << c.button;
    }
}

TEST_F(WidgetSelection, TheTappedButtonStaysLitUntilThePenTouchesElsewhere) {
    tap(120, 110);
    ASSERT_EQ(twoFrames(), (std::vector<int>{-1, 0}));
    EXPECT_EQ(takeWidgetSelection(), -1) << "no event, no selection";
    EXPECT_EQ(drawWidgets(), 0);
    updateStylus(30, 300);
    onPointerDown(0);
    EXPECT_EQ(drawWidgets(), -1);
}

TEST_F(Widgets, AStylusPlayerSeesNoFocusAndEnterDoesNothing) {
    addButton(0, 120, 100, 4, "", WIDGET_SHOWN);
    addButton(1, 120, 160, 4, "", WIDGET_SHOWN);
    setFocus(0);
    EXPECT_EQ(focusSlot(), NO_FOCUS);
    onKeyDown(platform::KEYCODE_ENTER);
    onKeyDown(platform::KEYCODE_ESCAPE);  // and no Back button: Escape neither
    EXPECT_EQ(takeWidgetSelection(), -1);
    EXPECT_EQ(takeWidgetSelection(), -1);
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);
    EXPECT_EQ(focusSlot(), NO_FOCUS);
    EXPECT_FALSE(uiFlags & UI_KEY_NAVIGATION);
}

// One frame after a key went down and up; the focus it leaves.
int afterKey(int32_t code) {
    onKeyDown(code);
    onKeyUp(code);
    drawWidgets();
    drawWidgets();  // the release, the next frame, moves nothing
    return focusSlot();
}

TEST_F(Widgets, AnArrowStartsKeyboardPlayAndTheNextStylusPressEndsIt) {
    addButton(4, 120, 100, 4, "", WIDGET_SHOWN);
    addButton(7, 120, 160, 4, "", WIDGET_SHOWN);
    updateStylus(120, 170);  // resting on slot 7
    EXPECT_EQ(drawWidgets(), 7);

    // Down from no focus lands on the highest button; the resting pointer lights nothing now.
    EXPECT_EQ(afterKey(platform::KEYCODE_DOWN), 4);
    EXPECT_TRUE(uiFlags & UI_KEY_NAVIGATION);
    EXPECT_EQ(drawWidgets(), 4);

    // A press ends it (wherever it lands): no focus, and the stylus lights again.
    tap(5, 5);
    EXPECT_EQ(takeWidgetSelection(), -1);
    EXPECT_FALSE(uiFlags & UI_KEY_NAVIGATION);
    EXPECT_EQ(focusSlot(), NO_FOCUS);
    updateStylus(120, 170);
    EXPECT_EQ(drawWidgets(), 7);

    // Up from no focus lands on the lowest button.
    EXPECT_EQ(afterKey(platform::KEYCODE_UP), 7);

    // A screen entered in keyboard play gives the focus to its highest button.
    clearWidgets();
    addButton(2, 120, 200, 4, "", WIDGET_SHOWN);
    addButton(9, 60, 120, 4, "", WIDGET_SHOWN);
    drawWidgets();
    EXPECT_EQ(focusSlot(), 9);
}

class KeyNavigation : public test::UiFixture {
protected:
    // Slots out of their order on the screen, as the menus have them:
    //         0 (120, 30)
    //   9 (60, 90)      6 (180, 90)
    //         2 (120, 130) disabled,  3 (120, 160) hidden,  11 a text field (120, 190)
    //         5 (120, 240)
    void SetUp() override {
        UiFixture::SetUp();
        addButton(0, 120, 30, 2, "", WIDGET_SHOWN);
        addButton(9, 60, 90, 2, "", WIDGET_SHOWN);
        addButton(6, 180, 90, 2, "", WIDGET_SHOWN);
        addButton(2, 120, 130, 2, "", WIDGET_SHOWN | WIDGET_DISABLED);
        addButton(3, 120, 160, 2, "", WIDGET_HIDDEN);
        addTextField(11, 120, 190, 2, "", WIDGET_SHOWN);
        addButton(5, 120, 240, 2, "", WIDGET_SHOWN);
        updateStylus(5, 315);
        EXPECT_EQ(afterKey(platform::KEYCODE_DOWN), 0);  // keyboard play, on the highest button
    }
};

TEST_F(KeyNavigation, TheArrowsGoToTheNearestButtonTheirWay) {
    using namespace platform;
    const std::vector<std::pair<int32_t, int>> steps = {
        {KEYCODE_DOWN, 9},                       // both below; the left one first (slot order)
        {KEYCODE_RIGHT, 6}, {KEYCODE_RIGHT, 6},  // Left and Right stop at the edge
        {KEYCODE_DOWN, 5},                       // past the disabled, hidden and the text field
        {KEYCODE_DOWN, 0},                       // round to the top
        {KEYCODE_UP, 5},                         // and back round
        {KEYCODE_UP, 9},    {KEYCODE_LEFT, 9},  {KEYCODE_UP, 0}, {KEYCODE_A, 0},  // not a navigation key
    };
    for (const auto& [code, focus] : steps) {
        const int from = focusSlot();
        EXPECT_EQ(afterKey(code), focus) << "key " << code << " from " << from;
    }
}

TEST_F(KeyNavigation, EachArrowMovesFromEachButtonItsOwnWay) {
    using namespace platform;
    struct Case {
        int from;  // NO_FOCUS: the arrow that starts keyboard play
        int32_t code;
        int to;
    };
    const Case cases[] = {
        {0, KEYCODE_UP, 5},          {0, KEYCODE_DOWN, 9},         {0, KEYCODE_LEFT, 9},
        {0, KEYCODE_RIGHT, 6},       {9, KEYCODE_UP, 0},           {9, KEYCODE_DOWN, 5},
        {9, KEYCODE_LEFT, 9},        {9, KEYCODE_RIGHT, 6},        {6, KEYCODE_UP, 0},
        {6, KEYCODE_DOWN, 5},        {6, KEYCODE_LEFT, 9},         {6, KEYCODE_RIGHT, 6},
        {5, KEYCODE_UP, 9},          {5, KEYCODE_DOWN, 0},         {5, KEYCODE_LEFT, 9},
        {5, KEYCODE_RIGHT, 6},       {NO_FOCUS, KEYCODE_UP, 5},    {NO_FOCUS, KEYCODE_DOWN, 0},
        {NO_FOCUS, KEYCODE_LEFT, 5}, {NO_FOCUS, KEYCODE_RIGHT, 0},
    };
    for (const Case& c : cases) {
        if (c.from == NO_FOCUS) {
            tap(5, 315);  // ends keyboard play
            drawWidgets();
            clearStylusQueue();
            ASSERT_EQ(focusSlot(), NO_FOCUS);
        } else {
            afterKey(KEYCODE_DOWN);  // in keyboard play again
            setFocus(c.from);
        }
        EXPECT_EQ(afterKey(c.code), c.to) << "key " << c.code << " from " << c.from;
    }
}

TEST_F(KeyNavigation, OneKeyIsTakenPerFrame) {
    onKeyDown(platform::KEYCODE_DOWN);
    onKeyDown(platform::KEYCODE_RIGHT);
    drawWidgets();
    EXPECT_EQ(focusSlot(), 9);
    drawWidgets();
    EXPECT_EQ(focusSlot(), 6);
}

TEST_F(KeyNavigation, ASingleButtonKeepsTheFocus) {
    clearWidgets();
    addButton(6, 120, 30, 4, "", WIDGET_SHOWN);
    addButton(7, 120, 60, 4, "", WIDGET_SHOWN | WIDGET_DISABLED);
    setFocus(6);
    for (const int32_t code : {platform::KEYCODE_DOWN, platform::KEYCODE_UP, platform::KEYCODE_LEFT})
        EXPECT_EQ(afterKey(code), 6) << code;
}

TEST_F(KeyNavigation, SetFocusTakesEverySlotOfTheTableAndNothingPastItsEnds) {
    setFocus(4);
    EXPECT_EQ(focusSlot(), 4);
    setFocus(WIDGET_COUNT - 1);
    EXPECT_EQ(focusSlot(), WIDGET_COUNT - 1);
    setFocus(0);
    EXPECT_EQ(focusSlot(), 0);
    for (int outside : {-1, int(WIDGET_COUNT), 255, 256}) {
        setFocus(outside);
        EXPECT_EQ(focusSlot(), 0) << outside;
    }
    tap(5, 5);  // a press ends key navigation: the focus stays at none
    takeWidgetSelection();
    ASSERT_FALSE(uiFlags & UI_KEY_NAVIGATION);
    setFocus(4);
    EXPECT_EQ(focusSlot(), NO_FOCUS);
}

TEST_F(KeyNavigation, EnterOrTheSpaceBarSelectsTheFocusedButtonWhereverTheStylusIs) {
    for (int enterIndex : {int(KEY_ENTER), int(KEY_ENTER_FIRST), int(KEY_SELECT)}) {
        setFocus(5);
        navigateWidgets(InputEvent{enterIndex, 0, EVENT_PRESS, 0, 0, 0});
        EXPECT_EQ(takeWidgetSelection(), -1) << "the press";
        EXPECT_EQ(takeWidgetSelection(), 5) << "the release";
        EXPECT_EQ(stylusY(), 315) << "the stylus stays where it was";
    }
    // Through the key queue: the frame that takes the key takes the press.
    onKeyDown(platform::KEYCODE_ENTER);
    EXPECT_EQ(takeWidgetSelection(), -1);
    EXPECT_EQ(takeWidgetSelection(), 5);
    EXPECT_TRUE(keyboardPlay()) << "the injected tap is not a stylus press";

    clearWidgets();  // no focus: Enter does nothing
    addButton(5, 120, 120, 4, "", WIDGET_SHOWN);
    navigateWidgets(InputEvent{KEY_ENTER, 0, EVENT_PRESS, 0, 0, 0});
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);
}

TEST_F(Widgets, EscapeChoosesTheBackButtonWhileItCanBeChosen) {
    for (const bool keyboard : {false, true}) {
        clearWidgets();
        addButton(0, 120, 100, 4, "Back", WIDGET_SHOWN);
        addButton(1, 120, 160, 4, "Other", WIDGET_SHOWN);
        setBackWidget(0);
        if (keyboard) afterKey(platform::KEYCODE_DOWN);
        onKeyDown(platform::KEYCODE_ESCAPE);
        EXPECT_EQ(takeWidgetSelection(), 0) << keyboard;
        EXPECT_EQ(takeWidgetSelection(), -1) << "once";
        setWidgetState(0, WIDGET_SHOWN | WIDGET_DISABLED);
        onKeyDown(platform::KEYCODE_ESCAPE);
        EXPECT_EQ(takeWidgetSelection(), -1) << "a greyed Back is not chosen";
        setWidgetState(0, WIDGET_SHOWN);
        clearWidgets();  // a switch forgets the Back button
        addButton(0, 120, 100, 4, "Back", WIDGET_SHOWN);
        onKeyDown(platform::KEYCODE_ESCAPE);
        EXPECT_EQ(takeWidgetSelection(), -1);
        resetInput();
    }
}

TEST_F(KeyNavigation, TheFocusedButtonIsLitAndHighlighted) {
    const int left = leftEdge(120, 2);
    setFocus(5);
    updateStylus(121, 35);  // over slot 0: lights nothing in keyboard play
    fillSprite(0, background, 0);
    EXPECT_EQ(drawWidgets(), 5);
    // Pushed in, washed with white and ringed (black next to the face, then
    // two pixels of another colour); the unfocused button keeps its face.
    EXPECT_NE(at(left + 1, 241), buttonColour(0));
    EXPECT_EQ(at(left + 1, 241), colourWhite());
    EXPECT_EQ(at(left, 241), colourBlack());
    for (int x : {left - 1, left - 2}) {
        EXPECT_NE(at(x, 241), background) << x;
        EXPECT_NE(at(x, 241), colourBlack()) << x;
    }
    EXPECT_EQ(at(left - 3, 241), background);
    EXPECT_EQ(at(left, 30), buttonColour(0));
}

}  // namespace
}  // namespace br
