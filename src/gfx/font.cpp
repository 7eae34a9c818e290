// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bitmap fonts and text: see font.h.
#include "gfx/font.h"

#include "base/run_reset.h"
#include "base/screen_size.h"
#include "base/tracked_memory.h"
#include "gfx/draw_flags.h"
#include "gfx/graphics.h"
#include "gfx/sprite_cuts.h"
#include "gfx/sprite_draw.h"

namespace br {

namespace {

uint32_t configuredCount = DEFAULT_FONT_COUNT;
Font* fonts = nullptr;
uint32_t count = 0;
uint32_t current = 0;

struct Frame {
    int32_t left, top, right, bottom;
};
constexpr Frame WHOLE_SCREEN = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
Frame frame = WHOLE_SCREEN;
void (*textObserver)(const DrawnText&) = nullptr;

Font* currentFont() { return fonts && current < count ? &fonts[current] : nullptr; }

bool inFont(const Font& f, int32_t code) { return code >= f.firstChar && code - f.firstChar < f.glyphCount; }

// A character's advance, or 0 when the font lacks it.
uint16_t advanceOf(const Font& f, int32_t code) { return inFont(f, code) ? f.advance[code - f.firstChar] : 0; }

// Text is Latin-1: the no-break space measures and draws as a space, but
// wrapping does not break a line there.
uint8_t spaced(uint8_t c) { return c == NO_BREAK_SPACE ? uint8_t(' ') : c; }

// Characters the font lacks (the space among them) advance by half an "A";
// those whose cell is empty advance by nothing.
uint16_t stepOf(const Font& f, uint8_t c, uint8_t flags) {
    if (flags & TEXT_FIXED) return f.fixedAdvance;
    return inFont(f, c) ? f.advance[c - f.firstChar] : uint16_t(advanceOf(f, 'A') / 2);
}

// Trimming leaves a cell without content one key pixel.
bool isBlankCut(SpriteId slot) {
    const Sprite* s = validSprite(slot);
    return s && s->width == 1 && s->height == 1 && s->hasKeyPixels;
}

// The last mode flag in this order wins.
uint8_t glyphMode(const Font& f, uint8_t flags) {
    uint8_t mode = f.defaultMode;
    if (flags & TEXT_BLEND) mode = DRAW_BLEND;
    if (flags & TEXT_TINTED) mode = DRAW_TINTED_COPY;
    if (flags & TEXT_SOLID) mode = DRAW_SOLID;
    if (flags & TEXT_TINT) mode = DRAW_TINT;
    return mode;
}

// x positions wrap in 16 bits and are handed on as signed, so a line that
// starts left of the screen is clipped rather than lost.
int32_t signedX(uint16_t x) { return int16_t(x); }

}  // namespace

void setFontCount(uint32_t n) {
    if (!fonts) configuredCount = n;
}

uint32_t fontCount() { return fonts ? count : configuredCount; }

bool makeFontTable() {
    if (fonts) return true;
    const uint32_t slots = spriteCount();
    count = configuredCount < slots / FONT_SLOTS ? configuredCount : slots / FONT_SLOTS;
    current = 0;
    if (count == 0) return true;  // no room for glyphs: text draws nothing
    fonts = static_cast<Font*>(allocMemory(uint32_t(count * sizeof(Font)), MEM_KEEP | MEM_ZERO));
    if (!fonts) {
        count = 0;
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) fonts[i].firstSlot = int32_t(slots - FONT_SLOTS * (i + 1));
    return true;
}

void freeFontTable() {
    freeMemory(fonts);
    fonts = nullptr;
    count = 0;
    current = 0;
}

Font* fontRecord(uint32_t index) { return fonts && index < count ? &fonts[index] : nullptr; }

void defineFont(SpriteId src, uint16_t x0, uint16_t y0, uint16_t cellWidth, uint16_t cellHeight, uint16_t cellsPerRow,
                uint8_t firstChar, uint8_t lastChar, uint8_t cutFlags) {
    Font* f = currentFont();
    if (!f || !isSpriteValid(src)) return;
    f->defined = false;
    f->glyphCount = lastChar >= firstChar ? uint16_t(lastChar - firstChar + 1) : 0;
    f->firstChar = firstChar;
    f->fixedAdvance = uint16_t(cellWidth - 2);
    f->lineHeight = cellHeight;
    f->defaultMode = 0;
    if (f->glyphCount == 0) return;
    const SpriteId remembered = currentTarget();
    selectTarget(src);
    uint16_t col = 0, row = 0;
    for (uint16_t g = 0; g < f->glyphCount; ++g) {
        const SpriteId slot = SpriteId(f->firstSlot) + g;
        defineSprite(slot, src, uint16_t(x0 + col * cellWidth), uint16_t(y0 + row * cellHeight), cellWidth, cellHeight,
                     cutFlags);
        if (isBlankCut(slot)) {
            // An empty cell (a control code) gets no picture and no width.
            freeSprite(slot);
            f->advance[g] = 0;
        } else {
            f->advance[g] = uint16_t(spriteWidth(slot) + 1);
        }
        if (++col == cellsPerRow) col = 0, ++row;
    }
    f->defined = true;
    selectTarget(remembered);
}

void selectFont(uint32_t index) {
    if (index < count) current = index;
}

uint32_t selectedFont() { return current; }

uint16_t textWidth(const char* text, uint8_t flags) {
    const Font* f = currentFont();
    if (!f || !f->defined || !text) return 0;
    uint16_t width = 0;
    for (; *text; ++text) width = uint16_t(width + stepOf(*f, spaced(uint8_t(*text)), flags));
    return width;
}

uint16_t lineHeight() {
    const Font* f = currentFont();
    return f && f->defined ? f->lineHeight : 0;
}

void setTextFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) { frame = {left, top, right, bottom}; }

