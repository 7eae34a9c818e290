// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the resting main loop runs its frames: a screen of the test's own asks
// for a time and the headless program, resting as the window does (--rest),
// must run its next frame then, within one frame period of 31 ms, and no
// frame before it; unseen, a time that only redraws the picture wakes
// nothing, and every frame skipped is caught up once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/frame_demand.h"
#include "support/one_screen.h"

namespace br {
namespace {

constexpr uint32_t PERIOD = 31;  // the game's 30 frames a second
// The start's fade-in runs every frame until about 500 ms; the screen then rests.
constexpr uint32_t AFTER_FADE = 700;

using test::oneScreen;

class WakeTimes : public test::OneScreen {};

TEST_F(WakeTimes, AWakeTimeEndsTheRestSeenOrUnseenAndARedrawTimeOnlySeen) {
    struct Case {
        const char* name;
        bool redraw;  // redrawAt, else wakeAt
        bool unseen;  // the window loses the focus at 1000 ms
        bool wakes;   // a frame runs at 1500 ms
    };
    const Case cases[] = {
        {"wake time, seen", false, false, true},
        {"wake time, unseen", false, true, true},
        {"redraw time, seen", true, false, true},
        {"redraw time, unseen", true, true, false},
    };
    for (const Case& c : cases) {
        oneScreen = test::OneScreenRun{};
        if (c.redraw)
            oneScreen.draw = [] {
                if (millisecondsSinceStart() < 1500) redrawAt(1500);
            };
        else
            oneScreen.draw = [] {
                if (millisecondsSinceStart() < 1500) wakeAt(1500);
            };
        // A message at 1000 ms (the focus lost, or a move of the mouse) is answered by a frame.
        ASSERT_EQ(run(std::string(c.unseen ? "1000 focus-lost\n" : "1000 move 5 5\n") + "3000 close\n", {"--rest"}), 0)
            << c.name;
        const std::vector<uint32_t> frames = framesFrom(AFTER_FADE);
        ASSERT_FALSE(frames.empty()) << c.name << ": no frame answered the message at 1000 ms";
        EXPECT_GE(frames[0], 1000u) << c.name;
        EXPECT_LT(frames[0], 1000 + PERIOD) << c.name;
        ASSERT_EQ(frames.size(), c.wakes ? 2u : 1u)
            << c.name << ": frames from " << frames[0] << " to " << frames.back();
        if (c.wakes) {
            EXPECT_GE(frames[1], 1500u) << c.name;
            EXPECT_LT(frames[1], 1500 + PERIOD) << c.name;
        }
    }
}

// Unseen, every frame may be skipped: a picture that moves only for the eye
// has each skipped frame caught up by the catch-up it asked for, and a frame
// that no catch-up can stand for runs late, at its own time; either way each
// frame time a period apart from the last frame run up to the frame that ends
// the rest is taken once.
std::vector<uint32_t> caughtUp;
void recordCaughtUp(const SkippedFrames& frames) {
    for (uint32_t i = 0; i < frames.count; ++i) caughtUp.push_back(frames.at(i));
}

TEST_F(WakeTimes, EveryFrameSkippedUnseenIsCaughtUpOrRunLateOnceAtItsTime) {
    for (const bool everyFrame : {false, true}) {
        const char* what = everyFrame ? "every frame needed" : "moving while seen";
        oneScreen = test::OneScreenRun{};
        caughtUp.clear();
        if (everyFrame)
            oneScreen.draw = [] { needEveryFrame(); };
        else
            oneScreen.draw = [] { needEveryFrameWhileSeen(recordCaughtUp); };
        ASSERT_EQ(run("1000 focus-lost\n2000 focus-gained\n2500 close\n", {"--rest"}), 0) << what;
        std::vector<uint32_t> unseen;  // the frames run without the focus
        uint32_t gained = 0;           // the frame that answered the focus gained
        for (size_t i = 0; i < oneScreen.frameMs.size(); ++i) {
            if (!oneScreen.focusedAtFrame[i]) unseen.push_back(oneScreen.frameMs[i]);
            if (oneScreen.focusedAtFrame[i] && oneScreen.frameMs[i] >= 2000 && !gained) gained = oneScreen.frameMs[i];
        }
        ASSERT_FALSE(unseen.empty()) << what << ": no frame answered the focus lost";
        const uint32_t lost = unseen[0];
        ASSERT_GE(lost, 1000u) << what;
        ASSERT_LT(lost, 1000 + PERIOD) << what;
        ASSERT_GE(gained, 2000u) << what << ": no frame answered the focus gained";
        std::vector<uint32_t> skipped;
        for (uint32_t at = lost + PERIOD; at < gained; at += PERIOD) skipped.push_back(at);
        if (everyFrame) {
            std::vector<uint32_t> late(unseen.begin() + 1, unseen.end());
            EXPECT_EQ(late, skipped) << what << ": the frames run late";
            EXPECT_TRUE(caughtUp.empty()) << what;
        } else {
            EXPECT_EQ(unseen.size(), 1u) << what << ": frames ran unseen after the one that answered the focus lost";
            EXPECT_EQ(caughtUp, skipped) << what << ": the frames caught up";
        }
    }
}

}  // namespace
}  // namespace br
