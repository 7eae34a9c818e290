// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message catalogs: see catalog.h.
#include "base/catalog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/file_layer.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "base/tracked_memory.h"
#include "platform/utf8.h"

namespace br {

// Turns the bytes of a .mo file into one sorted table per language and answers lookups from it.
// loadCatalogBytes checks the layout, converts each translation with appendLatin1, compares printf
// directives with conversions and sorts what passed; tr then searches the table of the language in
// use. The tables and the two language settings are globals that the reset hook at the end clears.
// A row's position in this array is the language number that indexes the catalogs too, so both
// must keep the same order.
const LanguageInfo LANGUAGES[LANGUAGE_COUNT] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr",
     "Fran\xE7"
     "ais"},
    {"es", "Espa\xF1ol"},
    {"it", "Italiano"},
    {"pt_BR", "Portugu\xEAs (Brasil)"},
    {"nl", "Nederlands"},
};

namespace {

constexpr uint32_t MO_MAGIC = 0x950412de;
constexpr uint32_t MO_HEADER_SIZE = 28;

// One language's texts: originals and translations in one buffer, the entries
// sorted by original for a binary search.
struct Catalog {
    std::vector<char> text;
    struct Entry {
        // Offsets stay valid when text grows and moves its storage during loading; pointers would
        // not.
        uint32_t original, translation;  // offsets into text
    };
    std::vector<Entry> entries;
    int refused = 0;
};

// The English slot stays empty because loadCatalogBytes refuses that number, so tr hands back its
// argument while English is in use.
Catalog catalogs[LANGUAGE_COUNT];
int inUse = LANGUAGE_ENGLISH;
int automatic = LANGUAGE_ENGLISH;

// Unswapped means lowest byte first: DE 12 04 95 gives 0x950412de. Putting the word together from
// single bytes works on any host byte order and at any alignment, which matters since a file's
// offsets need not be multiples of 4.
uint32_t readWord(const uint8_t* p, bool swapped) {
    return swapped ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                   : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// A few typographic characters outside Latin-1 that have a plain stand-in.
struct StandIn {
    uint32_t code;
    const char* text;
};
constexpr StandIn STAND_INS[] = {
    {0x2018, "'"}, {0x2019, "'"}, {0x201A, "'"},   {0x201C, "\""},   {0x201D, "\""}, {0x201E, "\""},
    {0x2013, "-"}, {0x2014, "-"}, {0x2026, "..."}, {0x202F, "\xA0"}, {0x2009, " "},
};

// Appends the Latin-1 form of UTF-8 bytes to out; false when they are not
// UTF-8 or hold a character the font cannot show.
bool appendLatin1(const uint8_t* s, size_t n, bool utf8, std::vector<char>& out) {
    for (size_t i = 0; i < n;) {
        uint32_t c = s[i];
        size_t taken = 1;
        // Bytes below 0x80 are the same in both encodings, so only the others need decoding. In a
        // Latin-1 catalog each byte already is its character code.
        if (utf8 && c >= 0x80) taken = platform::decodeUtf8(s + i, n - i, c);
        i += taken;
        if (c == 0 || c == platform::NOT_UTF8 || (c >= 0x80 && c < 0xA0)) return false;  // control characters too
        // Latin-1 codes equal the first 256 Unicode code points, so U+00E9 is stored as the single
        // byte E9.
        if (c < 0x100) {
            out.push_back(char(c));
            continue;
        }
        const StandIn* standIn =
            std::find_if(std::begin(STAND_INS), std::end(STAND_INS), [c](const StandIn& s) { return s.code == c; });
        if (standIn == std::end(STAND_INS)) return false;
        for (const char* t = standIn->text; *t; ++t) out.push_back(*t);
    }
    return true;
}

// The printf conversions of a text in order ("%d", "%-3s"), "%%" left out.
std::vector<std::string> conversions(const char* text) {
    std::vector<std::string> found;
    for (const char* p = text; *p; ++p) {
        if (*p != '%') continue;
        const char* start = p++;
        // p now rests on the second percent sign, and the loop's increment steps past it, so
        // "100%% of %d" yields only "%d".
        if (*p == '%') continue;
        while (*p && !std::strchr("diouxXeEfFgGaAcspn", *p)) ++p;
        if (!*p) {
            found.emplace_back(start);  // a directive left open never matches a whole one
            // Going on would let the loop's increment step over the terminator and read past the
            // text.
            break;
        }
        found.emplace_back(start, size_t(p - start + 1));
    }
    return found;
}

}  // namespace

bool loadCatalogBytes(int language, const uint8_t* bytes, size_t size) {
    if (language <= LANGUAGE_ENGLISH || language >= LANGUAGE_COUNT) return false;
    Catalog& catalog = catalogs[language];
    // The old catalog goes before any check, so a failed load leaves the language without entries
    // instead of with stale ones.
    catalog = Catalog{};
    if (!bytes || size < MO_HEADER_SIZE) return false;
    bool swapped;
    if (readWord(bytes, false) == MO_MAGIC)
        swapped = false;
    else if (readWord(bytes, true) == MO_MAGIC)
        swapped = true;
    else
        return false;
    if (readWord(bytes + 4, swapped) >> 16 > 1) return false;  // a major revision this reader does not know
    const uint32_t count = readWord(bytes + 8, swapped);
    const uint32_t originals = readWord(bytes + 12, swapped), translations = readWord(bytes + 16, swapped);
    // Each table is count pairs of words: both must lie inside the file.
    if (count > size / 8 || originals > size - size_t(count) * 8 || translations > size - size_t(count) * 8)
        return false;
    auto stringAt = [&](uint32_t table, uint32_t index, const uint8_t*& text, uint32_t& length) {
        length = readWord(bytes + table + size_t(index) * 8, swapped);
        const uint32_t offset = readWord(bytes + table + size_t(index) * 8 + 4, swapped);
        // Comparing length with what is left after offset avoids the sum offset + length, which
        // could overflow 32 bits.
        if (offset > size || length > size - offset) return false;
        text = bytes + offset;
        return true;
    };

    // The header (the empty original) names the translations' character set.
    bool utf8 = true;
    // Gathered apart from the catalog and moved in only at the end: on an early return the catalog
    // has no entries, and tr shows English.
    std::vector<Catalog::Entry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *original, *translation;
        uint32_t originalLength, translationLength;
        if (!stringAt(originals, i, original, originalLength) ||
            !stringAt(translations, i, translation, translationLength)) {
            catalog = Catalog{};
            return false;
        }
        // A plural's forms follow its first after a zero byte; the game has none, so the first is the text.
        originalLength = uint32_t(std::find(original, original + originalLength, 0) - original);
        translationLength = uint32_t(std::find(translation, translation + translationLength, 0) - translation);
        // The .mo format sorts originals, so the empty one comes first and the character set is
        // known before any text is converted.
        if (originalLength == 0) {
            const std::string header(reinterpret_cast<const char*>(translation), translationLength);
            const size_t charset = header.find("charset=");
            if (charset != std::string::npos) {
                const std::string name =
                    header.substr(charset + 8, header.find_first_of(" \n;", charset) - charset - 8);
                if (strEqual(name.c_str(), "UTF-8", false))
                    utf8 = true;
                else if (strEqual(name.c_str(), "ISO-8859-1", false))
                    utf8 = false;
                else
                    return false;
            }
            continue;
        }
        // In a .mo file byte 4 separates a context from its text. tr looks up by bare text, so
        // such an entry could never be found.
        if (translationLength == 0 || std::memchr(original, 4, originalLength)) continue;  // untranslated; a context
        Catalog::Entry entry{uint32_t(catalog.text.size()), 0};
        catalog.text.insert(catalog.text.end(), original, original + originalLength);
        catalog.text.push_back('\0');
        entry.translation = uint32_t(catalog.text.size());
        bool ok = appendLatin1(translation, translationLength, utf8, catalog.text);
        // The terminator goes in before the comparison below because conversions reads both texts
        // as C strings.
        catalog.text.push_back('\0');
        if (ok) ok = conversions(&catalog.text[entry.original]) == conversions(&catalog.text[entry.translation]);
        if (!ok) {
            // Cuts off the original together with whatever appendLatin1 had added, so a refused
            // entry leaves no bytes behind.
            catalog.text.resize(entry.original);
            ++catalog.refused;
            continue;
        }
        entries.push_back(entry);
    }
    // Taken only after the last append, since growing text could move its storage. The order must
    // be strcmp's, the same one tr searches with.
    const char* text = catalog.text.data();
    std::sort(entries.begin(), entries.end(), [text](const Catalog::Entry& a, const Catalog::Entry& b) {
        return std::strcmp(text + a.original, text + b.original) < 0;
    });
    catalog.entries = std::move(entries);
    return true;
}

