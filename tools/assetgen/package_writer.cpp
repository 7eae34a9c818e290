// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes sprite packages and imitates the 16-bit conversion of loading.
#include "package_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/byte_order.h"
#include "platform/png_writer.h"

namespace assetgen {

namespace {

uint16_t pack565(int r, int g, int b) { return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }

// Packing drops the low 3, 2 and 3 bits, so 256 different 24-bit colours share this value, and
// roundedRows treats all of them as the key.
const uint16_t KEY_565 = pack565(int(KEY.r), int(KEY.g), int(KEY.b));

}  // namespace

Page toPage(const Image& img) {
    Page page{img.width, img.height, std::vector<uint8_t>(size_t(img.width) * size_t(img.height) * 3)};
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        Colour c = clamped(img.pixels[i]);
        int r = int(std::lround(c.r)), g = int(std::lround(c.g)), b = int(std::lround(c.b));
        // An exact key pixel passes unchanged. For a near one green 8 is enough: the carried error
        // is never negative, so green stays at 5-6-5 level 2 or higher.
        bool isKey = r == int(KEY.r) && g == int(KEY.g) && b == int(KEY.b);
        // Carried rounding errors add up to 7 to red and blue and 3 to green,
        // so anything that close to the key could still turn into it.
        if (!isKey && r >= 120 && r < 136 && g < 8 && b >= 160 && b < 176) g = 8;
        page.rgb[i * 3] = uint8_t(r);
        page.rgb[i * 3 + 1] = uint8_t(g);
        page.rgb[i * 3 + 2] = uint8_t(b);
    }
    return page;
}

// Every channel is a multiple of 8, 4 or 8, so packing to 5-6-5 loses nothing, and the halved
// error carried in from a neighbour stays below 8 or 4, too little to reach the next level. For m
// = 255 the sums 740, 744 and 748 all give 255; 744 wins as (248, 248, 248), whose spread is 0.
Colour maskColour(int m) {
    m = std::clamp(m, 0, 255);
    // Brightness sums come in steps of four, so not every value can be had:
    // take the nearest one, and of those the greyest colour.
    Colour best{};
    int bestMiss = 1 << 30;
    float bestSpread = 1e9f;
    for (int v = 0; v < 32; ++v)
        for (int dv = -1; dv <= 1; ++dv)
            for (int g = 0; g < 64; ++g) {
                int r5 = v, b5 = std::clamp(v + dv, 0, 31);
                int sum = r5 * 8 + g * 4 + b5 * 8;
                int value = std::min(255, int(double(sum) * 0.3448275862068966));
                int miss = std::abs(value - m);
                float spread = std::fabs(float(g * 4) - float(r5 * 8)) + std::fabs(float(b5 - r5) * 8.0f);
                if (miss < bestMiss || (miss == bestMiss && spread < bestSpread)) {
                    bestMiss = miss;
                    bestSpread = spread;
                    best = Colour{float(r5 * 8), float(g * 4), float(b5 * 8)};
                }
            }
    return best;
}

void putMask(Image& page, int x, int y, const Grey& mask) {
    // Filled on the first call and kept, because each of the 256 entries costs a search through
    // 6144 candidates.
    static std::vector<Colour> table;
    if (table.empty())
        for (int m = 0; m < 256; ++m) table.push_back(maskColour(m));
    for (int j = 0; j < mask.height; ++j)
        for (int i = 0; i < mask.width; ++i)
            if (page.inside(x + i, y + j))
                page.at(x + i, y + j) = table[size_t(std::clamp(int(std::lround(mask.at(i, j))), 0, 255))];
}

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& raw) {
    // compress2 reads size as the room available and overwrites it with the length used, hence the
    // resize below. An empty result means failure.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
    out.resize(size);
    return out;
}

