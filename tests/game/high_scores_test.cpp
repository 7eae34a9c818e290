// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score table: ranking, defaults, the string coding, and the file
// "scores.vhs" as written, read back, changed and damaged.
#include <cstring>
#include <set>

#include "base/byte_order.h"
#include "base/guarded_file.h"
#include "base/random.h"
#include "game/high_scores.h"
#include "support/test_services.h"

namespace br::test {
namespace {

class HighScores : public FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        seedRandom(11);
        setHighScoreCapacity(HIGH_SCORE_CAPACITY);
    }
    void TearDown() override {
        clearHighScores();
        FileFixture::TearDown();
    }

    static void addResult(const char* name, int32_t score, int32_t id) {
        beginEntry();
        highScores.entries[highScores.capacity].id = id;
        setEntryStrings(name, "", "", "", "");
        setEntryValues(score, 3, 12, NO_VALUE, NO_VALUE);
        insertEntry();
    }
    static std::vector<std::string> ranking() {
        std::vector<std::string> rows;
        for (int r = 0; r < highScores.capacity; ++r)
            rows.push_back(std::string(entryString(r, 0)) + ":" + std::to_string(entryValue(r, 0)) + ":" +
                           std::to_string(highScores.entries[r].id));
        return rows;
    }
};

// Builds file bodies field by field, for files the game would never write.
struct FileBuilder {
    std::vector<uint8_t> bytes;

    void u8(int v) { bytes.push_back(uint8_t(v)); }
    void u32(uint32_t v) { appendLE32(bytes, v); }
    void raw(const char* text) { bytes.insert(bytes.end(), text, text + std::strlen(text)); }
    void text(const std::string& s) {
        std::vector<uint8_t> coded(s.size() + 1);
        ASSERT_EQ(encodeFileString(s.c_str(), coded.data(), coded.size()), coded.size());
        bytes.insert(bytes.end(), coded.begin(), coded.end());
    }
    void header(uint32_t count, const std::string& identifier = "BEADRANKS1", int version = 1,
                uint32_t extraLength = 0) {
        raw("VGRS");
        u32(1234);
        u8(version);
        text(identifier);
        u8(1);
        raw("VHSB");
        u8(0);
        u32(count);
        u32(extraLength);
    }
    struct Entry {
        int32_t id = 77;
        std::vector<std::string> strings = {"Mira", "", "", "", ""};
        std::vector<int32_t> values = {500, 2, 9, NO_VALUE, NO_VALUE};
        int32_t blobLength = 0;
        std::string blob;
        uint32_t extraLength = 0;
    };
    void entry(const Entry& e) {
        u32(uint32_t(e.id));
        u32(0);
        text("marker");
        u8(int(e.strings.size()));
        for (const std::string& s : e.strings) text(s);
        u8(int(e.values.size()));
        for (int32_t v : e.values) u32(uint32_t(v));
        u8(1);
        u32(uint32_t(e.blobLength));
        raw(e.blob.c_str());
        u32(e.extraLength);
    }
    void footer() {
        raw("BING");
        for (int i = 0; i < 16; ++i) u8(0);
        raw("BONG");
    }
    // The body with a correct trailer, as a file.
    std::string file() const {
        std::string out(bytes.begin(), bytes.end());
        uint8_t trailer[TRAILER_SIZE];
        makeIntegrityTrailer(bytes.data(), int32_t(bytes.size()), trailer);
        return out + std::string(trailer, trailer + TRAILER_SIZE);
    }
};

TEST(StringCoding, RoundTripsAndRefusesWhatDoesNotFit) {
    const std::string longest(255, 'z');
    for (const std::string& text : {std::string(""), std::string("Lark Emberly"), longest}) {
        uint8_t coded[300];
        const size_t n = encodeFileString(text.c_str(), coded, sizeof coded);
        ASSERT_EQ(n, text.size() + 1);
        EXPECT_TRUE(text.empty() || coded[0] != uint8_t(text[0]));  // scrambled
        char back[ENTRY_TEXT_SIZE];
        EXPECT_EQ(decodeFileString(coded, n + 5, back, sizeof back), n);
        EXPECT_EQ(back, text);
        EXPECT_EQ(decodeFileString(coded, n - 1, back, sizeof back), 0u);  // no terminator in reach
    }
    const std::string tooLong(256, 'z');
    uint8_t coded[300];
    ASSERT_EQ(encodeFileString(tooLong.c_str(), coded, sizeof coded), 257u);
    char back[ENTRY_TEXT_SIZE];
    EXPECT_EQ(decodeFileString(coded, 257, back, sizeof back), 0u);
    EXPECT_EQ(encodeFileString("abc", coded, 3), 0u);
}

