// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget table: see widgets.h.
#include "ui/widgets.h"

#include "base/run_reset.h"
#include "base/strings.h"
#include "gfx/draw_flags.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"
#include "stage/screen_manager.h"

namespace br {

uint8_t uiFlags = 0;

namespace {

UiWidget widgets[WIDGET_COUNT];
uint8_t focus = NO_FOCUS;
int backSlot = -1;          // the screen's Back button, which Escape chooses
bool escapeToBack = false;  // Escape was pressed this frame on a screen with one

bool inTable(int slot) { return slot >= 0 && slot < WIDGET_COUNT; }

bool selectable(const UiWidget& w) { return w.active && !(w.state & (WIDGET_DISABLED | WIDGET_HIDDEN)); }

// Buttons take the focus; text fields do not.
bool focusable(const UiWidget& w) { return selectable(w) && w.kind == WIDGET_BUTTON; }

bool navigating() { return uiFlags & UI_KEY_NAVIGATION; }

bool addWidget(int slot, uint8_t kind, int16_t x, int16_t y, int16_t pieces, const char* text, uint8_t state) {
    if (!inTable(slot)) return false;
    UiWidget& w = widgets[slot];
    w.active = 1;
    w.kind = kind;
    w.x = x;
    w.y = y;
    w.pieces = pieces;
    w.state = state;
    strCopy(w.text, sizeof w.text, text ? text : "");
    return true;
}

// Where a widget's pieces go and whether the stylus lies strictly inside them.
struct PieceRow {
    SpriteId base;
    int32_t left, pieceWidth, pieceHeight;
};

bool pieceRowOf(const UiWidget& w, int32_t baseId, PieceRow& row) {
    if (baseId < 0 || !isSpriteValid(SpriteId(baseId))) return false;
    row.base = SpriteId(baseId);
    row.pieceWidth = spriteWidth(row.base);
    row.pieceHeight = spriteHeight(row.base);
    row.left = w.x - (w.pieces * row.pieceWidth) / 2;
    return true;
}

bool stylusInside(const UiWidget& w, const PieceRow& row) {
    const int32_t px = stylusX(), py = stylusY();
    return row.left < px && px < row.left + w.pieces * row.pieceWidth && w.y < py && py < w.y + row.pieceHeight;
}

// The left piece first (also alone), the right piece last, middle pieces between.
SpriteId pieceSprite(const PieceRow& row, int j, int pieces) {
    if (j == 0) return row.base;
    return j == pieces - 1 ? row.base + 2 : row.base + 1;
}

// The keyboard focus: the face's own outline widened into a ring, black next
// to the face and amber outside it, so that it stands out from the light face
// and from the dark backdrop alike (each side at least 3:1).
constexpr int32_t FOCUS_RING_WIDTH = 3;  // scaled pixels beyond the face: one black, two amber
uint16_t focusRingColour() { return makeColour(255, 196, 40); }

// The face's silhouette drawn around it, every offset up to reach pixels away.
void drawOutline(const UiWidget& w, const PieceRow& row, int32_t o, int32_t reach, uint16_t colour) {
    const int32_t s = screenManager.layoutScale;
    for (int32_t dy = -reach; dy <= reach; ++dy)
        for (int32_t dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy > reach * reach + reach) continue;  // a round ring, not a square one
            for (int j = 0; j < w.pieces; ++j)
                drawSprite(pieceSprite(row, j, w.pieces), row.left + j * row.pieceWidth + s * (o + dx),
                           w.y + s * (o + dy), DRAW_MASK | DRAW_SOLID, colour, -1);
        }
}

// The enabled look: a black shadow shadowFar scaled pixels away (one less when
// lit), the face pushed in by one scaled pixel when lit; the focus adds its
// ring between the shadow and the face, and lightens the face.
void drawRaisedPieces(const UiWidget& w, const PieceRow& row, int32_t o, int32_t shadowFar, bool focusLook) {
    const int32_t s = screenManager.layoutScale;
    if (focusLook) {
        for (int j = 0; j < w.pieces; ++j)
            drawSprite(pieceSprite(row, j, w.pieces), row.left + j * row.pieceWidth + s * (shadowFar - o),
                       w.y + s * (shadowFar - o), DRAW_MASK | DRAW_SOLID, colourBlack(), 50);
        drawOutline(w, row, o, FOCUS_RING_WIDTH, focusRingColour());
        drawOutline(w, row, o, 1, colourBlack());
    }
    for (int j = 0; j < w.pieces; ++j) {
        const SpriteId piece = pieceSprite(row, j, w.pieces);
        const int32_t px = row.left + j * row.pieceWidth;
        if (!focusLook)
            drawSprite(piece, px + s * (shadowFar - o), w.y + s * (shadowFar - o), DRAW_MASK | DRAW_SOLID,
                       colourBlack(), 50);
        drawSprite(piece, px + s * o, w.y + s * o, DRAW_MASK, colourWhite(), -1);
        if (focusLook) drawSprite(piece, px + s * o, w.y + s * o, DRAW_MASK | DRAW_SOLID, colourWhite(), 30);
    }
}

int32_t labelY(const UiWidget& w, const PieceRow& row, int32_t o) {
    return w.y + (row.pieceHeight - lineHeight()) / 2 + screenManager.layoutScale * o;
}

// A label belongs on its widget's face, clear of the rounded ends.
constexpr int32_t LABEL_INSET = 3;
void frameLabel(const UiWidget& w, const PieceRow& row, int32_t o) {
    const int32_t shift = screenManager.layoutScale * o;
    setTextFrame(row.left + LABEL_INSET + shift, w.y + shift,
                 row.left + w.pieces * row.pieceWidth - LABEL_INSET + shift, w.y + row.pieceHeight + shift);
}

bool drawButton(int slot) {
    const UiWidget& w = widgets[slot];
    PieceRow row;
    if ((w.state & WIDGET_HIDDEN) || !pieceRowOf(w, screenManager.uiSprites[UI_SPRITE_BUTTON], row)) return false;
    const bool disabled = w.state & WIDGET_DISABLED;
    const bool focused = focus == slot;
    // In keyboard play the focus alone is lit: the resting pointer lights nothing.
    const bool lit = disabled || focused || (!navigating() && stylusInside(w, row));
    const int32_t s = screenManager.layoutScale;
    const int32_t o = lit || disabled ? 1 : 0;
    if (disabled) {
        for (int j = 0; j < w.pieces; ++j)
            drawSprite(pieceSprite(row, j, w.pieces), row.left + j * row.pieceWidth + s, w.y + s, DRAW_BLEND, 0, 75);
    } else {
        drawRaisedPieces(w, row, o, 3, focused && navigating());
    }
    frameLabel(w, row, o);
    drawText(w.x + s * o, labelY(w, row, o), w.text, disabled ? TEXT_CENTRE | TEXT_BLEND : TEXT_CENTRE | TEXT_SHADOW,
             colourWhite(), -1);
    clearTextFrame();
    return lit;
}

// A text field ignores its state while drawing and is lit only under the stylus.
bool drawTextField(int slot) {
    const UiWidget& w = widgets[slot];
    PieceRow row;
    if (!pieceRowOf(w, screenManager.uiSprites[UI_SPRITE_TEXT_FIELD], row)) return false;
    const bool lit = stylusInside(w, row);
    const int32_t o = lit ? 1 : 0;
    drawRaisedPieces(w, row, o, 5, false);
    const uint32_t previousFont = selectedFont();
    if (w.font != previousFont) selectFont(w.font);
    frameLabel(w, row, o);
    drawText(w.x + screenManager.layoutScale * o, labelY(w, row, o), w.text, TEXT_CENTRE | TEXT_SHADOW, colourWhite(),
             -1);
    clearTextFrame();
    if (w.font != previousFont) selectFont(previousFont);
    return lit;
}

int32_t distance(int32_t a, int32_t b) { return a > b ? a - b : b - a; }

// The focus moves to the nearest button in the arrow's direction (dx, dy),
// measured between the buttons' anchors (centre across, top edge): the slot
// numbers do not follow the screens' layout. Down past the lowest button comes
// round to the highest and Up the other way; Left and Right stop at the edge.
// Without a focus, Down and Right start at the highest button, Up and Left at
// the lowest.
void moveFocus(int dx, int dy) {
    const UiWidget* from = focus < NO_FOCUS ? &widgets[focus] : nullptr;
    int best = -1;
    int64_t bestCost = 0, bestOrder = 0;
    for (int pass = 0; pass < 2 && best < 0; ++pass) {
        for (int slot = 0; slot < WIDGET_COUNT; ++slot) {
            const UiWidget& w = widgets[slot];
            if (slot == focus || !focusable(w)) continue;
            const int64_t order = int64_t(w.y) * 4096 + w.x;  // top to bottom, then left to right
            int64_t cost;
            if (!from) {
                cost = dx + dy > 0 ? order : -order;
            } else if (pass == 0) {
                const int32_t along = dy ? (w.y - from->y) * dy : (w.x - from->x) * dx;
                if (along <= 0) continue;
                // Up and Down favour the nearer row, Left and Right the same row.
                cost = dy ? 2 * int64_t(along) + distance(w.x, from->x) : along + 4 * int64_t(distance(w.y, from->y));
            } else {
                if (!dy) break;                // Left and Right do not come round
                if (w.y == from->y) continue;  // nor does a row to itself
                cost = int64_t(w.y) * dy * 4096 + distance(w.x, from->x);
            }
            if (best < 0 || cost < bestCost || (cost == bestCost && order < bestOrder)) {
                best = slot;
                bestCost = cost;
                bestOrder = order;
            }
        }
        if (!from) break;
    }
    if (best >= 0) focus = uint8_t(best);
}

// Keyboard play turns the menus' key navigation on, and a stylus press turns
// it off again. The arrow that starts it moves the focus from none (Down to
// the highest button, Up to the lowest); later, a screen without a focus gives
// it to its highest button, so that Enter always has something to choose.
void followKeyboardPlay() {
    if (keyboardPlay() != navigating()) {
        uiFlags = uint8_t(uiFlags ^ UI_KEY_NAVIGATION);
        focus = NO_FOCUS;
        return;
    }
    if (navigating() && (focus >= NO_FOCUS || !widgets[focus].active)) {
        focus = NO_FOCUS;
        moveFocus(0, 1);
    }
}

void resetWidgets() {
    for (UiWidget& w : widgets) w = UiWidget{};
    focus = NO_FOCUS;
    backSlot = -1;
    escapeToBack = false;
    uiFlags = 0;
}

const ResetHook moduleReset(resetWidgets);

}  // namespace

