// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tracked allocator: every run-time buffer is recorded with its size and
// flags, so that its size can be asked later, whole files move in and out of
// such blocks without sizes passed around, and every block not marked
// MEM_KEEP is released in one sweep at shutdown.
#pragma once

#include <cstddef>
#include <cstdint>

namespace br {

enum : uint8_t {
    MEM_KEEP = 0x02,  // survives freeTransientMemory
    MEM_ZERO = 0x04   // filled with zeros
};

struct AllocationRecord {
    void* address;  // nullptr marks a free record
    uint32_t size;  // as asked for
    uint8_t slack;  // bytes allocated beyond size (4 to 7)
    uint8_t flags;
};

constexpr uint32_t MEMORY_TABLE_START_CAPACITY = 3000;

void* allocMemory(uint32_t size, uint8_t flags);
void freeMemory(void* block);
uint32_t memorySize(const void* block);
void freeTransientMemory();

// Reads a whole file. Into a given block only when the table knows it: a file
// larger than the block fills the block and answers nullptr, so the caller
// learns it did not fit; a block the table does not know is refused.
void* loadFile(const char* path, void* block, uint32_t openFlags);
// Writes length bytes of block (0: the block's whole size). A length beyond a
// tracked block's size is refused.
bool saveFile(const char* path, const void* block, uint32_t length, uint32_t openFlags);

// Bookkeeping, for checks.
const AllocationRecord* findAllocation(const void* block);
uint32_t liveBlockCount();
// The bytes the live blocks were asked for, all together.
uint64_t liveBlockBytes();
uint32_t memoryTableCapacity();

}  // namespace br
