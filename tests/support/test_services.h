// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test fixtures: a back end on a simulated clock, and a services object whose
// relative paths land in a fresh temporary folder, with switches that make
// writes, renames or flushes fail the way a full disk or a pulled medium would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/file_layer.h"
#include "base/host_services.h"
#include "platform/backend.h"

namespace br::test {

// A clock that moves only when the program sleeps or a test sets it.
class SimulatedClock : public platform::Clock {
public:
    uint32_t now = 0;

    uint32_t tickCount() override { return now; }
    void sleep(uint32_t ms) override { now += ms; }
};

class TestServices : public HostServices {
public:
    long writeBudget = -1;  // bytes the "medium" still takes; -1 for no limit
    bool failRename = false;
    bool failFlush = false;

    size_t fileWrite(FileHandle file, const void* buffer, size_t count) override {
        if (writeBudget >= 0 && count > size_t(writeBudget)) {
            size_t taken = HostServices::fileWrite(file, buffer, size_t(writeBudget));
            writeBudget = 0;
            return taken;
        }
        if (writeBudget >= 0) writeBudget -= long(count);
        return HostServices::fileWrite(file, buffer, count);
    }
    bool fileRename(const char* from, const char* to) override {
        return !failRename && HostServices::fileRename(from, to);
    }
    bool fileFlush(FileHandle file) override { return !failFlush && HostServices::fileFlush(file); }
};

// Installs TestServices rooted in a new temporary folder with a "data/" write
// folder and a back end on the simulated clock (the stand-ins otherwise; a
// fixture may change parts of `backend` and install it again), and puts
// everything back afterwards.
class FileFixture : public testing::Test {
protected:
    std::filesystem::path root;
    TestServices fake;
    SimulatedClock clock;
    platform::Backend backend = platform::standInBackend();
    EngineServices* previous = nullptr;
    platform::Backend previousBackend{};

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directory(root / "data");
        fake.setProgramFolder((root.string() + "/").c_str());
        previous = installServices(&fake);
        previousBackend = platform::installedBackend();
        backend.clock = &clock;
        ASSERT_TRUE(platform::installBackend(backend));
        setReadFolder("");
        setWriteFolder("data/", false);
    }
    void TearDown() override {
        closeAllFiles();
        installServices(previous == &hostServices() ? nullptr : previous);
        platform::installBackend(previousBackend);
        std::filesystem::remove_all(root);
    }

    // Puts a part into the installed back end; nullptr puts the stand-in back.
    void useDisplay(platform::Display* display) {
        backend.display = display ? display : platform::standInBackend().display;
        ASSERT_TRUE(platform::installBackend(backend));
    }
    void useWaveOutput(platform::WaveOutput* output) {
        backend.wave = output ? output : platform::standInBackend().wave;
        ASSERT_TRUE(platform::installBackend(backend));
    }

    std::string readText(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeText(const std::string& relative, const std::string& text) const {
        std::ofstream out(root / relative, std::ios::binary);
        out << text;
    }
    void writeBytes(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        writeText(relative, std::string(bytes.begin(), bytes.end()));
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(root / relative); }
};

}  // namespace br::test
