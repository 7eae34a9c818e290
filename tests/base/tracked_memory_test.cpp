// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/tracked_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/test_services.h"

namespace br {
namespace {

// Each test frees what it made, so the shared table starts and ends as it was.
class TrackedMemory : public test::FileFixture {};

// The expected slack is the padding up to a multiple of four plus four more bytes: 10 is padded by
// 2 and gives 6, 13 by 3 and gives 7, and 12 needs none and gives 4.
TEST_F(TrackedMemory, AllocationRecordsSizeSlackAndZeroes) {
    struct Case {
        uint32_t size;
        uint8_t slack;
    } cases[] = {{10, 6}, {12, 4}, {13, 7}, {1, 7}, {4, 4}};
    for (const Case& c : cases) {
        auto* block = static_cast<uint8_t*>(allocMemory(c.size, MEM_ZERO));
        ASSERT_NE(block, nullptr);
        const AllocationRecord* r = findAllocation(block);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->size, c.size);
        EXPECT_EQ(r->slack, c.slack) << c.size;
        EXPECT_EQ(r->flags, MEM_ZERO);
        EXPECT_EQ(memorySize(block), c.size);
        for (uint32_t i = 0; i < c.size; ++i) EXPECT_EQ(block[i], 0);
        freeMemory(block);
        // With its record gone, the block has size 0, the same answer an address that was never
        // allocated gets.
        EXPECT_EQ(memorySize(block), 0u);
    }
}

TEST_F(TrackedMemory, ZeroSizeAndUnknownBlocks) {
    const uint32_t before = liveBlockCount();
    // A request for no bytes returns null and adds no record, so there is nothing to free.
    EXPECT_EQ(allocMemory(0, 0), nullptr);
    EXPECT_EQ(liveBlockCount(), before);
    int onTheStack = 0;
    freeMemory(&onTheStack);  // ignored
    freeMemory(nullptr);
    EXPECT_EQ(liveBlockCount(), before);
    EXPECT_EQ(memorySize(&onTheStack), 0u);
}

TEST_F(TrackedMemory, FreeingMovesTheLastRecordIntoTheGap) {
    const uint32_t before = liveBlockCount();
    void* a = allocMemory(8, 0);
    void* b = allocMemory(16, 0);
    void* c = allocMemory(24, 0);
    freeMemory(a);
    EXPECT_EQ(liveBlockCount(), before + 2);
    EXPECT_EQ(memorySize(b), 16u);
    EXPECT_EQ(memorySize(c), 24u);
    // The records of a, b and c lie side by side, and freeing a moves c's record to just before
    // b's. A record pointer must therefore not be kept across a free.
    EXPECT_EQ(findAllocation(c), findAllocation(b) - 1) << "the former third record takes the first's place";
    freeMemory(b);
    freeMemory(c);
    EXPECT_EQ(liveBlockCount(), before);
}

TEST_F(TrackedMemory, TableGrowsByOneFifthWhenFull) {
    std::vector<void*> blocks;
    while (liveBlockCount() < MEMORY_TABLE_START_CAPACITY) blocks.push_back(allocMemory(4, 0));
    // A table filled to its last place has not grown yet. The next block makes it grow, from 3000
    // by 600 to 3600.
    EXPECT_EQ(memoryTableCapacity(), 3000u);
    blocks.push_back(allocMemory(4, 0));
    EXPECT_EQ(memoryTableCapacity(), 3600u);
    for (void* b : blocks) EXPECT_EQ(memorySize(b), 4u);  // every record survived the move
    for (void* b : blocks) freeMemory(b);
}

TEST_F(TrackedMemory, TransientSweepKeepsOnlyKeptBlocks) {
    const uint32_t before = liveBlockCount();
    void* kept = allocMemory(32, MEM_KEEP);
    // The pointers are dropped on purpose, since the sweep frees these blocks. Neither 0 nor
    // MEM_ZERO contains MEM_KEEP, so all five go.
    for (int i = 0; i < 5; ++i) allocMemory(16, i % 2 ? 0 : MEM_ZERO);
    void* keptToo = allocMemory(8, MEM_KEEP | MEM_ZERO);
    freeTransientMemory();
    EXPECT_EQ(memorySize(kept), 32u);
    EXPECT_EQ(memorySize(keptToo), 8u);
    // The sweep covers the whole table, so this count holds only if no block without MEM_KEEP was
    // live when the test began.
    EXPECT_EQ(liveBlockCount(), before + 2);
    freeMemory(kept);
    freeMemory(keptToo);
}

TEST_F(TrackedMemory, LoadFileWholeOrIntoABlock) {
    writeText("data/f.bin", std::string(150, 'z'));
    // Without a destination, loadFile allocates a tracked block of the file's size, which the
    // caller has to free.
    void* whole = loadFile("f.bin", nullptr, OPEN_IN_WRITE_FOLDER);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(memorySize(whole), 150u);
    EXPECT_EQ(std::memcmp(whole, std::string(150, 'z').data(), 150), 0);

    // The block starts zeroed, so a "z" in its last byte can only have come from the file.
    auto* small = static_cast<char*>(allocMemory(100, MEM_ZERO));
    EXPECT_EQ(loadFile("f.bin", small, OPEN_IN_WRITE_FOLDER), nullptr);  // did not fit
    EXPECT_EQ(small[99], 'z');                                           // but 100 bytes came in
    // A block larger than the file is fine, and the pointer passed in comes back as the sign of
    // success.
    void* large = allocMemory(200, 0);
    EXPECT_EQ(loadFile("f.bin", large, OPEN_IN_WRITE_FOLDER), large);

    char untracked[400];  // size unknown to the table: refused, nothing written
    std::memset(untracked, 1, sizeof untracked);
    EXPECT_EQ(loadFile("f.bin", untracked, OPEN_IN_WRITE_FOLDER), nullptr);
    EXPECT_EQ(untracked[0], 1);

    writeText("data/empty.bin", "");
    // An empty file gives null just as a missing one does, so the result alone does not tell them
    // apart.
    EXPECT_EQ(loadFile("empty.bin", nullptr, OPEN_IN_WRITE_FOLDER), nullptr);
    EXPECT_EQ(loadFile("missing.bin", nullptr, OPEN_IN_WRITE_FOLDER), nullptr);
    // The refused and failed loads above must have closed their files too.
    EXPECT_EQ(openFileCount(), 0);
    freeMemory(whole);
    freeMemory(small);
    freeMemory(large);
}

TEST_F(TrackedMemory, SaveFileWritesTheBlockOrTheGivenLength) {
    auto* block = static_cast<char*>(allocMemory(10, 0));
    std::memcpy(block, "0123456789", 10);
    const uint32_t flags = OPEN_WRITE | OPEN_IN_WRITE_FOLDER;
    // Length 0 means the whole block, with the size taken from the table.
    EXPECT_TRUE(saveFile("all.bin", block, 0, flags));
    EXPECT_EQ(readText("data/all.bin"), "0123456789");
    EXPECT_TRUE(saveFile("part.bin", block, 4, flags));
    EXPECT_EQ(readText("data/part.bin"), "0123");
    EXPECT_FALSE(saveFile("over.bin", block, 11, flags));  // beyond the block
    EXPECT_FALSE(saveFile("none.bin", nullptr, 4, flags));
    char plain[4] = {'a', 'b', 'c', 'd'};
    EXPECT_FALSE(saveFile("plain.bin", plain, 0, flags));  // unknown size
    // A given length is enough for memory the table does not know, as there is no recorded size to
    // check it against.
    EXPECT_TRUE(saveFile("plain.bin", plain, 4, flags));
    EXPECT_EQ(readText("data/plain.bin"), "abcd");
    // A save that fails partway must leave the earlier all.bin whole, not cut short or half
    // replaced.
    fake.writeBudget = 2;
    EXPECT_FALSE(saveFile("all.bin", block, 0, flags));
    EXPECT_EQ(readText("data/all.bin"), "0123456789");
    freeMemory(block);
}

}  // namespace
}  // namespace br
