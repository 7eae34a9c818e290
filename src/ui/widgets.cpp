// The widget table: see widgets.h.
#include "ui/widgets.h"

#include "base/run_reset.h"
#include "base/strings.h"
#include "frame/screen_manager.h"
#include "gfx/draw_flags.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"

namespace br {

uint8_t uiFlags = 0;

namespace {

UiWidget widgets[WIDGET_COUNT];
uint8_t focus = NO_FOCUS;

bool inTable(int slot) { return slot >= 0 && slot < WIDGET_COUNT; }

bool selectable(const UiWidget& w) { return w.active && !(w.state & (WIDGET_DISABLED | WIDGET_HIDDEN)); }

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

// The enabled look: a black shadow shadowFar scaled pixels away (one less when
// lit), the face pushed in by one scaled pixel when lit.
void drawRaisedPieces(const UiWidget& w, const PieceRow& row, int32_t o, int32_t shadowFar, bool highlight) {
    const int32_t s = appContext.layoutScale;
    for (int j = 0; j < w.pieces; ++j) {
        const SpriteId piece = pieceSprite(row, j, w.pieces);
        const int32_t px = row.left + j * row.pieceWidth;
        drawSprite(piece, px + s * (shadowFar - o), w.y + s * (shadowFar - o), DRAW_MASK | DRAW_SOLID, colourBlack(),
                   50);
        drawSprite(piece, px + s * o, w.y + s * o, DRAW_MASK, colourWhite(), -1);
        if (highlight) drawSprite(piece, px + s * o, w.y + s * o, DRAW_MASK | DRAW_SOLID, colourWhite(), 30);
    }
}

int32_t labelY(const UiWidget& w, const PieceRow& row, int32_t o) {
    return w.y + (row.pieceHeight - lineHeight()) / 2 + appContext.layoutScale * o;
}

bool drawButton(int slot) {
    const UiWidget& w = widgets[slot];
    PieceRow row;
    if ((w.state & WIDGET_HIDDEN) || !pieceRowOf(w, appContext.uiSprites[UI_SPRITE_BUTTON], row)) return false;
    const bool disabled = w.state & WIDGET_DISABLED;
    const bool focused = focus == slot;
    const bool lit = disabled || focused || stylusInside(w, row);
    const int32_t s = appContext.layoutScale;
    const int32_t o = lit || disabled ? 1 : 0;
    if (disabled) {
        for (int j = 0; j < w.pieces; ++j)
            drawSprite(pieceSprite(row, j, w.pieces), row.left + j * row.pieceWidth + s, w.y + s, DRAW_BLEND, 0, 75);
    } else {
        drawRaisedPieces(w, row, o, 3, focused && (uiFlags & UI_KEY_NAVIGATION));
    }
    drawText(w.x + s * o, labelY(w, row, o), w.text, disabled ? TEXT_CENTRE | TEXT_BLEND : TEXT_CENTRE | TEXT_SHADOW,
             colourWhite(), -1);
    return lit;
}

// A text field ignores its state while drawing and is lit only under the stylus.
bool drawTextField(int slot) {
    const UiWidget& w = widgets[slot];
    PieceRow row;
    if (!pieceRowOf(w, appContext.uiSprites[UI_SPRITE_TEXT_FIELD], row)) return false;
    const bool lit = stylusInside(w, row);
    const int32_t o = lit ? 1 : 0;
    drawRaisedPieces(w, row, o, 5, false);
    const uint32_t previousFont = selectedFont();
    if (w.font != previousFont) selectFont(w.font);
    drawText(w.x + appContext.layoutScale * o, labelY(w, row, o), w.text, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
    if (w.font != previousFont) selectFont(previousFont);
    return lit;
}

// Steps the focus one slot at a time until a selectable slot, the start again,
// or twelve steps.
void stepFocus(bool down) {
    const uint8_t start = focus;
    uint8_t slot = start;
    for (int visited = 0; visited < WIDGET_COUNT; ++visited) {
        if (down)
            slot = slot >= WIDGET_COUNT - 1 ? 0 : uint8_t(slot + 1);
        else
            slot = slot == 0 ? uint8_t(WIDGET_COUNT - 1) : uint8_t(slot - 1);
        if (selectable(widgets[slot]) || slot == start) break;
    }
    focus = slot;
}

void resetWidgets() {
    for (UiWidget& w : widgets) w = UiWidget{};
    focus = NO_FOCUS;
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
}

const UiWidget* widgetAt(int slot) { return inTable(slot) ? &widgets[slot] : nullptr; }
uint8_t focusSlot() { return focus; }

int drawWidgets() {
    navigateWidgets(popKeyEvent());
    int found = -1;
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) {
        const UiWidget& w = widgets[slot];
        if (!w.active) continue;
        bool lit = false;
        if (w.kind == WIDGET_BUTTON)
            lit = drawButton(slot);
        else if (w.kind == WIDGET_TEXT_FIELD)
            lit = drawTextField(slot);
        if (lit && !(w.state & (WIDGET_DISABLED | WIDGET_HIDDEN))) found = slot;
    }
    return found;
}

void navigateWidgets(const InputEvent& event) {
    if (!(uiFlags & UI_KEY_NAVIGATION) || event.type != EVENT_PRESS) return;
    switch (event.code) {
        case KEY_ENTER_FIRST:
        case KEY_ENTER:
            if (focus < NO_FOCUS) injectClick(0, 0, 0);
            break;
        case KEY_UP: stepFocus(false); break;
        case KEY_DOWN: stepFocus(true); break;
        default: break;
    }
}

int takeWidgetSelection() {
    const int lit = drawWidgets();
    const InputEvent event = popStylusEvent();
    return event.type == EVENT_RELEASE && event.code == 0 ? lit : -1;
}

void installWidgetTable() {
    clearWidgets();
    clearWidgetsHook = clearWidgets;
}

}  // namespace br
