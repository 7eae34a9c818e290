// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hold on a key's release: a key pressed and let go between two frames is
// let go a frame later, and nothing overtakes the release it holds back.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/key_release_hold.h"

namespace br::platform {
namespace {

// Messages written short: "d27" key 27 down, "u27" up, "c112" a character,
// "p" and "r" the pointer's press and release.
Message parse(const std::string& word) {
    const uint32_t n = word.size() > 1 ? uint32_t(std::stoul(word.substr(1))) : 0;
    switch (word[0]) {
        case 'd': return {MessageType::KeyDown, n, 0, 0};
        case 'u': return {MessageType::KeyUp, n, 0, 0};
        case 'c': return {MessageType::Char, n, 0, 0};
        case 'p': return {MessageType::ButtonDown, 0, 1, 2};
        default: return {MessageType::ButtonUp, 0, 1, 2};
    }
}

std::string write(const Message& m) {
    switch (m.type) {
        case MessageType::KeyDown: return "d" + std::to_string(m.param);
        case MessageType::KeyUp: return "u" + std::to_string(m.param);
        case MessageType::Char: return "c" + std::to_string(m.param);
        case MessageType::ButtonDown: return "p";
        default: return "r";
    }
}

// Runs frames as the main loop does: the messages that came in before a frame
// ("d27 u27"), frame after frame ("|" between), are taken until the hold says
// the frame's messages end. Answers what each frame took, in the same form.
std::string play(const std::string& arrivals) {
    std::vector<std::string> frames(1);
    for (char c : arrivals) {
        if (c == '|')
            frames.emplace_back();
        else
            frames.back() += c;
    }
    KeyReleaseHold hold;
    std::deque<Message> source;
    std::string taken;
    for (size_t frame = 0; frame < frames.size() + 4; ++frame) {
        if (frame < frames.size()) {
            size_t at = 0;
            for (size_t space; at < frames[frame].size(); at = space + 1) {
                space = frames[frame].find(' ', at);
                if (space == std::string::npos) space = frames[frame].size();
                if (space > at) source.push_back(parse(frames[frame].substr(at, space - at)));
            }
        }
        if (frame > 0) taken += "|";
        std::string took;
        Message m;
        while (hold.next(m, [&](Message& out) {
            if (source.empty()) return false;
            out = source.front();
            source.pop_front();
            return true;
        }))
            took += (took.empty() ? "" : " ") + write(m);
        taken += took;
    }
    while (!taken.empty() && taken.back() == '|') taken.pop_back();
    return taken;
}

TEST(KeyReleaseHold, AReleaseInThePressesFrameWaitsForTheNextFrameAndNothingOvertakesIt) {
    struct Case {
        const char* arrivals;
        const char* taken;
    } cases[] = {
        // A tap within one frame: the release a frame later.
        {"d27 u27", "d27|u27"},
        // A slower press is left as it is.
        {"d27|u27", "d27|u27"},
        {"d27||u27", "d27||u27"},
        // What comes after a held release waits with it, in order.
        {"d80 c112 u80 d27 u27", "d80 c112|u80 d27|u27"},
        // Two taps of one key within a frame: each release a frame after its press.
        {"d65 u65 d65 u65", "d65|u65 d65|u65"},
        // The release of a key pressed in an earlier frame goes at once, beside a new press.
        {"d16|u16 d65", "d16|u16 d65"},
        // Key repeat: presses while the key is held, then the release.
        {"d40 d40 d40|d40 u40", "d40 d40 d40|d40|u40"},
        // A held release goes first in the next frame, ahead of what came for that frame.
        {"d13 u13|p r", "d13|u13 p r"},
        // Only keys are held: the pointer and typed characters go as they came.
        {"p r c97 c98", "p r c97 c98"},
        // A release of a key the hold never saw pressed (it went down before the window had the focus).
        {"u27 d27", "u27 d27"},
        // Key codes above the table's range are not the game's: they go through.
        {"d300 u300", "d300 u300"},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.arrivals), c.taken) << c.arrivals;
}

TEST(KeyReleaseHold, ClearForgetsTheHeldReleaseAndThePresses) {
    KeyReleaseHold hold;
    std::deque<Message> source = {parse("d27"), parse("u27")};
    const auto pull = [&](Message& out) {
        if (source.empty()) return false;
        out = source.front();
        source.pop_front();
        return true;
    };
    Message m;
    ASSERT_TRUE(hold.next(m, pull));
    EXPECT_FALSE(hold.next(m, pull));  // the release is held
    hold.clear();
    EXPECT_FALSE(hold.next(m, pull));  // and gone
    source = {parse("d27"), parse("u27")};
    hold.next(m, pull);
    hold.clear();  // the press is forgotten: its release goes at once
    ASSERT_TRUE(hold.next(m, pull));
    EXPECT_EQ(m.type, MessageType::KeyUp);
}

}  // namespace
}  // namespace br::platform
