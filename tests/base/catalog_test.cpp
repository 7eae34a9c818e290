// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/catalog.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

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

// The bytes of a file laid against a page that cannot be read: a reader that
// reads past their end stops the test at once, saying so.
class GuardedBytes {
public:
    explicit GuardedBytes(const std::vector<uint8_t>& bytes) : size_(bytes.size()) {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        mapped_ = (size_ + page - 1) / page * page + page;
        base_ =
            static_cast<uint8_t*>(mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (base_ == MAP_FAILED) return;
        mprotect(base_ + mapped_ - page, page, PROT_NONE);
        data_ = base_ + mapped_ - page - size_;
        if (size_) std::memcpy(data_, bytes.data(), size_);
        struct sigaction said {};
        said.sa_handler = [](int) {
            static const char what[] = "read past the end of the catalog's bytes\n";
            (void)!write(2, what, sizeof what - 1);
            _exit(3);
        };
        sigaction(SIGSEGV, &said, &previous_);
    }
    ~GuardedBytes() {
        sigaction(SIGSEGV, &previous_, nullptr);
        if (base_ != MAP_FAILED) munmap(base_, mapped_);
    }
    bool ready() const { return base_ != MAP_FAILED; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    size_t size_, mapped_ = 0;
    uint8_t* base_ = static_cast<uint8_t*>(MAP_FAILED);
    uint8_t* data_ = nullptr;
    struct sigaction previous_ {};
};

// A catalog's header over zeros, each entry of its tables an empty text at
// offset 0, but for the first original when one is given; the file may end
// in "abc", a text that ends only where the file does.
struct Layout {
    size_t size = 120;
    uint32_t revision = 0, count = 10, originals = 28, translations = 28;
    uint32_t firstLength = 0, firstOffset = 0;  // the first original's, when either is set
    bool endsInText = false;
};
std::vector<uint8_t> bytesOf(const Layout& l) {
    std::vector<uint8_t> out(l.size, 0);
    auto put = [&out](size_t at, uint32_t word) {
        for (int i = 0; i < 4 && at + i < out.size(); ++i) out[at + i] = uint8_t(word >> (8 * i));
    };
    const uint32_t header[] = {0x950412de, l.revision, l.count, l.originals, l.translations};
    for (size_t w = 0; w < std::size(header); ++w) put(4 * w, header[w]);
    if (l.firstLength || l.firstOffset) {
        put(l.originals, l.firstLength);
        put(l.originals + 4, l.firstOffset);
    }
    if (l.endsInText) std::memcpy(&out[l.size - 3], "abc", 3);
    return out;
}

// Every count and offset of the file is checked before it is used: a damaged
// catalog is refused whole and the language stays English. Each damage is one
// word (or byte) away from a file that is read, and only the check it is named
// for can refuse it: without that check the reader would read past the file.
TEST_F(CatalogTest, ADamagedCatalogIsRefusedWithoutReadingOutsideIt) {
    auto with = [](auto change) {
        Layout l;
        change(l);
        return l;
    };
    const uint32_t end = uint32_t(Layout{}.size);  // 120: the header, ten entries of 8 bytes and twelve bytes more
    const struct {
        const char* name;
        Layout intact, damaged;
    } cases[] = {
        // Shorter than its header, and the header's last words past the end.
        {"the header cut", with([](Layout& l) { l.size = 28, l.count = 0, l.originals = l.translations = 0; }),
         with([](Layout& l) { l.size = 18, l.count = 0, l.originals = l.translations = 0; })},
        {"a later major revision", with([](Layout& l) { l.revision = 0x00010003; }),
         with([](Layout& l) { l.revision = 0x00020000; })},
        // Room for fifteen entries and more asked: the tables' ends checked next
        // would then be taken from below zero.
        {"the count past the file", with([](Layout& l) { l.count = 11; }), with([](Layout& l) { l.count = 16; })},
        {"the originals past the file", with([](Layout& l) { l.originals = 40; }),
         with([](Layout& l) { l.originals = 44; })},
        {"the translations past the file", with([](Layout& l) { l.translations = 40; }),
         with([](Layout& l) { l.translations = 44; })},
        {"a text's length past the file",
         with([&](Layout& l) { l.firstLength = 3, l.firstOffset = end - 3, l.endsInText = true; }),
         with([&](Layout& l) { l.firstLength = 4, l.firstOffset = end - 3, l.endsInText = true; })},
        {"a text's offset past the file", with([&](Layout& l) { l.firstOffset = end; }),
         with([&](Layout& l) { l.firstOffset = end + 1; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GuardedBytes intact(bytesOf(c.intact)), damaged(bytesOf(c.damaged));
        ASSERT_TRUE(intact.ready() && damaged.ready());
        EXPECT_TRUE(loadCatalogBytes(GERMAN, intact.data(), intact.size())) << "the intact twin is a catalog";
        EXPECT_FALSE(loadCatalogBytes(GERMAN, damaged.data(), damaged.size()));
    }
    // Damage in a catalog of texts leaves no text of it behind.
    const std::vector<uint8_t> good = moFile({{"Options", "Einstellungen"}});
    for (const auto& [name, bytes] : std::vector<std::pair<const char*, std::vector<uint8_t>>>{
             {"empty", {}},
             {"not a catalog", std::vector<uint8_t>(good.begin() + 4, good.end())},
             {"strings cut", std::vector<uint8_t>(good.begin(), good.end() - 5)}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(load(good));
        const GuardedBytes damaged(bytes);
        ASSERT_TRUE(damaged.ready());
        EXPECT_FALSE(loadCatalogBytes(GERMAN, damaged.data(), damaged.size()));
        useLanguage(GERMAN);
        EXPECT_STREQ(tr("Options"), "Options");
        EXPECT_EQ(catalogSize(GERMAN), 0);
    }
}

// A catalog made by msgfmt itself, of minor revision 1 (for its
// system-dependent format): a plural's first form is its text, and a text
// with a context answers only that context, which the game never asks for.
TEST_F(CatalogTest, ACatalogMadeByMsgfmtGivesItsPlainTextsAndPluralsFirstForms) {
    std::ifstream file(BEADRANKS_TEST_CATALOG, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(bytes.size(), 28u) << BEADRANKS_TEST_CATALOG;
    ASSERT_EQ(bytes[4], 1) << "msgfmt wrote a catalog of revision 0: the test's system-dependent format is gone";
    ASSERT_TRUE(load(bytes));
    useLanguage(GERMAN);
    EXPECT_STREQ(tr("Options"), "Einstellungen");
    EXPECT_STREQ(tr("%d ball"), "%d Kugel");
    EXPECT_STREQ(tr("Back"),
                 "Zur\xFC"
                 "ck");
    EXPECT_EQ(catalogSize(GERMAN), 3) << "Options, the plural and Back; the context's text is none of the game's";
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
        {"de_DE@euro", "de"},   // a modifier without an encoding
        {"de@euro:fr", "de"},   // nor a region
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
