// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the player sees, in every language, walked through every screen
// (the tour of scenes.h) on the headless back end: in English each one is a
// text of the catalog template po/beadranks.pot (or the player's data: names,
// numbers), so nothing shown escapes the translators; in each language each
// line stays inside the frame it was drawn for (its button's face, its panel,
// its column of an instructions page, the screen), measured with the font's
// own widths as it is drawn.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/catalog.h"
#include "game/high_scores.h"
#include "gfx/font.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;

struct Seen {
    std::string text;
    int language;
    int32_t left, top, right, bottom;
    int32_t frameLeft, frameTop, frameRight, frameBottom;
};
std::vector<Seen> seen;

void noteText(const DrawnText& t) {
    seen.push_back({t.text, languageInUse(), t.left, t.top, t.right, t.bottom, t.frameLeft, t.frameTop, t.frameRight,
                    t.frameBottom});
}

// Two lines drawn into one frame, in one language.
bool sameFrame(const Seen& a, const Seen& b) {
    return a.language == b.language && a.frameLeft == b.frameLeft && a.frameTop == b.frameTop &&
           a.frameRight == b.frameRight && a.frameBottom == b.frameBottom;
}

// The msgids of a template, unescaped.
std::vector<std::string> templateTexts(const fs::path& pot) {
    std::ifstream in(pot);
    std::vector<std::string> texts;
    std::string line, current;
    bool inId = false;
    auto unquote = [](const std::string& quoted) {
        std::string out;
        for (size_t i = 1; i + 1 < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 2 < quoted.size()) {
                const char c = quoted[++i];
                out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                out += quoted[i];
            }
        }
        return out;
    };
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) {
            inId = true;
            current = unquote(line.substr(6));
        } else if (inId && !line.empty() && line[0] == '"') {
            current += unquote(line);
        } else if (inId) {
            inId = false;
            if (!current.empty()) texts.push_back(current);
        }
    }
    return texts;
}

// A text of the template as a pattern: its printf directives stand for what they print.
std::regex patternOf(const std::string& text) {
    std::string pattern;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'd' || text[i + 1] == 's')) {
            pattern += text[++i] == 'd' ? "-?[0-9]+" : ".*";
        } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            pattern += '%';
            ++i;
        } else if (std::string("\\^$.|?*+()[]{}").find(text[i]) != std::string::npos) {
            pattern += std::string("\\") + text[i];
        } else {
            pattern += text[i];
        }
    }
    return std::regex(pattern);
}

class TextsInPlace : public ::testing::Test {
protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("beadranks-texts-" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        seen.clear();
        setTextObserver(noteText);
    }
    void TearDown() override {
        setTextObserver(nullptr);
        fs::remove_all(work);
    }
    // The whole tour with the desktop asking for a locale.
    void tour(const std::string& locale) {
        const scenes::DesktopLocale desktop(locale.c_str());
        int index = 0;
        for (const scenes::TourRun& run : scenes::everyScreenTour()) {
            const std::string script = scenes::prepareTourRun(work, index, run);
            ASSERT_FALSE(script.empty());
            ASSERT_EQ(scenes::runHeadless(work / ("run" + std::to_string(index)), BEADRANKS_TEST_DATA_DIR,
                                          {"--script", script}),
                      0)
                << "run " << index;
            ++index;
        }
    }
    fs::path work;
};