TEST_F(HighScores, TiesRankBelowTheOlderEntryAndDuplicatesAreKeptOnce) {
    addResult("Ann", 500, 1);
    addResult("Bob", 700, 2);
    addResult("Cyd", 500, 3);
    addResult("Cyd", 500, 3);  // the very same entry
    addResult("Ann", 500, 4);  // same name and score, another id
    const std::vector<std::string> all = ranking();
    const std::vector<std::string> top(all.begin(), all.begin() + 5);
    EXPECT_EQ(top, (std::vector<std::string>{"Bob:700:2", "Ann:500:1", "Cyd:500:3", "Ann:500:4",
                                             ":0:" + std::to_string(NO_VALUE)}));
    EXPECT_EQ(entryValue(0, 1), 3);
    EXPECT_EQ(entryValue(0, 3), 0);  // no value
    EXPECT_EQ(entryValue(15, 0), 0);
    EXPECT_EQ(entryValue(0, 5), 0);
    EXPECT_STREQ(entryString(-1, 0), "");
    EXPECT_STREQ(entryString(0, 5), "");
}

TEST_F(HighScores, DefaultsAreFifteenDistinctRoundScores) {
    fillDefaultHighScores(300, 800);
    std::set<std::pair<std::string, int32_t>> seen;
    for (int r = 0; r < HIGH_SCORE_CAPACITY; ++r) {
        const int32_t v = entryValue(r, 0);
        EXPECT_GE(v, 300);
        EXPECT_LE(v, 800);
        EXPECT_EQ(v % 10, 0);
        EXPECT_EQ(highScores.entries[r].id, 0);
        EXPECT_TRUE(r == 0 || v <= entryValue(r - 1, 0));
        seen.insert({entryString(r, 0), v});
    }
    EXPECT_EQ(seen.size(), size_t(HIGH_SCORE_CAPACITY));
    // A new result equal to the last one does not enter the table; one above it does.
    const std::vector<std::string> before = ranking();
    addResult("Newcomer", entryValue(14, 0), 9);
    EXPECT_EQ(ranking(), before);
    addResult("Newcomer", entryValue(14, 0) + 1, 9);
    EXPECT_NE(ranking(), before);
}

TEST_F(HighScores, TheFileHoldsTheWholeTableAndReadsBack) {
    fillDefaultHighScores(300, 800);
    addResult("Mira", 900, 4321);
    ASSERT_TRUE(writeHighScores(HIGH_SCORES_FILE));
    const std::string file = readText("data/scores.vhs");
    EXPECT_EQ(file.substr(0, 4), "VGRS");
    EXPECT_EQ(file[8], 1);
    char identifier[ENTRY_TEXT_SIZE];
    const size_t a = decodeFileString(reinterpret_cast<const uint8_t*>(file.data()) + 9, file.size() - 9, identifier,
                                      sizeof identifier);
    EXPECT_STREQ(identifier, "BEADRANKS1");
    EXPECT_EQ(file.substr(10 + a, 4), "VHSB");
    EXPECT_EQ(uint8_t(file[a + 15]), 15);
    EXPECT_EQ(file.substr(file.size() - TRAILER_SIZE - 24, 4), "BING");
    EXPECT_EQ(file.substr(file.size() - TRAILER_SIZE - 4, 4), "BONG");

    const std::vector<std::string> written = ranking();
    clearHighScores();
    ASSERT_TRUE(readHighScores(HIGH_SCORES_FILE));
    EXPECT_EQ(ranking(), written);
    EXPECT_EQ(entryValue(0, 2), 12);
}