std::vector<uint8_t> packageBytes(const PackageLayout& p) {
    // Data given by the caller is written as it stands, even if empty, and takes precedence over
    // the pixels.
    const std::vector<uint8_t> data = p.data ? *p.data : p.compression ? zlibCompress(p.pixels) : p.pixels;
    // A zlib stream is never empty, even of no pixels.
    if (!p.data && p.compression && data.empty()) return {};
    std::vector<uint8_t> out = {'V', 'T', 'P', '1', 1 /* version */, uint8_t(p.palette ? 1 : 0)};
    br::appendBE16(out, p.width);
    br::appendBE16(out, p.height);
    out.push_back(p.depth);
    out.push_back(p.compression);
    // A dataLength that is set replaces the real size unchecked. This field ends the 16-byte
    // header.
    br::appendBE32(out, p.dataLength.value_or(uint32_t(data.size())));
    // The palette byte in the header is set even when writePalette is off and no table follows.
    // The values wrap at 256, so entry 85 is (255, 0, 1).
    if (p.palette && p.writePalette)
        for (int i = 0; i < 768; ++i) out.push_back(uint8_t(i));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> encodePackage(const Page& page) {
    PackageLayout layout;
    // Width and height must fit 16 bits; the casts would cut larger ones.
    layout.width = uint16_t(page.width);
    layout.height = uint16_t(page.height);
    layout.compression = 1;
    layout.pixels = page.rgb;
    return packageBytes(layout);
}

bool writePackage(const std::string& path, const Page& page) {
    // Encoding comes before opening, so a failed compression leaves an existing file untouched.
    std::vector<uint8_t> bytes = encodePackage(page);
    if (bytes.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that it runs even after a short write; it also reports errors from
    // flushing the buffer.
    return std::fclose(f) == 0 && ok;
}

namespace {

// The loader's conversion to 5-6-5 pixels (error-carrying rounding per row,
// key pixels kept exact), each pixel written back as bytes by widen.
template <typename Widen>
Page roundedRows(const Page& page, Widen widen) {
    Page out = page;
    // The error starts at zero in each row. A row of red 4 becomes 0, 0, 8, 0, 8: the sums are 4,
    // 6, 8, 6, 8 and the errors left behind 4, 8, 4, 8, 4, halved before each next pixel.
    for (int y = 0; y < page.height; ++y) {
        int eR = 0, eG = 0, eB = 0;
        for (int x = 0; x < page.width; ++x) {
            size_t i = (size_t(y) * size_t(page.width) + size_t(x)) * 3;
            int r = page.rgb[i], g = page.rgb[i + 1], b = page.rgb[i + 2];
            eR /= 2;
            eG /= 2;
            eB /= 2;
            uint16_t p;
            // The test uses the bytes before any error is added, and the reset keeps colour from
            // leaking across a key gap.
            if (pack565(r, g, b) == KEY_565) {
                p = KEY_565;
                eR = eG = eB = 0;
            } else {
                int rr = std::clamp(r + eR, 0, 255), gg = std::clamp(g + eG, 0, 255), bb = std::clamp(b + eB, 0, 255);
                p = pack565(rr, gg, bb);
                eR += rr & 7;
                eG += gg & 3;
                eB += bb & 7;
            }
            widen(p, &out.rgb[i]);
        }
    }
    return out;
}

}  // namespace

Page loadedLook(const Page& page) { return roundedRows(page, br::platform::widen565); }

// The low bits stay zero, so converting the result again carries no error and gives the same
// 16-bit pixels.
Page roundedAsLoaded(const Page& page) {
    return roundedRows(page, [](uint16_t p, uint8_t* rgb) {
        rgb[0] = uint8_t((p >> 11) << 3);
        rgb[1] = uint8_t(((p >> 5) & 63) << 2);
        rgb[2] = uint8_t((p & 31) << 3);
    });
}

// The rectangle must lie wholly inside the page; nothing is clipped.
Page cropPage(const Page& page, int x, int y, int w, int h) {
    Page out{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 3)};
    for (int j = 0; j < h; ++j)
        std::copy_n(&page.rgb[(size_t(y + j) * size_t(page.width) + size_t(x)) * 3], size_t(w) * 3,
                    &out.rgb[size_t(j) * size_t(w) * 3]);
    return out;
}

// The piece must fit the page at x, y, unlike in putMask, which clips. Key pixels are copied like
// any others.
void pastePage(Page& page, const Page& piece, int x, int y) {
    for (int j = 0; j < piece.height; ++j)
        std::copy_n(&piece.rgb[size_t(j) * size_t(piece.width) * 3], size_t(piece.width) * 3,
                    &page.rgb[(size_t(y + j) * size_t(page.width) + size_t(x)) * 3]);
}

}  // namespace assetgen