bool loadCatalogFile(int language, const char* path) {
    void* block = loadFile(path, nullptr, OPEN_READ_ONLY);
    if (!block) return false;
    const bool ok = loadCatalogBytes(language, static_cast<const uint8_t*>(block), memorySize(block));
    // The block can go at once: the catalog holds its own copies of the texts.
    freeMemory(block);
    return ok;
}

// Any number out of range becomes English, so inUse is always a valid index and tr can use it
// unchecked.
void useLanguage(int language) { inUse = language >= 0 && language < LANGUAGE_COUNT ? language : LANGUAGE_ENGLISH; }

int languageInUse() { return inUse; }

// Only remembers the choice; the language tr answers in changes through useLanguage alone.
void setAutomaticLanguage(int language) {
    automatic = language >= 0 && language < LANGUAGE_COUNT ? language : LANGUAGE_ENGLISH;
}

int automaticLanguage() { return automatic; }

int catalogSize(int language) {
    return language >= 0 && language < LANGUAGE_COUNT ? int(catalogs[language].entries.size()) : 0;
}

// A translation found is a pointer into the catalog's buffer, so it must not be kept across a
// reload of that language or a reset. Null comes back as null, and "" as itself, since the header
// entry is never stored.
const char* tr(const char* text) {
    const Catalog& catalog = catalogs[inUse];
    if (!text || catalog.entries.empty()) return text;
    const char* base = catalog.text.data();
    const auto found = std::lower_bound(
        catalog.entries.begin(), catalog.entries.end(), text,
        [base](const Catalog::Entry& e, const char* key) { return std::strcmp(base + e.original, key) < 0; });
    // lower_bound gives the first entry not less than the key, which may be a different text, so
    // equality needs its own test.
    if (found == catalog.entries.end() || std::strcmp(base + found->original, text) != 0) return text;
    return base + found->translation;
}