TEST_F(TextsInPlace, EveryEnglishTextShownIsInTheCatalogTemplate) {
    tour("C");
    const std::vector<std::string> texts = templateTexts(fs::path(BEADRANKS_PO_DIR) / "beadranks.pot");
    ASSERT_GT(texts.size(), 60u);
    std::vector<std::regex> patterns;
    for (const std::string& t : texts) patterns.push_back(patternOf(t));
    std::set<std::string> names(std::begin(DEFAULT_NAMES), std::end(DEFAULT_NAMES));
    names.insert("Robin");  // typed in the tour's name entry
    const auto inTemplate = [&](const std::string& text) {
        for (size_t i = 0; i < texts.size(); ++i)
            if (std::regex_match(text, patterns[i]) || texts[i].find(text) != std::string::npos) return true;
        return false;
    };
    std::set<std::string> missing;
    int checked = 0;
    for (size_t at = 0; at < seen.size(); ++at) {
        const Seen& s = seen[at];
        if (s.language != LANGUAGE_ENGLISH) continue;  // the Options run switches languages on the way
        // The player's data and the on-screen keyboard's keys: names (typed in the name field's braces),
        // numbers, the version, single letters.
        if (names.count(s.text) || std::regex_match(s.text, std::regex("[0-9 .:/v+-]*|\\{.*\\}")) || s.text.size() <= 2)
            continue;
        ++checked;
        if (inTemplate(s.text)) continue;
        // A line of a wrapped paragraph that prints numbers is a piece of no text of the template: the lines
        // drawn one after another into the same frame, joined again, must be the whole text.
        size_t first = at, last = at;
        while (first > 0 && sameFrame(seen[first - 1], s)) --first;
        while (last + 1 < seen.size() && sameFrame(seen[last + 1], s)) ++last;
        std::string paragraph;
        for (size_t line = first; line <= last; ++line) paragraph += (line > first ? " " : "") + seen[line].text;
        if (first == last || !inTemplate(paragraph)) missing.insert(s.text);
    }
    EXPECT_GT(checked, 100);
    for (const std::string& m : missing) ADD_FAILURE() << "shown but not in po/beadranks.pot: \"" << m << "\"";
}

TEST_F(TextsInPlace, EveryTextOfEveryLanguageStaysInItsFrame) {
    const std::pair<const char*, const char*> locales[] = {
        {"C", "en"},           {"de_DE.UTF-8", "de"},    {"fr_FR.UTF-8", "fr"}, {"es_ES.UTF-8", "es"},
        {"it_IT.UTF-8", "it"}, {"pt_BR.UTF-8", "pt_BR"}, {"nl_NL.UTF-8", "nl"},
    };
    for (const auto& [locale, code] : locales) {
        SCOPED_TRACE(locale);
        seen.clear();
        tour(locale);
        std::set<std::string> outside;
        std::set<int> languages;
        for (const Seen& s : seen) {
            languages.insert(s.language);
            if (s.left >= s.frameLeft && s.right <= s.frameRight && s.top >= s.frameTop && s.bottom <= s.frameBottom)
                continue;
            std::ostringstream where;
            where << LANGUAGES[s.language].code << ": \"" << s.text << "\" at " << s.left << ".." << s.right << " x "
                  << s.top << ".." << s.bottom << ", its frame " << s.frameLeft << ".." << s.frameRight << " x "
                  << s.frameTop << ".." << s.frameBottom;
            outside.insert(where.str());
        }
        for (const std::string& o : outside) ADD_FAILURE() << o;
        // The tour shows the language asked for (and, in Options, each of the others).
        ASSERT_FALSE(seen.empty());
        EXPECT_STREQ(LANGUAGES[seen.front().language].code, code);
        EXPECT_EQ(languages.size(), size_t(LANGUAGE_COUNT));
    }
}

// A recording keeps the languages of the desktop it was made on: replayed on
// another, it shows the texts it showed then.
TEST_F(TextsInPlace, AReplayShowsTheLanguageItWasRecordedIn) {
    scenes::DesktopLocale desktop("de_DE.UTF-8");
    const fs::path recorded = work / "recorded", replayed = work / "replayed", recording = work / "run.rec";
    ASSERT_TRUE(scenes::prepareFolder(recorded, nullptr));
    ASSERT_TRUE(scenes::prepareFolder(replayed, nullptr));
    ASSERT_EQ(scenes::runHeadless(recorded, BEADRANKS_TEST_DATA_DIR,
                                  {"--record", recording.string(), "--state-at", "1000",
                                   (work / "recorded.json").string(), "--quit-at", "1500"}),
              0);
    desktop.set("fr_FR.UTF-8");
    ASSERT_EQ(
        scenes::runHeadless(replayed, BEADRANKS_TEST_DATA_DIR,
                            {"--script", recording.string(), "--state-at", "1000", (work / "replayed.json").string()}),
        0);
    auto read = [](const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(read(recording).find("\nlanguages de_DE.UTF-8\n"), std::string::npos) << read(recording);
    const std::string shown = read(work / "replayed.json");
    const std::string playGame = scenes::poTranslation("de", "Play Game");
    ASSERT_FALSE(playGame.empty());
    EXPECT_NE(shown.find("\"text\":\"" + playGame + "\""), std::string::npos) << shown;
    EXPECT_EQ(shown, read(work / "recorded.json"));
}

}  // namespace
}  // namespace br
