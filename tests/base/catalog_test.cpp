// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/catalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/run_reset.h"
#include "platform/languages.h"

namespace br {
namespace {

constexpr int GERMAN = 1;

using Texts = std::vector<std::pair<std::string, std::string>>;

// A GNU .mo file of the given originals and translations, in either byte order;
// the header entry names the character set.
std::vector<uint8_t> moFile(Texts texts, bool bigEndian = false, const std::string& charset = "UTF-8") {
    texts.insert(texts.begin(), {"", "Content-Type: text/plain; charset=" + charset + "\n"});
    std::vector<uint8_t> out;
    auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i)));
    };
    const uint32_t n = uint32_t(texts.size());
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t at = translations + 8 * n;
    for (uint32_t v : {0x950412deu, 0u, n, originals, translations, 0u, at}) word(v);
    std::string strings;
    std::vector<std::pair<uint32_t, uint32_t>> places[2];
    for (int side = 0; side < 2; ++side)
        for (const auto& t : texts) {
            const std::string& s = side ? t.second : t.first;
            places[side].push_back({uint32_t(s.size()), at + uint32_t(strings.size())});
            strings += s + '\0';
        }
    for (const auto& side : places)
        for (const auto& [length, offset] : side) {
            word(length);
            word(offset);
        }
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

class CatalogTest : public ::testing::Test {
protected:
    void TearDown() override { resetAllModules(); }
    bool load(const std::vector<uint8_t>& bytes) { return loadCatalogBytes(GERMAN, bytes.data(), bytes.size()); }
};

TEST_F(CatalogTest, TextsAreLookedUpInTheLanguageInUseAndFallBackToEnglish) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        ASSERT_TRUE(load(moFile({{"Options", "Einstellungen"},
                                 {"Back",
                                  "Zur\xC3\xBC"
                                  "ck"},
                                 {"Exit", ""}},
                                bigEndian)));
        EXPECT_EQ(catalogSize(GERMAN), 2);  // the untranslated one is not counted
        useLanguage(LANGUAGE_ENGLISH);
        EXPECT_STREQ(tr("Options"), "Options");
        useLanguage(GERMAN);
        EXPECT_STREQ(tr("Options"), "Einstellungen");
        EXPECT_STREQ(tr("Back"),
                     "Zur\xFC"
                     "ck");  // kept in Latin-1
        EXPECT_STREQ(tr("Exit"), "Exit");
        EXPECT_STREQ(tr("Not in the catalog"), "Not in the catalog");
        EXPECT_STREQ(tr("Option"), "Option");  // a prefix of an original is not that original
    }
}

// A translation the game could not show, or whose printf directives differ from
// the original's, is left out: the English text shows instead.
TEST_F(CatalogTest, TranslationsTheGameCannotUseShowTheEnglishText) {
    const Texts texts = {
        {"Score: %d", "Punkte: %d"},
        {"Level: %d", "Stufe: %s"},                            // another argument type
        {"Lines: %d", "Linien"},                               // a directive missing
        {"Balls: %s", "Kugeln: %s %n"},                        // one too many
        {"Get Ready... %d", "Los geht's... %d%%"},             // a literal percent is no directive
        {"Euro", "\xE2\x82\xAC"},                              // outside Latin-1
        {"Broken", "Kaputt \xC3"},                             // cut in the middle of a character
        {"Overlong", "\xE0\x81\x81"},                          // an overlong form of 'A'
        {"Quote", "\xE2\x80\x9EJa\xE2\x80\x9C \xE2\x80\xA6"},  // typographic marks with plain stand-ins
    };
    ASSERT_TRUE(load(moFile(texts)));
    useLanguage(GERMAN);
    EXPECT_STREQ(tr("Score: %d"), "Punkte: %d");
    EXPECT_STREQ(tr("Level: %d"), "Level: %d");
    EXPECT_STREQ(tr("Lines: %d"), "Lines: %d");
    EXPECT_STREQ(tr("Balls: %s"), "Balls: %s");
    EXPECT_STREQ(tr("Get Ready... %d"), "Los geht's... %d%%");
    EXPECT_STREQ(tr("Euro"), "Euro");
    EXPECT_STREQ(tr("Broken"), "Broken");
    EXPECT_STREQ(tr("Overlong"), "Overlong");
    EXPECT_STREQ(tr("Quote"), "\"Ja\" ...");
    EXPECT_EQ(catalogSize(GERMAN), 3);
}

TEST_F(CatalogTest, ALatin1CatalogIsTakenAsItIsAndOtherCharacterSetsAreRefused) {
    ASSERT_TRUE(load(moFile({{"Back",
                              "Zur\xFC"
                              "ck"}},
                            false, "ISO-8859-1")));
    useLanguage(GERMAN);
    EXPECT_STREQ(tr("Back"),
                 "Zur\xFC"
                 "ck");
    EXPECT_FALSE(load(moFile({{"Back", "Zurueck"}}, false, "KOI8-R")));
    EXPECT_STREQ(tr("Back"), "Back");
}

