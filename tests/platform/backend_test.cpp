// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The back end record: installed only whole, its parts reached through the
// accessors, and a recording clock whose readings replay in order.
#include "platform/backend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/headless/headless_wave_output.h"
#include "platform/headless/headless_window.h"
#include "platform/input_script.h"
#include "platform/memory/memory_display.h"
#include "platform/window.h"
#include "support/test_services.h"

namespace br::platform {
namespace {

// The installed back end is shared by the whole process, and the tests install records that point
// at their own local objects. Putting the earlier record back keeps those pointers from being used
// by a later test.
class BackendRecord : public testing::Test {
protected:
    Backend previous{};
    void SetUp() override { previous = installedBackend(); }
    void TearDown() override { installBackend(previous); }
};

TEST_F(BackendRecord, ARecordWithAPartMissingIsRefusedAndChangesNothing) {
    MemoryDisplay display({240, 320, 2, 480, 16, DISPLAY_FORMAT_565});
    HeadlessWaveOutput wave;
    test::SimulatedClock clock;
    Backend whole = standInBackend();
    whole.display = &display;
    whole.wave = &wave;
    whole.clock = &clock;
    ASSERT_TRUE(installBackend(whole));

    // Each copy lacks exactly one part, so a refusal can only come from that part.
    Backend missing[5] = {whole, whole, whole, whole, whole};
    missing[0].window = nullptr;
    missing[1].display = nullptr;
    missing[2].wave = nullptr;
    missing[3].clock = nullptr;
    missing[4].files = nullptr;
    // All five accessors are checked after each refusal, so a record that was installed in part
    // before being refused would show.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(installBackend(missing[i])) << "part " << i;
        EXPECT_EQ(&platform::display(), &display) << "part " << i;
        EXPECT_EQ(&waveOutput(), &wave) << "part " << i;
        EXPECT_EQ(&systemClock(), &clock) << "part " << i;
        EXPECT_EQ(&windowSystem(), whole.window) << "part " << i;
        EXPECT_EQ(&systemFiles(), whole.files) << "part " << i;
    }
    // Changing the local clock after the install shows that the accessor reaches this very object.
    clock.now = 1234;
    EXPECT_EQ(systemClock().tickCount(), 1234u);
}

TEST_F(BackendRecord, TheStandInsNeitherOpenNorPlay) {
    ASSERT_TRUE(installBackend(standInBackend()));
    EXPECT_FALSE(windowSystem().createWindow("t", 240, 320));
    EXPECT_FALSE(platform::display().open(240, 320));
    // A caller gets a null picture from a display that did not open, so it has to check before
    // drawing.
    EXPECT_EQ(platform::display().beginDraw(), nullptr);
    EXPECT_FALSE(waveOutput().open({22050, 1, 16}));
    const int16_t samples[4] = {};
    EXPECT_FALSE(waveOutput().play({samples, sizeof samples, 0}, WAVE_FULL_VOLUME));
    // Clock and files from the standard library alone: a clock that moves,
    // files that go, and no program folder (paths stay relative).
    const uint32_t before = systemClock().tickCount();
    systemClock().sleep(5);
    // The unsigned difference stays right if the counter wraps during the sleep: from 0xFFFFFFFE
    // to 3 is still 5.
    EXPECT_GE(systemClock().tickCount() - before, 5u);
    // The buffer starts as "x" so that the empty result proves the call wrote to it.
    char folder[512] = "x";
    EXPECT_TRUE(systemFiles().programFolder(folder, sizeof folder));
    EXPECT_STREQ(folder, "");
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("beadranks-stand-in-" + std::to_string(getpid()))).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(systemFiles().syncFile(file));
    std::fclose(file);
    EXPECT_TRUE(systemFiles().deleteFile(path.c_str()));
    EXPECT_FALSE(systemFiles().deleteFile(path.c_str())) << "already gone";
}

// Every reading of a recording clock is written, and a replay of the file
// gives the same readings back in the same order, sleeps included.
TEST(RecordingClock, ReadingsReplayInOrder) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("beadranks-clock-" + std::to_string(getpid()) + ".txt");
    test::SimulatedClock source;
    source.now = 500;
    InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path.c_str(), "test"));
    RecordingClock clock(source, &recorder);
    std::vector<uint32_t> read;
    read.push_back(clock.tickCount());
    // The replay below never sleeps, yet its second reading is 533, because the recorded readings
    // already contain the 33 ms.
    clock.sleep(33);
    EXPECT_EQ(source.now, 533u) << "a sleep reaches the source";
    read.push_back(clock.tickCount());
    // No time passes between these two readings, but both must be written, or every later reading
    // in the replay would come one call early.
    read.push_back(clock.tickCount());
    // A value above the signed 32-bit range checks that readings keep all their bits through the
    // text file.
    source.now = 0xFFFFFFF0u;
    read.push_back(clock.tickCount());
    // Closed before loading, so that everything recorded is in the file.
    recorder.close();

    InputScript script;
    char error[160] = "";
    ASSERT_TRUE(loadInputScript(path.c_str(), script, error, sizeof error)) << error;
    std::filesystem::remove(path);
    ASSERT_TRUE(script.recorded);
    ScriptPlayer player;
    player.load(&script);
    std::vector<uint32_t> replayed;
    // One call for each recorded reading, four in all, uses up the script, which finished() then
    // confirms.
    for (size_t i = 0; i < read.size(); ++i) replayed.push_back(player.tickCount());
    EXPECT_EQ(replayed, (std::vector<uint32_t>{500, 533, 533, 0xFFFFFFF0u}));
    EXPECT_EQ(replayed, read);
    EXPECT_FALSE(player.diverged());
    EXPECT_TRUE(player.finished());

    RecordingClock unrecorded(source, nullptr);
    source.now = 7;
    EXPECT_EQ(unrecorded.tickCount(), 7u) << "without a recorder the clock reads through";
}

// The window systems' queue: first in, first out; full, it drops what comes; a move can stand in for the
// move before it.
TEST(MessageQueue, KeepsOrderDropsWhenFullAndReplacesTheNewestMove) {
    MessageQueue<3> queue;
    // The x values tell the messages apart once they are taken out: 1 for the press, 3 for the
    // first move, 5 for the move that replaces it.
    const Message down{MessageType::ButtonDown, 0, 1, 2}, move{MessageType::MouseMove, 0, 3, 4},
        later{MessageType::MouseMove, 0, 5, 6}, up{MessageType::ButtonUp, 0, 5, 6};
    EXPECT_FALSE(queue.replaceLast(MessageType::MouseMove, later)) << "nothing to replace";
    queue.push(down);
    EXPECT_FALSE(queue.replaceLast(MessageType::MouseMove, later)) << "the newest is not a move";
    queue.push(move);
    // The replacement takes the old move's place and the queue still holds two, so the release
    // below fills the third and last slot.
    EXPECT_TRUE(queue.replaceLast(MessageType::MouseMove, later));
    queue.push(up);
    queue.push(down);  // full: dropped
    Message m{};
    std::vector<int32_t> taken;
    while (queue.pop(m)) taken.push_back(int32_t(m.type) * 100 + m.x);
    // Type times 100 plus x checks order and content together; the move shows 5, not 3, and the
    // second press is absent.
    EXPECT_EQ(taken, (std::vector<int32_t>{int32_t(MessageType::ButtonDown) * 100 + 1,
                                           int32_t(MessageType::MouseMove) * 100 + 5,
                                           int32_t(MessageType::ButtonUp) * 100 + 5}));
    queue.push(up);
    queue.clear();
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace br::platform