int languageOfCode(const char* code) {
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (code && strEqual(code, LANGUAGES[i].code, true)) return i;
    return -1;
}

int languageOfList(const char* list) {
    if (!list) return -1;
    // Entries are tried in the list's order, and the first that matches in either way wins. In
    // "de;q=0.8" the semicolon ends "de"; had that not matched, "q=0" would be tried as an entry
    // and match nothing.
    for (const char* p = list; *p;) {
        // One entry: up to the next separator; its encoding (".UTF-8") and modifier ("@euro") left out.
        const size_t length = std::strcspn(p, ":,; ");
        std::string entry(p, length);
        p += length;
        while (*p == ':' || *p == ',' || *p == ';' || *p == ' ') ++p;
        entry = entry.substr(0, entry.find_first_of(".@"));
        std::replace(entry.begin(), entry.end(), '-', '_');
        if (entry.empty()) continue;
        // Tested before the case is changed, so only these exact spellings count; "C.UTF-8" has
        // already been cut to "C".
        if (entry == "C" || entry == "POSIX") return LANGUAGE_ENGLISH;
        std::string language = entry.substr(0, entry.find('_'));
        std::transform(language.begin(), language.end(), language.begin(), [](char c) { return toLowerAscii(c); });
        std::string region = entry.size() > language.size() ? entry.substr(language.size() + 1) : "";
        std::transform(region.begin(), region.end(), region.begin(), [](char c) { return toUpperAscii(c); });
        const std::string exact = region.empty() ? language : language + "_" + region;
        for (int i = 0; i < LANGUAGE_COUNT; ++i)
            if (exact == LANGUAGES[i].code) return i;
        // For "pt-PT" the exact form "pt_PT" is not in the table, but "pt_BR" cut at its
        // underscore is "pt", so its index 5 is returned.
        for (int i = 0; i < LANGUAGE_COUNT; ++i) {
            const std::string code = LANGUAGES[i].code;
            if (code.substr(0, code.find('_')) == language) return i;
        }
    }
    return -1;
}

namespace {
// Replacing the catalogs frees their buffers, so pointers obtained from tr do not outlive this
// hook.
const ResetHook moduleReset([] {
    for (Catalog& catalog : catalogs) catalog = Catalog{};
    inUse = LANGUAGE_ENGLISH;
    automatic = LANGUAGE_ENGLISH;
});
}  // namespace

}  // namespace br
