// Glyph sheet of the bitmap font and the code that lays it out as the font
// page or as labels on other pictures.
#include "pixel_font.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

// Bands of glyphs: a line naming the characters, then their twelve rows side
// by side, separated by spaces.
const char GLYPH_SHEET[] = R"SHEET(
! "   #     $     %     &     ' (   )   *     +     ,
# #.# ..... ..#.. ##..# .##.. # ..# #.. ..... ..... ..
# #.# .#.#. .#### ##..# #..#. # .#. .#. ..#.. ..... ..
# ... .#.#. #.#.. ...#. #..#. . .#. .#. #.#.# ..... ..
# ... ##### #.#.. ...#. .##.. . #.. ..# .###. ..#.. ..
# ... .#.#. .###. ..#.. .#... . #.. ..# #.#.# ..#.. ..
# ... ##### ..#.# .#... #.#.# . #.. ..# ..#.. ##### ..
# ... .#.#. ..#.# .#... #..#. . #.. ..# ..... ..#.. ..
. ... .#.#. ####. #..## #..#. . #.. ..# ..... ..#.. .#
# ... ..... ..#.. #..## .##.# . .#. .#. ..... ..... .#
. ... ..... ..... ..... ..... . .#. .#. ..... ..... #.
. ... ..... ..... ..... ..... . ..# #.. ..... ..... ..
. ... ..... ..... ..... ..... . ... ... ..... ..... ..

-    . /     0     1     2     3     4     5     6     7     8
.... . ....# .###. ..#.. .###. .###. ...#. ##### .###. ##### .###.
.... . ....# #...# .##.. #...# #...# ..##. #.... #.... ....# #...#
.... . ...#. #..## #.#.. ....# ....# .#.#. #.... #.... ....# #...#
.... . ...#. #.#.# ..#.. ....# ....# #..#. ####. ####. ...#. #...#
.... . ..#.. #.#.# ..#.. ...#. ..##. #..#. ....# #...# ...#. .###.
#### . .#... #.#.# ..#.. ..#.. ....# ##### ....# #...# ..#.. #...#
.... . .#... ##..# ..#.. .#... ....# ...#. ....# #...# ..#.. #...#
.... . #.... #...# ..#.. #.... #...# ...#. #...# #...# ..#.. #...#
.... # #.... .###. ##### ##### .###. ...#. .###. .###. ..#.. .###.
.... . ..... ..... ..... ..... ..... ..... ..... ..... ..... .....
.... . ..... ..... ..... ..... ..... ..... ..... ..... ..... .....
.... . ..... ..... ..... ..... ..... ..... ..... ..... ..... .....

9     : ;  <    =    >    ?     @       A     B     C     D
.###. . .. .... .... .... .###. ....... .###. ####. .###. ###..
#...# . .. .... .... .... #...# ..###.. #...# #...# #...# #..#.
#...# . .. ...# .... #... ....# .#...#. #...# #...# #.... #...#
#...# . .. ..#. .... .#.. ...#. #..##.# #...# #...# #.... #...#
.#### # .# .#.. #### ..#. ..#.. #.#.#.# ##### ####. #.... #...#
....# . .. #... .... ...# ..#.. #.#.#.# #...# #...# #.... #...#
....# . .. .#.. #### ..#. ..#.. #..###. #...# #...# #.... #...#
....# . .# ..#. .... .#.. ..... .#..... #...# #...# #...# #..#.
.###. # .# ...# .... #... ..#.. ..###.. #...# ####. .###. ###..
..... . #. .... .... .... ..... ....... ..... ..... ..... .....
..... . .. .... .... .... ..... ....... ..... ..... ..... .....
..... . .. .... .... .... ..... ....... ..... ..... ..... .....

E    F    G     H     I   J    K     L    M       N     O     P
#### #### .###. #...# ### ...# #...# #... #.....# #...# .###. ####.
#... #... #...# #...# .#. ...# #...# #... ##...## ##..# #...# #...#
#... #... #.... #...# .#. ...# #..#. #... #.#.#.# ##..# #...# #...#
#... #... #.... #...# .#. ...# #.#.. #... #..#..# #.#.# #...# #...#
###. ###. #.### ##### .#. ...# ##... #... #.....# #.#.# #...# ####.
#... #... #...# #...# .#. ...# #.#.. #... #.....# #..## #...# #....
#... #... #...# #...# .#. #..# #..#. #... #.....# #..## #...# #....
#... #... #...# #...# .#. #..# #...# #... #.....# #...# #...# #....
#### #... .###. #...# ### .##. #...# #### #.....# #...# .###. #....
.... .... ..... ..... ... .... ..... .... ....... ..... ..... .....
.... .... ..... ..... ... .... ..... .... ....... ..... ..... .....
.... .... ..... ..... ... .... ..... .... ....... ..... ..... .....