bool addButton(int slot, int16_t x, int16_t y, int16_t pieces, const char* text, uint8_t state) {
    return addWidget(slot, WIDGET_BUTTON, x, y, pieces, text, state);
}

bool addTextField(int slot, int16_t x, int16_t y, int16_t pieces, const char* text, uint8_t state) {
    return addWidget(slot, WIDGET_TEXT_FIELD, x, y, pieces, text, state);
}

void setWidgetText(int slot, const char* text) {
    if (inTable(slot)) strCopy(widgets[slot].text, sizeof widgets[slot].text, text ? text : "");
}

void setWidgetState(int slot, uint8_t state) {
    if (inTable(slot)) widgets[slot].state = state;
}

void setFocus(int slot) {
    if (!(uiFlags & UI_KEY_NAVIGATION))
        focus = NO_FOCUS;
    else if (inTable(slot))
        focus = uint8_t(slot);
}

void clearWidget(int slot) {
    if (!inTable(slot)) return;
    widgets[slot].active = 0;
    widgets[slot].font = 0;
}

void clearWidgets() {
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) clearWidget(slot);
    focus = NO_FOCUS;
    backSlot = -1;
    escapeToBack = false;
}

void setBackWidget(int slot) { backSlot = inTable(slot) ? slot : -1; }