TEST_F(HighScores, AChangedOrForeignFileIsNotRead) {
    fillDefaultHighScores(300, 800);
    ASSERT_TRUE(writeHighScores(HIGH_SCORES_FILE));
    const std::string file = readText("data/scores.vhs");
    const std::vector<std::string> table = ranking();
    for (size_t at = 0; at < file.size(); at += 97) {
        std::string changed = file;
        changed[at] = char(changed[at] + 1);
        writeText("data/scores.vhs", changed);
        EXPECT_FALSE(readHighScores(HIGH_SCORES_FILE)) << at;
    }
    writeText("data/scores.vhs", file + "!");
    EXPECT_FALSE(readHighScores(HIGH_SCORES_FILE));

    struct Case {
        const char* name;
        std::string identifier;
        int version;
    };
    for (const Case& c : {Case{"other game", "BEADRANKS2", 1}, Case{"case matters", "BeadRanks1", 1},
                          Case{"version", "BEADRANKS1", 2}}) {
        FileBuilder b;
        b.header(1, c.identifier, c.version);
        b.entry({});
        b.footer();
        writeText("data/scores.vhs", b.file());
        EXPECT_FALSE(readHighScores(HIGH_SCORES_FILE)) << c.name;
    }
    EXPECT_FALSE(readHighScores("missing.vhs"));
    EXPECT_EQ(ranking(), table);
}

// Each damage breaks one check of the reader and comes with its intact twin,
// the same file without that damage, which is read: a damage the reader
// would refuse for some other reason proves nothing of its own check. A good
// entry comes first, and nothing of it may be kept when the file is refused.
// Three checks have another behind them that refuses their cases too: a body
// that ends at its version byte has no identifier to read, and a blob length
// below 0 or past the end fails again as the blob is skipped.
TEST_F(HighScores, EachDamageIsRefusedByItsOwnCheckAndTheFileAsAWhole) {
    using Entry = FileBuilder::Entry;
    // A good entry, then the given one as the last, then the footer; cut to
    // keep bytes of the last entry when keep is set.
    auto withLastEntry = [](const Entry& last, size_t keep = 0) {
        FileBuilder b;
        b.header(2);
        b.entry(Entry{});
        const size_t lastStart = b.bytes.size();
        b.entry(last);
        b.footer();
        if (keep) b.bytes.resize(lastStart + keep);
        return b.file();
    };
    auto withHeader = [](const std::string& identifier, int version) {
        FileBuilder b;
        b.header(2, identifier, version);
        b.entry(Entry{});
        b.entry(Entry{});
        b.footer();
        return b.file();
    };
    // A header without entries and an extra header block of extraLength,
    // followed by 4 bytes; cut to keep bytes when keep is set.
    auto headerOnly = [](uint32_t extraLength, size_t keep = 0) {
        FileBuilder b;
        b.header(0, "BEADRANKS1", 1, extraLength);
        b.raw("xxxx");
        if (keep) b.bytes.resize(keep);
        return b.file();
    };
    auto strings = [](std::vector<std::string> s) {
        Entry e;
        e.strings = std::move(s);
        return e;
    };
    auto values = [](std::vector<int32_t> v) {
        Entry e;
        e.values = std::move(v);
        return e;
    };
    auto blob = [](int32_t length, std::string bytes) {
        Entry e;
        e.blobLength = length;
        e.blob = std::move(bytes);
        return e;
    };
    auto extra = [](uint32_t length) {
        Entry e;
        e.extraLength = length;
        return e;
    };
    // A name of 255 characters whose first coded bytes read as the rest of an
    // entry (five values, the byte 1, no blob, no extra block): were a name
    // too long for its field passed over instead of refusing the file, the
    // last entry would end inside it and the file would be read.
    auto nameLike = [](size_t length) {
        std::vector<uint8_t> entryEnd = {5};
        entryEnd.insert(entryEnd.end(), 20, 16);  // five values
        entryEnd.insert(entryEnd.end(), {1, 0, 0, 0, 0, 0, 0, 0, 0});
        std::string name(length, 'n');
        for (size_t i = 0; i < entryEnd.size(); ++i) name[i] = char(entryEnd[i] - 0x4B - int(i));  // the coding
        return name;
    };
    struct Case {
        const char* check;
        std::string damaged, twin;
    };
    const Case cases[] = {
        {"a body past its version byte", headerOnly(4, 9), headerOnly(4)},
        {"format version 1", withHeader("BEADRANKS1", 2), withHeader("BEADRANKS1", 1)},
        {"the game's identifier", withHeader("BEADRANKS2", 1), withHeader("BEADRANKS1", 1)},
        // The identifier "BEADRANKS1" ends at 9 + 11; six bytes follow it before the count.
        {"six bytes after the identifier", headerOnly(4, 9 + 11 + 5), headerOnly(4)},
        {"the entry count is there", headerOnly(4, 9 + 11 + 6 + 2), headerOnly(4)},
        {"the extra header block is there", headerOnly(5), headerOnly(4)},
        {"at most five strings", withLastEntry(strings({"a", "b", "c", "d", "e", "f"})),
         withLastEntry(strings({"a", "b", "c", "d", "e"}))},
        {"at most five values", withLastEntry(values({1, 2, 3, 4, 5, 6})), withLastEntry(values({1, 2, 3, 4, 5}))},
        {"a string fits its 255 characters", withLastEntry(strings({std::string(256, 'n')})),
         withLastEntry(strings({std::string(255, 'n')}))},
        {"a refused string refuses the file", withLastEntry(strings({nameLike(256)})),
         withLastEntry(strings({nameLike(255)}))},
        {"a string ends within the file", withLastEntry(strings({"Marigold"}), 8 + 7 + 1 + 5),
         withLastEntry(strings({"Marigold"}))},
        {"a value is there", withLastEntry(Entry{}, 30), withLastEntry(Entry{})},
        {"a blob ends within the file", withLastEntry(blob(5000, "abc")), withLastEntry(blob(3, "abc"))},
        {"a blob length is not negative", withLastEntry(blob(-4, "")), withLastEntry(blob(0, ""))},
        {"an extra entry block ends within the file", withLastEntry(extra(0x7FFFFFF0)), withLastEntry(extra(0))},
    };
    for (const Case& c : cases) {
        clearHighScores();
        seedRandom(5);
        fillDefaultHighScores(300, 800);
        const std::vector<std::string> table = ranking();
        writeText("data/scores.vhs", c.damaged);
        EXPECT_FALSE(readHighScores(HIGH_SCORES_FILE)) << c.check;
        EXPECT_EQ(ranking(), table) << c.check;
        writeText("data/scores.vhs", c.twin);
        EXPECT_TRUE(readHighScores(HIGH_SCORES_FILE)) << "the intact twin of: " << c.check;
    }
}