void clearTextFrame() { frame = WHOLE_SCREEN; }

void setTextObserver(void (*observer)(const DrawnText&)) { textObserver = observer; }

void drawText(int32_t x, int32_t y, const char* text, uint8_t flags, uint16_t colour, int16_t alpha) {
    const Font* f = currentFont();
    if (!f || !text || !*text) return;
    uint16_t at = uint16_t(x);
    if (flags & TEXT_CENTRE) at = uint16_t(at - textWidth(text, flags) / 2);
    if (textObserver) {
        const int32_t left = signedX(at);
        textObserver({text, left, y, left + textWidth(text, flags), y + f->lineHeight, frame.left, frame.top,
                      frame.right, frame.bottom});
    }
    const uint8_t mode = glyphMode(*f, flags);
    for (; *text; ++text) {
        const uint8_t c = spaced(uint8_t(*text));
        if (!inFont(*f, c)) {
            at = uint16_t(at + stepOf(*f, c, flags));
            continue;
        }
        const SpriteId glyph = SpriteId(f->firstSlot) + (c - f->firstChar);
        if (flags & TEXT_SHADOW) {
            // The shadow is deepest next to the glyph: the nearest copy is drawn last.
            const int32_t depth = advanceOf(*f, 'e') / 8 + 1;
            if (mode & DRAW_MASK) {
                const int32_t s = depth > 1 ? depth - 1 : 1;
                drawSprite(glyph, signedX(uint16_t(at + s)), y + s, DRAW_MASK | DRAW_SOLID, colourBlack(), 50);
            } else {
                for (int32_t m = depth; m >= 1; --m)
                    drawSprite(glyph, signedX(uint16_t(at + m)), y + m, DRAW_TINT, colourBlack(), 50);
            }
        }
        drawSprite(glyph, signedX(at), y, mode, colour, alpha);
        at = uint16_t(at + stepOf(*f, c, flags));
    }
}

uint16_t drawWrappedText(int32_t x, int32_t y, uint16_t maxWidth, const char* text, uint8_t flags, uint16_t colour,
                         int16_t alpha) {
    if (!currentFont() || !text) return 0;
    const uint16_t lineX = uint16_t((flags & TEXT_CENTRE) ? x + maxWidth / 2 : x);
    const uint16_t top = uint16_t(y);
    uint16_t lineY = top;
    char line[TEXT_LINE_CAPACITY];
    size_t pos = 0;
    while (text[pos]) {
        size_t length = 0;
        ptrdiff_t fitted = -1;  // the line's length after the last word that fitted
        for (;;) {
            // The next word, with the space that ends it; a line that fills
            // the buffer ends there, even inside a word.
            const size_t wordStart = pos;
            bool spaceEnded = false;
            while (text[pos] && length < TEXT_LINE_CAPACITY - 1) {
                line[length] = text[pos++];
                if (line[length++] == ' ') {
                    spaceEnded = true;
                    break;
                }
            }
            const size_t measured = spaceEnded ? length - 1 : length;
            line[measured] = '\0';
            const bool fits = textWidth(line, flags) <= maxWidth;
            if (!fits && fitted >= 0) {
                line[fitted] = '\0';
                pos = wordStart;
                break;
            }
            if (!fits || !text[pos] || !spaceEnded) break;  // an over-wide word alone, the end, or a full buffer
            line[measured] = ' ';
            fitted = ptrdiff_t(measured);
        }
        if (!(flags & TEXT_MEASURE)) drawText(signedX(lineX), int16_t(lineY), line, flags, colour, alpha);
        lineY = uint16_t(lineY + lineHeight());
    }
    return uint16_t(lineY - top);
}

namespace {
const ResetHook moduleReset([] {
    freeFontTable();
    configuredCount = DEFAULT_FONT_COUNT;
    frame = WHOLE_SCREEN;
});
}  // namespace

}  // namespace br
