// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage/hints.h"

#include <gtest/gtest.h>

#include "base/settings_store.h"
#include "stage/settings.h"

namespace br {
namespace {

// Pins how hint counts travel to and from the settings store, what each hint mode does to them,
// and which requests leave a hint pending. The tests share the global hints table, settings and
// option values, so set-up empties all of these before it registers the game's hints, and
// tear-down empties them again for whatever test runs next.
class Hints : public testing::Test {
protected:
    void SetUp() override {
        clearSettings();
        resetSettingsValues();
        releaseHints();
        resetHintCounts();
        registerGameHints();
    }
    void TearDown() override {
        releaseHints();
        clearSettings();
        resetSettingsValues();
    }
};

TEST_F(Hints, CountsPersistUnderInfoTipKeys) {
    // The keys count from 1 and the table from 0, so InfoTip1 fills hints[0] and hints[5] is saved
    // as InfoTip6.
    setSetting("InfoTip1", "7");
    setSetting("InfoTip2", "-3");     // negative reads as 0
    setSetting("InfoTip3", "98304");  // low 16 bits: 0x8000, negative: 0
    setSetting("InfoTip4", "65537");  // low 16 bits: 1
    loadHintCounts();
    EXPECT_EQ(hints[0].shownCount, 7);
    EXPECT_EQ(hints[1].shownCount, 0);
    EXPECT_EQ(hints[2].shownCount, 0);
    EXPECT_EQ(hints[3].shownCount, 1);
    EXPECT_EQ(hints[7].shownCount, 0);  // missing key
    hints[5].shownCount = 12;
    saveHintCounts();
    EXPECT_EQ(getSettingInt("InfoTip6"), 12);
    EXPECT_EQ(getSetting("InfoTip9"), nullptr);  // empty slots are not written
}

TEST_F(Hints, ModesAtTheStartOfAGame) {
    struct Case {
        int mode;
        int16_t expectCount3;  // slot 3 has limit 3
        int modeAfter;
    } cases[] = {
        {HINTS_SHOW_ALL, 0, HINTS_SHOW_ALL},
        {HINTS_AUTO, 2, HINTS_AUTO},
        {HINTS_RESET, 0, HINTS_AUTO},
        {HINTS_OFF, 3, HINTS_OFF},
    };
    // A start count of 2 under a limit of 3 tells the outcomes apart: 0 is cleared, 2 is kept, 3
    // is raised to the limit. HINTS_OFF must stay the last case, because the save after the loop
    // writes the counts it leaves.
    for (const Case& c : cases) {
        registerGameHints();
        hints[3].shownCount = 2;
        optionValue[OPTION_HINTS] = applyHintMode(c.mode);
        EXPECT_EQ(hints[3].shownCount, c.expectCount3) << c.mode;
        EXPECT_EQ(optionValue[OPTION_HINTS], c.modeAfter) << c.mode;
    }
    // Off: every count written equals its hint's limit.
    saveHintCounts();
    EXPECT_EQ(getSettingInt("InfoTip1"), 100);
    EXPECT_EQ(getSettingInt("InfoTip2"), 3);
    EXPECT_EQ(getSettingInt("InfoTip5"), 255);
}

TEST_F(Hints, RequestsRespectLimitsMarksAndEmptySlots) {
    requestHint(6);
    EXPECT_EQ(hints[6].pending, 1);
    // Slot 1 has limit 3, so a count of 3 is already used up and the request is ignored.
    hints[1].shownCount = 3;
    requestHint(1);
    EXPECT_EQ(hints[1].pending, 0);
    hints[2].gameMark = 1;
    requestHint(2);
    EXPECT_EQ(hints[2].pending, 0);
    clearHintMarks();
    requestHint(2);
    EXPECT_EQ(hints[2].pending, 1);
    requestHint(12);  // no text
    requestHint(40);  // out of range
    EXPECT_EQ(hints[12].pending, 0);
    EXPECT_STREQ(hints[7].text, "Try to make lines of 5 of a single color.");
}

}  // namespace
}  // namespace br