Q     R     S     T     U     V     W       X     Y     Z     [   \
.###. ####. .###. ##### #...# #...# #.....# #...# #...# ##### ### #....
#...# #...# #...# ..#.. #...# #...# #.....# #...# #...# ....# #.. #....
#...# #...# #.... ..#.. #...# #...# #.....# .#.#. .#.#. ...#. #.. .#...
#...# #...# #.... ..#.. #...# #...# #.....# .#.#. .#.#. ...#. #.. .#...
#...# ####. .###. ..#.. #...# #...# #..#..# ..#.. ..#.. ..#.. #.. ..#..
#...# #.#.. ....# ..#.. #...# .#.#. #..#..# .#.#. ..#.. .#... #.. ...#.
#.#.# #..#. ....# ..#.. #...# .#.#. #.#.#.# .#.#. ..#.. .#... #.. ...#.
#..#. #...# #...# ..#.. #...# .#.#. ##...## #...# ..#.. #.... #.. ....#
.##.# #...# .###. ..#.. .###. ..#.. #.....# #...# ..#.. ##### #.. ....#
..... ..... ..... ..... ..... ..... ....... ..... ..... ..... #.. .....
..... ..... ..... ..... ..... ..... ....... ..... ..... ..... ### .....
..... ..... ..... ..... ..... ..... ....... ..... ..... ..... ... .....

]   ^     _     `  a    b    c    d    e    f   g    h
### ..#.. ..... #. .... #... .... ...# .... .## .... #...
..# .#.#. ..... .# .... #... .... ...# .... #.. .... #...
..# #...# ..... .. .... #... .... ...# .... #.. .... #...
..# ..... ..... .. .##. ###. .### .### .##. ### .### ###.
..# ..... ..... .. ...# #..# #... #..# #..# #.. #..# #..#
..# ..... ..... .. .### #..# #... #..# #### #.. #..# #..#
..# ..... ..... .. #..# #..# #... #..# #... #.. #..# #..#
..# ..... ..... .. #..# #..# #... #..# #... #.. #..# #..#
..# ..... ..... .. .### ###. .### .### .### #.. .### #..#
..# ..... ..... .. .... .... .... .... .... ... ...# ....
### ..... ##### .. .... .... .... .... .... ... #..# ....
... ..... ..... .. .... .... .... .... .... ... .##. ....

i j  k    l m     n    o    p    q    r    s    t
. .. #... # ..... .... .... .... .... .... .... ...
# .# #... # ..... .... .... .... .... .... .... #..
. .. #... # ..... .... .... .... .... .... .... #..
# .# #..# # ####. ###. .##. ###. .### #.## .### ###
# .# #.#. # #.#.# #..# #..# #..# #..# ##.. #... #..
# .# ##.. # #.#.# #..# #..# #..# #..# #... .##. #..
# .# ##.. # #.#.# #..# #..# #..# #..# #... ...# #..
# .# #.#. # #.#.# #..# #..# #..# #..# #... ...# #..
# .# #..# # #.#.# #..# .##. ###. .### #... ###. .##
. .# .... . ..... .... .... #... ...# .... .... ...
. .# .... . ..... .... .... #... ...# .... .... ...
. #. .... . ..... .... .... #... ...# .... .... ...

u    v     w     x     y    z    {    | }    ~
.... ..... ..... ..... .... .... ..## # ##.. ......
.... ..... ..... ..... .... .... .#.. # ..#. ......
.... ..... ..... ..... .... .... .#.. # ..#. ......
#..# #...# #...# #...# #..# #### .#.. # ..#. ......
#..# #...# #...# .#.#. #..# ...# .#.. # ..#. .##..#
#..# #...# #.#.# ..#.. #..# ..#. #... # ...# #..##.
#..# .#.#. #.#.# ..#.. #..# .#.. .#.. # ..#. ......
#..# .#.#. #.#.# .#.#. #..# #... .#.. # ..#. ......
.### ..#.. .#.#. #...# .### #### .#.. # ..#. ......
.... ..... ..... ..... ...# .... .#.. # ..#. ......
.... ..... ..... ..... #..# .... ..## # ##.. ......
.... ..... ..... ..... .##. .... .... . .... ......
)SHEET";

// Indexed by character code; a width of 0 marks a character without a glyph. The glyphs hold bare
// pointers into rowText, so a copy of the table would still point into the original. Moving it is
// fine, because a moved vector keeps its elements where they are.
struct GlyphTable {
    std::array<Glyph, 256> glyphs{};
    std::vector<std::string> rowText;  // owns the row strings the glyphs point at
};

// Reads the sheet band by band: the names first, then the rows, cut at the spaces and gathered by
// column. Names and rows are told apart by position alone, since '#' and '.' are names as well as
// pixels. The space character cannot be named here and so has no glyph.
GlyphTable buildGlyphs() {
    GlyphTable table;
    std::istringstream in(GLYPH_SHEET);
    std::string line;
    std::vector<std::vector<std::string>> bands;
    // Must cover every row string, 94 glyphs from '!' to '~' times the rows of each. If the vector
    // grew on the way, its strings would move and the pointers already taken from short ones would
    // dangle. Raise the 94 when adding glyphs.
    table.rowText.reserve(94 * GLYPH_ROWS);
    while (std::getline(in, line)) {
        // Skips the line break that opens the sheet and the gaps between bands. Inside a band the
        // rows are read below without this test, so a blank line there would count as a row.
        if (line.empty()) continue;
        std::vector<std::string> names;
        std::istringstream words(line);
        for (std::string w; words >> w;) names.push_back(w);
        // Turned round from the sheet: the first index is the glyph within the band, the second
        // its row.
        std::vector<std::vector<std::string>> rows(names.size());
        for (int r = 0; r < GLYPH_ROWS; ++r) {
            std::getline(in, line);
            std::istringstream cells(line);
            for (size_t i = 0; i < names.size(); ++i) {
                std::string cell;
                // When a row has too few cells this stays empty, and the width check below then
                // stops the tool.
                cells >> cell;
                rows[i].push_back(cell);
            }
        }
        for (size_t i = 0; i < names.size(); ++i) {
            // char may be signed, so the code is made unsigned before it serves as an index.
            unsigned char c = static_cast<unsigned char>(names[i][0]);
            Glyph& g = table.glyphs[c];
            // The first row sets the width, 1 for '!' and 7 for 'M', and the others must match it.
            g.width = int(rows[i][0].size());
            for (int r = 0; r < GLYPH_ROWS; ++r) {
                // ink() reads every row up to the glyph's width, so a shorter row would be read
                // past its end. A slip in the sheet ends the build here instead.
                if (int(rows[i][size_t(r)].size()) != g.width) {
                    std::fprintf(stderr, "assetgen: glyph '%c' row %d has the wrong width\n", char(c), r);
                    std::abort();
                }
                table.rowText.push_back(rows[i][size_t(r)]);
                // The pointer has to come from the string stored in the table; the one in rows is
                // gone when the band is done.
                g.rows[r] = table.rowText.back().c_str();
            }
        }
    }
    return table;
}

// Built on the first call and kept until the program ends, so pointers to glyphs stay good that
// long.
const GlyphTable& glyphTable() {
    static const GlyphTable table = buildGlyphs();
    return table;
}

// Anything outside the glyph is no ink. drawGlyph counts on this, as it asks for column -1, row -1
// and one column and row past the end.
bool ink(const Glyph& g, int x, int y) {
    return x >= 0 && y >= 0 && x < g.width && y < GLYPH_ROWS && g.rows[y][x] == '#';
}

// Ink colour by glyph row, the same for every glyph so that a line of text
// carries one even gradient.
Colour inkColour(int row, Colour top, Colour bottom) { return mix(top, bottom, float(row) / 10.0f); }

// Draws the ink and an edge one pixel to the right, below and diagonally between. Other pixels
// keep what they had, so labels can go on top of a picture. For '!', with ink in rows 0-6 and 8,
// the edge fills column 1 from row 0 to 9 and rows 7 and 9 of column 0.
void drawGlyph(Image& img, int x, int y, const Glyph& g, Colour top, Colour bottom, Colour edge) {
    // One row and one column more than the glyph, for the edge of its last ones.
    for (int r = 0; r < GLYPH_ROWS + 1; ++r)
        for (int c = 0; c < g.width + 1; ++c) {
            int px = x + c, py = y + FONT_TOP_ROW + r;
            if (!img.inside(px, py)) continue;
            // Ink is tested first, so the edge of one stroke never covers a neighbouring stroke.
            if (ink(g, c, r))
                img.at(px, py) = inkColour(r, top, bottom);
            else if (ink(g, c - 1, r) || ink(g, c, r - 1) || ink(g, c - 1, r - 1))
                img.at(px, py) = edge;
        }
}

}  // namespace

// Null for a space, for control characters and for every code above '~', so callers must check
// before using the result.
const Glyph* findGlyph(char c) {
    const Glyph& g = glyphTable().glyphs[static_cast<unsigned char>(c)];
    return g.width > 0 ? &g : nullptr;
}

// Places each character by its distance from FONT_FIRST_CHAR, filling the rows of cells from left
// to right. The untouched ground stays in the key colour.
Image renderFontPage() {
    // The six rows of cells must hold the whole range of characters; drawGlyph cuts off whatever
    // lies below them.
    Image page(FONT_CELL_WIDTH * FONT_CELLS_PER_ROW, FONT_CELL_HEIGHT * 6, KEY);
    for (int c = FONT_FIRST_CHAR; c <= FONT_LAST_CHAR; ++c) {
        int index = c - FONT_FIRST_CHAR;
        int x = (index % FONT_CELLS_PER_ROW) * FONT_CELL_WIDTH;
        int y = (index / FONT_CELLS_PER_ROW) * FONT_CELL_HEIGHT;
        // The result is used without a check, so every character of the range needs a glyph in the
        // sheet.
        drawGlyph(page, x, y, *findGlyph(char(c)), FONT_TOP, FONT_BOTTOM, FONT_EDGE);
    }
    return page;
}

// Adds up the same steps that drawLabel takes, so the two must change together. "Hi" gives 7 + 3 =
// 10, which includes the two columns after the last letter; an empty text gives 0.
int labelWidth(const std::string& text) {
    int w = 0;
    for (char c : text) {
        const Glyph* g = findGlyph(c);
        // The two extra columns are the edge and a free one before the next letter. A character
        // without a glyph takes half the step of an 'A', (5 + 2) / 2 = 3, so "A B" is 7 + 3 + 7 =
        // 17 wide.
        w += g ? g->width + 2 : (findGlyph('A')->width + 2) / 2;
    }
    return w;
}

// x is the left side of the first letter, and y lies FONT_TOP_ROW above the first glyph row. The
// text is taken byte by byte, so a letter of several bytes would leave one gap for each byte.
void drawLabel(Image& img, int x, int y, const std::string& text, Colour top, Colour bottom, Colour edge) {
    for (char c : text) {
        const Glyph* g = findGlyph(c);
        if (g) drawGlyph(img, x, y, *g, top, bottom, edge);
        // Moves on even when nothing was drawn, which is what makes a space.
        x += g ? g->width + 2 : (findGlyph('A')->width + 2) / 2;
    }
}

// Sets the ink alone, without the edge, which is why the loops stop at the glyph's own size. With
// the same x, y and text it lies exactly on the letters of drawLabel. The value replaces what the
// mask held and is not added to it.
void drawLabelMask(Grey& mask, int x, int y, const std::string& text, float value) {
    for (char c : text) {
        const Glyph* g = findGlyph(c);
        if (g)
            for (int r = 0; r < GLYPH_ROWS; ++r)
                for (int col = 0; col < g->width; ++col)
                    if (ink(*g, col, r) && mask.inside(x + col, y + FONT_TOP_ROW + r))
                        mask.at(x + col, y + FONT_TOP_ROW + r) = value;
        // Has to stay equal to the step in drawLabel, or the mask would drift away from the
        // letters along the line.
        x += g ? g->width + 2 : (findGlyph('A')->width + 2) / 2;
    }
}

}  // namespace assetgen