void setPagingArrows(int previousSlot, int nextSlot, bool atFirst, bool atLast) {
    constexpr uint8_t GREYED = WIDGET_SHOWN | WIDGET_DISABLED, SHOWN = WIDGET_SHOWN;
    setWidgetState(previousSlot, atFirst ? GREYED : SHOWN);
    setWidgetState(nextSlot, atLast ? GREYED : SHOWN);
    if (atFirst && focus == previousSlot) setFocus(nextSlot);
    if (atLast && focus == nextSlot) setFocus(previousSlot);
}

const UiWidget* widgetAt(int slot) { return inTable(slot) ? &widgets[slot] : nullptr; }
uint8_t focusSlot() { return focus; }

int drawWidgets() {
    followKeyboardPlay();
    const InputEvent key = popKeyEvent();
    escapeToBack = key.type == EVENT_PRESS && (key.code == KEY_ESCAPE || key.code == KEY_CANCEL) && backSlot >= 0 &&
                   selectable(widgets[backSlot]);
    navigateWidgets(key);
    int found = -1;
    const auto draw = [&found](int slot) {
        const UiWidget& w = widgets[slot];
        if (!w.active) return;
        bool lit = false;
        if (w.kind == WIDGET_BUTTON)
            lit = drawButton(slot);
        else if (w.kind == WIDGET_TEXT_FIELD)
            lit = drawTextField(slot);
        if (lit && !(w.state & (WIDGET_DISABLED | WIDGET_HIDDEN))) found = slot;
    };
    // The focused button comes last, so that no neighbour covers its ring.
    const int last = navigating() && focus < NO_FOCUS ? focus : -1;
    for (int slot = 0; slot < WIDGET_COUNT; ++slot)
        if (slot != last) draw(slot);
    if (last >= 0) draw(last);
    return found;
}

void navigateWidgets(const InputEvent& event) {
    if (!(uiFlags & UI_KEY_NAVIGATION) || event.type != EVENT_PRESS) return;
    switch (event.code) {
        case KEY_ENTER_FIRST:
        case KEY_ENTER:
        case KEY_SELECT:
            if (focus < NO_FOCUS) injectClick(0, 0, 0);
            break;
        case KEY_UP: moveFocus(0, -1); break;
        case KEY_DOWN: moveFocus(0, 1); break;
        case KEY_LEFT: moveFocus(-1, 0); break;
        case KEY_RIGHT: moveFocus(1, 0); break;
        default: break;
    }
}

int takeWidgetSelection() {
    const int lit = drawWidgets();
    if (escapeToBack) {  // as if the Back button were tapped
        escapeToBack = false;
        return backSlot;
    }
    const InputEvent event = popStylusEvent();
    return event.type == EVENT_RELEASE && event.code == 0 ? lit : -1;
}

void installWidgetTable() {
    clearWidgets();
    clearWidgetsHook = clearWidgets;
}

}  // namespace br
