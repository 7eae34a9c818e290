// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tracked allocator and whole-file transfer: see tracked_memory.h.
#include "base/tracked_memory.h"

#include "base/engine_services.h"
#include "base/file_layer.h"
#include "base/run_reset.h"

namespace br {

namespace {

// Hands out blocks from services() and keeps one record for each live block, found by a linear
// search on its address. Records 0 to live - 1 are in use without gaps: allocMemory appends, and
// freeMemory moves the last record into the hole. The table comes from services() too but has no
// record of itself. A record's address therefore holds only until the next allocation or release.
// loadFile and saveFile take their bounds from these records.
AllocationRecord* records = nullptr;
uint32_t capacity = 0;
uint32_t live = 0;

// Adds 4 bytes and rounds up to a multiple of 4: sizes 5 and 8 both give 12, a slack of 7 and of
// 4.
uint32_t allocatedSize(uint32_t size) { return (size + 4 + 3) & ~3u; }

AllocationRecord* findRecord(const void* block) {
    if (!block) return nullptr;
    for (uint32_t i = 0; i < live; ++i)
        if (records[i].address == block) return &records[i];
    return nullptr;
}

bool makeRoom() {
    if (live < capacity) return true;
    // Grows by a fifth, 3000 to 3600 at the first time. If the new table can't be had, the old one
    // stays as it was.
    uint32_t grown = capacity ? uint32_t(float(capacity) * 1.2f) : MEMORY_TABLE_START_CAPACITY;
    auto* bigger = static_cast<AllocationRecord*>(services().allocate(size_t(grown) * sizeof(AllocationRecord), 0));
    if (!bigger) return false;
    services().fillBytes(bigger, 0, size_t(grown) * sizeof(AllocationRecord));
    if (records) {
        services().copyBytes(bigger, records, size_t(live) * sizeof(AllocationRecord));
        services().release(records, size_t(capacity) * sizeof(AllocationRecord));
    }
    records = bigger;
    capacity = grown;
    return true;
}

}  // namespace

void* allocMemory(uint32_t size, uint8_t flags) {
    // The upper bound keeps the sum in allocatedSize from wrapping around.
    if (size == 0 || size > UINT32_MAX - 8) return nullptr;
    const uint32_t total = allocatedSize(size);
    // Room in the table comes first, so that no block is allocated that could not be recorded.
    if (!makeRoom()) return nullptr;
    void* block = services().allocate(total, flags);
    if (!block) return nullptr;
    records[live++] = AllocationRecord{block, size, uint8_t(total - size), flags};
    if (flags & MEM_ZERO) services().fillBytes(block, 0, size);
    return block;
}

void freeMemory(void* block) {
    AllocationRecord* r = findRecord(block);
    // An address without a record, null included, is ignored.
    if (!r) return;
    // The release must name the full size allocated, slack included, not the size asked for.
    services().release(block, size_t(r->size) + r->slack);
    *r = records[live - 1];
    records[--live] = AllocationRecord{};
}

uint32_t memorySize(const void* block) {
    const AllocationRecord* r = findRecord(block);
    return r ? r->size : 0;
}

void freeTransientMemory() {
    for (uint32_t i = 0; i < live;) {
        if (records[i].flags & MEM_KEEP)
            ++i;
        else
            freeMemory(records[i].address);  // the last record moves into place i
    }
}

void* loadFile(const char* path, void* block, uint32_t openFlags) {
    FileHandle file = openFile(path, openFlags);
    if (!file) return nullptr;
    const int32_t length = fileSize(file);
    void* result = nullptr;
    if (length > 0) {
        if (block) {
            const uint32_t room = memorySize(block);
            if (room > 0) {
                const bool fits = room >= uint32_t(length);
                readFile(file, block, fits ? length : int32_t(room));
                if (fits) result = block;
            }
        } else if ((result = allocMemory(uint32_t(length), 0)) != nullptr && readFile(file, result, length) != length) {
            freeMemory(result);  // the file changed under us: no half-filled block
            result = nullptr;
        }
    }
    closeFile(file);
    return result;
}

bool saveFile(const char* path, const void* block, uint32_t length, uint32_t openFlags) {
    if (!block) return false;
    const uint32_t size = memorySize(block);
    if (length == 0) length = size;
    // A block the table does not know has size 0: it needs an explicit length, which can't be
    // checked against its real size. The last test keeps the casts to int32_t below in range.
    if (length == 0 || (size > 0 && length > size) || length > uint32_t(INT32_MAX)) return false;
    FileHandle file = openFile(path, openFlags);
    if (!file) return false;
    const bool written = writeFile(file, block, int32_t(length)) == int32_t(length);
    // closeFile stands first, so the file is closed even after a short write, and a failed close
    // also counts as failure.
    return closeFile(file) && written;
}

const AllocationRecord* findAllocation(const void* block) { return findRecord(block); }
uint32_t liveBlockCount() { return live; }

uint64_t liveBlockBytes() {
    uint64_t bytes = 0;
    for (uint32_t i = 0; i < live; ++i) bytes += records[i].size;
    return bytes;
}
uint32_t memoryTableCapacity() { return capacity; }

namespace {
const ResetHook moduleReset(
    [] {
        // Kept blocks too: their owners have forgotten them in the stage before.
        while (live > 0) freeMemory(records[live - 1].address);
        if (records) services().release(records, size_t(capacity) * sizeof(AllocationRecord));
        // With pointer and capacity cleared, the next allocMemory starts a new table at the
        // starting capacity.
        records = nullptr;
        capacity = 0;
    },
    RESET_STORAGE);
}  // namespace

}  // namespace br