// Every count and offset of the file is checked before it is used: a damaged
// catalog is refused whole and the language stays English.
TEST_F(CatalogTest, ADamagedCatalogIsRefusedWithoutReadingOutsideIt) {
    const std::vector<uint8_t> good = moFile({{"Options", "Einstellungen"}});
    auto patched = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
        return bytes;
    };
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"strings cut", std::vector<uint8_t>(good.begin(), good.end() - 5)},
        {"not a catalog", patched(0, 0x12345678)},
        {"a later major revision", patched(4, 0x00020000)},
        {"count past the file", patched(8, 0x7fffffff)},
        {"originals past the file", patched(12, 0xfffffff0)},
        {"translations past the file", patched(16, uint32_t(good.size()) - 4)},
        {"a length past the file", patched(28 + 8, 0xffffffff)},
        {"an offset past the file", patched(28 + 12, uint32_t(good.size()) + 1)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loadCatalogBytes(GERMAN, bytes.data(), bytes.size()));
        useLanguage(GERMAN);
        EXPECT_STREQ(tr("Options"), "Options");
        EXPECT_EQ(catalogSize(GERMAN), 0);
    }
}

// The catalogs the build compiles from po/: every text of the template is
// translated and usable (a character the font lacks, or a printf directive
// changed, would drop it to English).
TEST_F(CatalogTest, EveryShippedCatalogTranslatesEveryText) {
    std::ifstream pot(std::string(BEADRANKS_PO_DIR) + "/beadranks.pot");
    int texts = -1;  // the header's entry is no text
    for (std::string line; std::getline(pot, line);) texts += line.rfind("msgid ", 0) == 0;
    ASSERT_GT(texts, 60);
    for (int language = LANGUAGE_ENGLISH + 1; language < LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(LANGUAGES[language].code);
        std::ifstream file(std::string(BEADRANKS_TEST_DATA_DIR) + "/locale/" + LANGUAGES[language].code + ".mo",
                           std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        ASSERT_TRUE(loadCatalogBytes(language, bytes.data(), bytes.size()));
        EXPECT_EQ(catalogSize(language), texts);
        useLanguage(language);
        EXPECT_STRNE(tr("Back"), "Back");
    }
}

TEST(LanguageChoice, TheFirstLanguageOfAListThatTheGameHasIsTaken) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de_DE.UTF-8", "de"},
        {"fr_CA.UTF-8@euro", "fr"},
        {"sv:nl_BE:de", "nl"},  // Swedish has no catalog: the next one
        {"pt_BR.UTF-8", "pt_BR"},
        {"pt_PT", "pt_BR"},  // the only Portuguese
        {"pt-BR,en-US,en", "pt_BR"},
        {"es-419,es", "es"},
        {"en_GB.UTF-8:de", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"it", "it"},
        {"IT_it", "it"},
    };
    for (const auto& [list, code] : cases) {
        SCOPED_TRACE(list);
        const int language = languageOfList(list);
        ASSERT_GE(language, 0);
        EXPECT_STREQ(LANGUAGES[language].code, code);
    }
    for (const char* none : {"", "sv_SE.UTF-8", "ja:zh", ",:;"}) EXPECT_EQ(languageOfList(none), -1);
    EXPECT_EQ(languageOfList(nullptr), -1);
    EXPECT_EQ(languageOfCode("pt_BR"), 5);
    EXPECT_EQ(languageOfCode("pt"), -1);
    EXPECT_EQ(languageOfCode(""), -1);
}

// The desktop's order, as gettext reads it: LANGUAGE's list before the locale
// of LC_ALL, LC_MESSAGES or LANG, and no LANGUAGE at all under the C locale.
TEST(LanguageChoice, TheDesktopIsAskedAsGettextAsksIt) {
    struct Case {
        const char *language, *all, *messages, *lang, *expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"},
        {nullptr, "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8"},
        {"nl:de", nullptr, nullptr, "en_US.UTF-8", "nl:de:en_US.UTF-8"},
        {"nl:de", nullptr, nullptr, "C.UTF-8", "C"},
        {"nl:de", nullptr, nullptr, nullptr, ""},         // no locale: the C locale
        {nullptr, "", "", "es_ES.UTF-8", "es_ES.UTF-8"},  // empty variables count as unset
        {nullptr, "POSIX", nullptr, "de_DE.UTF-8", "C"},
    };
    for (const Case& c : cases) {
        static const Case* current;
        current = &c;
        const std::string got = platform::desktopLanguages([](const char* name) -> const char* {
            if (!std::strcmp(name, "LANGUAGE")) return current->language;
            if (!std::strcmp(name, "LC_ALL")) return current->all;
            if (!std::strcmp(name, "LC_MESSAGES")) return current->messages;
            if (!std::strcmp(name, "LANG")) return current->lang;
            return nullptr;
        });
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
}  // namespace br