TEST_F(HighScores, UnusualButSoundFilesAreRead) {
    FileBuilder empty;
    empty.header(0);
    empty.footer();
    writeText("data/scores.vhs", empty.file());
    fillDefaultHighScores(300, 800);
    clearHighScores();
    ASSERT_TRUE(readHighScores(HIGH_SCORES_FILE));
    EXPECT_EQ(entryValue(0, 0), 0);
    EXPECT_STREQ(entryString(0, 0), "");

    // Fewer strings and values, a blob, an extra block, and an empty slot.
    FileBuilder b;
    b.header(2);
    FileBuilder::Entry e;
    e.strings = {"Ola"};
    e.values = {640};
    e.blobLength = 3;
    e.blob = "xyz";
    e.extraLength = 0;
    b.entry(e);
    FileBuilder::Entry emptySlot;
    emptySlot.id = NO_VALUE;
    b.entry(emptySlot);
    b.footer();
    writeText("data/scores.vhs", b.file());
    ASSERT_TRUE(readHighScores(HIGH_SCORES_FILE));
    EXPECT_STREQ(entryString(0, 0), "Ola");
    EXPECT_EQ(entryValue(0, 0), 640);
    EXPECT_EQ(entryValue(0, 1), 0);
    ASSERT_EQ(highScores.entries[0].blobLength, 3);
    EXPECT_EQ(std::string(highScores.entries[0].blob, highScores.entries[0].blob + 3), "xyz");
    EXPECT_EQ(entryValue(1, 0), 0);

    // The blob survives writing and reading again.
    ASSERT_TRUE(writeHighScores(HIGH_SCORES_FILE));
    clearHighScores();
    ASSERT_TRUE(readHighScores(HIGH_SCORES_FILE));
    ASSERT_EQ(highScores.entries[0].blobLength, 3);
    EXPECT_EQ(highScores.entries[0].blob[2], 'z');
}

TEST_F(HighScores, AFailedWriteKeepsTheEarlierFileAndTheTable) {
    fillDefaultHighScores(300, 800);
    ASSERT_TRUE(writeHighScores(HIGH_SCORES_FILE));
    const std::string before = readText("data/scores.vhs");
    addResult("Mira", 950, 5);
    const std::vector<std::string> table = ranking();
    fake.writeBudget = 100;  // the medium fills up in the middle of the file
    EXPECT_FALSE(writeHighScores(HIGH_SCORES_FILE));
    fake.writeBudget = -1;
    EXPECT_EQ(readText("data/scores.vhs"), before);
    EXPECT_EQ(ranking(), table);
}

}  // namespace
}  // namespace br::test
