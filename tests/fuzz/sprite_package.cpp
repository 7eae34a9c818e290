// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as a sprite package, loaded as a 16-bit and as a
// 24-bit picture, then cut (colour and brightness mask) and drawn the ways
// the game draws, so that whatever the loader accepts is used as start-up
// would use it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/file_layer.h"
#include "base/host_services.h"
#include "fuzz_file.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_cuts.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprite_package.h"
#include "gfx/sprites.h"
#include "platform/display.h"
#include "platform/memory/memory_display.h"

namespace {

using namespace br;

HostServices fuzzServices;
// 480 is the length of a row in bytes, 240 pixels of 2 bytes each. The installed backend keeps a
// pointer to this object, so it lives at file scope, like the services.
platform::MemoryDisplay fuzzDisplay({240, 320, 2, 480, 16, platform::DISPLAY_FORMAT_565});

std::string prepare() {
    const std::string root = makeFuzzFolder();
    fuzzServices.setProgramFolder(root.c_str());
    installServices(&fuzzServices);
    platform::Backend backend = platform::standInBackend();
    backend.display = &fuzzDisplay;
    platform::installBackend(backend);
    setScreenMode(240, 320, 16, 1);
    if (!startGraphics()) std::abort();
    setColourKey(128, 0, 168);
    return root;
}

void useLoadedPicture(SpriteId page) {
    const Sprite* s = spriteRecord(page);
    // The sides are tested first, so the byte count is only multiplied out for sides within the
    // limit.
    if (s->width == 0 || s->width > PACKAGE_MAX_SIDE || s->height > PACKAGE_MAX_SIDE ||
        s->byteSize != int32_t(s->width) * s->height * s->bytesPerPixel)
        std::abort();
    const uint16_t w = s->width, h = s->height;
    defineSprite(10, page, 0, 0, w, h, 0);
    // Taking w - w / 2 keeps the odd column: for w = 5 the cut starts at 2 and is 3 wide, ending
    // exactly at the picture's edge.
    defineSprite(11, page, uint16_t(w / 2), 0, uint16_t(w - w / 2), h, CUT_BRIGHTNESS_MASK);
    // The size is fixed, so on a small picture the cut asks for more than is there: for w = 30 it
    // starts at 10 and would end at 38. Id 12 is then defined again while in use, this time with a
    // mask.
    defineSprite(12, page, uint16_t(w / 3), uint16_t(h / 3), 28, 28, 0);
    defineSprite(12, page, uint16_t(w / 3), uint16_t(h / 3), 28, 28, CUT_BRIGHTNESS_MASK);
    // Anything wider than 80 pixels crosses the right edge of the 240-pixel screen: w = 100 spans
    // 150 to 250. Wider than 401, it starts left of the screen as well.
    for (SpriteId id : {page, SpriteId(10), SpriteId(11), SpriteId(12)})
        for (uint8_t flags : {0, 1, 2, 4, 8, 9, 16, 64, 66})
            drawSprite(id, 200 - w / 2, 100 - h / 2, flags, 0xF800, 30);
    drawSpritePart(page, w / 4, h / 4, w, h, -3, 300, DRAW_MASK | DRAW_SOLID, 0x07E0, -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = prepare();
    writeFuzzFile(root + "p.vtp", data, size);

    for (uint8_t flags : {LOAD_16_BIT, LOAD_24_BIT}) {
        if (loadPackage(2, "p.vtp", flags)) useLoadedPicture(2);
        // Checked after a refused load too, since a refusal must also close the file.
        if (openFileCount() != 0) std::abort();
    }
    for (SpriteId id : {2, 10, 11, 12}) freeSprite(id);
    return 0;
}
