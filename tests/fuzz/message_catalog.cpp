// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as a language's message catalog (data/locale/LL.mo),
// read and then asked for texts the game shows.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int language = 1;
    br::loadCatalogBytes(language, data, size);
    br::useLanguage(language);
    // Whatever the file says, a text keeps its printf directives and ends within the catalog.
    for (const char* text : {"Options", "Score: %d", "Instructions (%d/%d)", "Back", ""}) {
        const char* shown = br::tr(text);
        if (!shown || (std::strchr(text, '%') && !std::strchr(shown, '%'))) std::abort();
        (void)std::strlen(shown);
    }
    return 0;
}
