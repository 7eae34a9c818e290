// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A controller's device file opened for waits: what it sent is drained whole,
// so that the next wait sleeps; a device gone is told; one that cannot be
// opened is no watch.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/instance.h"

namespace br::platform {
namespace {

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

TEST(DeviceWatch, NewsFromTheDeviceIsDrainedWhole) {
    char folder[] = "/tmp/beadranks-device-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/event0";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const int watch = watchDevice(path.c_str());
    ASSERT_GE(watch, 0);
    const int device = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(device, 0);
    EXPECT_FALSE(readable(watch));
    // More than one read's worth (a read takes 4096 bytes at most): four hundred input events of 24 bytes.
    const std::string news(400 * 24, 'e');
    ASSERT_EQ(write(device, news.data(), news.size()), ssize_t(news.size()));
    EXPECT_TRUE(readable(watch));
    EXPECT_EQ(drainDevice(watch), long(news.size()));
    EXPECT_FALSE(readable(watch)) << "news was left behind: the next wait would not sleep";
    ASSERT_EQ(write(device, news.data(), 24), 24);
    EXPECT_TRUE(readable(watch));
    // The device gone (here: its writer): readable for ever, and said to be gone.
    close(device);
    EXPECT_EQ(drainDevice(watch), -1);
    unwatchDevice(watch);
    unlink(path.c_str());
    rmdir(folder);

    EXPECT_EQ(watchDevice(nullptr), -1);
    EXPECT_EQ(watchDevice(""), -1);
    EXPECT_EQ(watchDevice("/nonexistent/event9"), -1);
}

TEST(DeviceWatch, ADeviceMadeOrRemovedInTheFolderIsNews) {
    char folder[] = "/tmp/beadranks-devices-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const int watch = watchDeviceFolder(folder);
    ASSERT_GE(watch, 0);
    EXPECT_EQ(drainDevice(watch), 0) << "nothing happened yet";
    const std::string device = std::string(folder) + "/event3";
    close(open(device.c_str(), O_CREAT | O_WRONLY, 0600));
    EXPECT_TRUE(readable(watch));
    EXPECT_GT(drainDevice(watch), 0);
    EXPECT_FALSE(readable(watch));
    unlink(device.c_str());
    EXPECT_GT(drainDevice(watch), 0);
    unwatchDevice(watch);
    rmdir(folder);
    EXPECT_EQ(watchDeviceFolder("/nonexistent/input"), -1);
}

}  // namespace
}  // namespace br::platform
