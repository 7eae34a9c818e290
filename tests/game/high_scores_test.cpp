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
    void header(uint32_t count, const std::string& identifier = "BEADRANKS1", int version = 1) {
        raw("VGRS");
        u32(1234);
        u8(version);
        text(identifier);
        u8(1);
        raw("VHSB");
        u8(0);
        u32(count);
        u32(0);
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

TEST_F(HighScores, ADamagedFileIsRejectedAsAWhole) {
    using Entry = FileBuilder::Entry;
    Entry sixStrings;
    sixStrings.strings.assign(6, "x");
    Entry sixValues;
    sixValues.values.assign(6, 1);
    Entry longName;
    longName.strings[0] = std::string(256, 'n');
    Entry blobBeyond;
    blobBeyond.blobLength = 5000;
    blobBeyond.blob = "abc";
    Entry negativeBlob;
    negativeBlob.blobLength = -4;
    Entry extraBeyond;
    extraBeyond.extraLength = 0x7FFFFFF0;
    struct Case {
        const char* name;
        Entry bad;
        size_t cutTo;  // 0: the whole body
    };
    const Case cases[] = {
        {"six strings", sixStrings, 0},   {"six values", sixValues, 0},       {"256 characters", longName, 0},
        {"blob beyond", blobBeyond, 0},   {"negative blob", negativeBlob, 0}, {"extra block beyond", extraBeyond, 0},
        {"entry cut short", Entry{}, 30},
    };
    fillDefaultHighScores(300, 800);
    const std::vector<std::string> table = ranking();
    for (const Case& c : cases) {
        FileBuilder b;
        b.header(3);
        b.entry(Entry{});  // a good entry comes first: nothing of it may be kept
        const size_t badStart = b.bytes.size();
        b.entry(c.bad);
        if (c.cutTo) b.bytes.resize(badStart + c.cutTo);
        writeText("data/scores.vhs", b.file());
        EXPECT_FALSE(readHighScores(HIGH_SCORES_FILE)) << c.name;
        EXPECT_EQ(ranking(), table) << c.name;
    }
    FileBuilder headerBeyond;
    headerBeyond.header(0);
    headerBeyond.bytes[headerBeyond.bytes.size() - 4] = 0x40;  // an extra header block past the end
    writeText("data/scores.vhs", headerBeyond.file());
    EXPECT_FALSE(readHighScores(HIGH_SCORES_FILE));
    EXPECT_EQ(ranking(), table);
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
