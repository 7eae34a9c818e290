// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as "config.xml", read into the settings store and
// through the game's settings, then written and read back. Whatever was read,
// the file written is UTF-8 throughout, as its declaration says, and the name
// it keeps reads back as the same Latin-1 bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/file_layer.h"
#include "base/host_services.h"
#include "base/settings_store.h"
#include "base/strings.h"
#include "fuzz_file.h"
#include "platform/utf8.h"
#include "stage/settings.h"

namespace {

// Durable flushing only slows the fuzzer down.
struct FuzzServices : br::HostServices {
    bool fileFlush(br::FileHandle file) override { return std::fflush(file) == 0; }
} fuzzServices;

std::string prepareFolder() {
    const std::string root = makeFuzzFolder();
    fuzzServices.setProgramFolder(root.c_str());
    br::installServices(&fuzzServices);
    br::setWriteFolder("", false);
    return root;
}

void checkUtf8(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) std::abort();
    std::string text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
    std::fclose(f);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t at = 0; at < text.size();) {
        uint32_t codePoint = 0;
        at += br::platform::decodeUtf8(bytes + at, text.size() - at, codePoint);
        if (codePoint == br::platform::NOT_UTF8) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = prepareFolder();
    writeFuzzFile(root + "config.xml", data, size);

    br::resetSettingsValues();
    br::loadSettings();
    if (br::optionValue[br::OPTION_SOUND] < 0 || br::optionValue[br::OPTION_SOUND] >= br::OPTION_VALUE_SLOTS)
        std::abort();
    char name[br::PLAYER_NAME_SIZE];
    br::strCopy(name, sizeof name, br::playerName);
    br::saveSettings();
    checkUtf8(root + "config.xml");
    br::loadSettings();
    // A name cut to its 20 characters may end in a blank, which the reader trims.
    const size_t length = br::strLength(name);
    const bool blankEnd = length > 0 && (name[length - 1] == ' ' || name[length - 1] == '\t');
    if (!blankEnd && !br::strEqual(name, br::playerName, true)) std::abort();
    if (br::openFileCount() != 0) std::abort();
    return 0;
}
