// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// assetgen: draws the game's sprite packages, synthesises its sound archive
// and draws the application icon. Run by the build:
//   assetgen --data DIR [--icons DIR] [--preview DIR] [--board-cells LIST]
// --preview also writes each page as a PNG, as the game sees it in 16 bits.
// A board page is drawn for each cell size the rule sets' boards have;
// --board-cells names the sizes the build expects ("19,24,30"), and the
// generator stops when the rule sets need others, so that the build's lists
// of data files follow the rule sets.
// The board's captions in each language are taken from the catalogs the
// build has compiled into DIR/locale (LL.mo) before.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/board_page.h"
#include "assetgen/desktop_page.h"
#include "assetgen/graphics_page.h"
#include "assetgen/icon_art.h"
#include "assetgen/logo_art.h"
#include "assetgen/package_writer.h"
#include "assetgen/pixel_font.h"
#include "assetgen/sound_archive.h"
#include "assetgen/sound_synth.h"
#include "base/catalog.h"
#include "content/page_layout.h"
#include "content/sound_list.h"
#include "game/rule_sets.h"
#include "platform/png_writer.h"

using namespace assetgen;

namespace {

// Writes the whole vector as one binary file, replacing what was there. An empty vector counts as
// success and leaves an empty file.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands left of && so that the file is closed even after a short write. Its result
    // counts too, because buffered bytes may reach the disk only now.
    return std::fclose(f) == 0 && ok;
}

bool writePage(const std::string& dataDir, const std::string& previewDir, const std::string& name, const Page& page) {
    if (!writePackage(dataDir + "/" + name + ".vtp", page)) return false;
    if (previewDir.empty()) return true;
    Page look = loadedLook(page);
    return br::platform::writePng((previewDir + "/" + name + ".png").c_str(), look.rgb.data(), look.rgb.size(),
                                  look.width, look.height, 3);
}

// The slot number picks the effect as well as its name and encoding, so GAME_SOUNDS and
// synthesiseEffect must agree on the order.
bool writeSounds(const std::string& dataDir) {
    std::vector<ArchiveEntry> entries;
    for (int slot = 0; slot < br::GAME_SOUND_COUNT; ++slot) {
        std::vector<int16_t> samples = synthesiseEffect(slot);
        entries.push_back({br::GAME_SOUNDS[slot].name, br::GAME_SOUNDS[slot].adpcm
                                                           ? adpcmWav(samples, SAMPLE_RATE, ADPCM_BLOCK_ALIGN)
                                                           : pcmWav(samples, SAMPLE_RATE)});
    }
    return writeBytes(dataDir + "/sounds.vra", encodeArchive(entries));
}

// Each size has its own folder: a 48 would go to hicolor/48x48/apps/beadranks.png. Icons carry
// four bytes a pixel, pages three.
bool writeIcons(const std::string& iconDir) {
    for (int size : ICON_SIZES) {
        std::string dir = iconDir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        // With an error code the call does not throw; a folder that could not be made shows up
        // when the PNG below cannot be written.
        std::filesystem::create_directories(dir, ec);
        const std::vector<uint8_t> icon = renderIcon(size);
        if (!br::platform::writePng((dir + "/beadranks.png").c_str(), icon.data(), icon.size(), size, size, 4))
            return false;
    }
    return true;
}

// The board's captions of every language from the data folder's catalogs; false when one cannot be read or a
// caption does not fit its place.
bool readCaptions(const std::string& dataDir, std::vector<Captions>& languages) {
    // The position in the list is the language number, so old entries would shift all the new
    // ones.
    languages.clear();
    for (int language = 0; language < br::LANGUAGE_COUNT; ++language) {
        const std::string catalog = dataDir + "/locale/" + br::LANGUAGES[language].code + ".mo";
        // English is used without a catalog. The others must be loaded before useLanguage switches
        // to them.
        if (language != br::LANGUAGE_ENGLISH && !br::loadCatalogFile(language, catalog.c_str())) {
            std::fprintf(stderr, "assetgen: cannot read the catalog %s\n", catalog.c_str());
            return false;
        }
        br::useLanguage(language);
        Captions words;
        // tr answers in the current language, so this has to follow useLanguage. Caption i keeps
        // its index from CAPTIONS.
        for (size_t i = 0; i < words.size(); ++i) words[i] = br::tr(br::CAPTIONS[i]);
        const std::string misfit = captionMisfit(words);
        if (!misfit.empty()) {
            std::fprintf(stderr, "assetgen: %s: the caption %s\n", br::LANGUAGES[language].code, misfit.c_str());
            return false;
        }
        languages.push_back(words);
    }
    br::useLanguage(br::LANGUAGE_ENGLISH);
    return true;
}

// The cell sizes of the rule sets' boards, smallest first, each once.
std::vector<int32_t> boardCells() {
    std::vector<int32_t> cells;
    for (const br::RuleSet& rules : br::RULE_SETS) {
        const int32_t cell = br::boardLayoutOf(rules).cell;
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::string cellList(const std::vector<int32_t>& cells) {
    std::string list;
    for (int32_t cell : cells) list += (list.empty() ? "" : ",") + std::to_string(cell);
    return list;
}

bool writeBoardPages(const std::string& dataDir, const std::string& previewDir, const std::vector<int32_t>& cells) {
    for (int32_t cell : cells) {
        char name[32];
        std::snprintf(name, sizeof name, br::BOARD_PAGE_NAME, int(cell));
        const std::string stem(name, std::strlen(name) - std::strlen(".vtp"));
        if (!writePage(dataDir, previewDir, stem, renderBoardPage(cell))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir, iconDir, previewDir, expectedCells;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data"))
            dataDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--icons"))
            iconDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--preview"))
            previewDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--board-cells"))
            expectedCells = argv[i + 1];
    }
    if (dataDir.empty()) {
        std::fprintf(stderr, "usage: assetgen --data DIR [--icons DIR] [--preview DIR] [--board-cells LIST]\n");
        return 2;
    }
    const std::vector<int32_t> cells = boardCells();
    if (!expectedCells.empty() && expectedCells != cellList(cells)) {
        std::fprintf(stderr, "assetgen: the rule sets' boards have cells of %s pixels, the build expects %s\n",
                     cellList(cells).c_str(), expectedCells.c_str());
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!previewDir.empty()) std::filesystem::create_directories(previewDir, ec);

    std::vector<Captions> captions;
    if (!readCaptions(dataDir, captions)) return 1;
    bool ok = writePage(dataDir, previewDir, "graphics-pda", toPage(renderGraphicsPage())) &&
              writePage(dataDir, previewDir, "logo-pda", toPage(renderLogoPage())) &&
              writePage(dataDir, previewDir, "font-pda", toPage(renderFontPage())) &&
              writePage(dataDir, previewDir, "desktop-pda", renderDesktopPage(captions)) &&
              writeBoardPages(dataDir, previewDir, cells) && writeSounds(dataDir) &&
              (iconDir.empty() || writeIcons(iconDir));
    if (!ok) {
        std::fprintf(stderr, "assetgen: could not write the game's data files\n");
        return 1;
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: data files written to %s in %lld ms\n", dataDir.c_str(), static_cast<long long>(ms));
    return 0;
}
