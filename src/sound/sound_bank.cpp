// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound archive: see sound_bank.h.
#include "sound/sound_bank.h"

#include "base/byte_order.h"
#include "base/file_layer.h"
#include "base/strings.h"
#include "base/tracked_memory.h"
#include "sound/sound_slots.h"

namespace br {

namespace {

// Reads the sound archive into memory and hands single sounds from it to loadSound. openSoundBank
// has readDirectoryAndData fill a scratch record, directory first and data block after it, and
// replaces the caller's record only when everything was read. Entries are offsets into that one
// owned block, so they serve until closeSoundBank frees it. An unusable entry is skipped alone,
// while a bad count or a short file refuses the whole archive.
bool readBE32(FileHandle file, uint32_t* value) {
    uint8_t b[4];
    if (readFile(file, b, 4) != 4) return false;
    *value = loadBE32(b);
    return true;
}

// Reads a 0-terminated name; false when the file ends first. A name too long
// for the field is read past and marks the entry unusable.
bool readEntryName(FileHandle file, SoundBankEntry& e) {
    int length = 0;
    for (;;) {
        uint8_t c = 0;
        if (readFile(file, &c, 1) != 1) return false;
        if (c == 0) break;
        if (length < SOUND_NAME_SIZE - 1) e.name[length] = char(c);
        // Counts the characters that were not stored too, so the test after the loop can tell a
        // cut name.
        ++length;
    }
    if (length > SOUND_NAME_SIZE - 1) {
        e.usable = false;
        length = 0;
    }
    e.name[length] = 0;
    return true;
}

bool readDirectoryAndData(FileHandle file, SoundBank& bank) {
    uint32_t count = 0;
    if (!readBE32(file, &count) || count > uint32_t(SOUND_BANK_CAPACITY)) return false;
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        SoundBankEntry& e = bank.entries[i];
        e.usable = true;
        if (!readBE32(file, &e.size) || !readBE32(file, &e.offset) || !readEntryName(file, e)) return false;
        total += e.size;
    }
    bank.count = int32_t(count);
    // An archive without data is accepted with data left null, which loadSoundFromBank checks for.
    if (total == 0) return true;
    // Tested before allocating, so a false size in the directory cannot claim memory; readFile's
    // count is a signed 32-bit value.
    if (total > uint64_t(INT32_MAX) || total > uint64_t(fileSize(file) - filePosition(file))) return false;
    bank.dataSize = uint32_t(total);
    bank.data = static_cast<uint8_t*>(allocMemory(bank.dataSize, 0));
    if (!bank.data) return false;
    if (readFile(file, bank.data, int32_t(bank.dataSize)) != int32_t(bank.dataSize)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        SoundBankEntry& e = bank.entries[i];
        // The sum is 64-bit so that a huge offset cannot wrap. With 1000 data bytes, offset 900
        // and size 200 reach 1100 and are refused.
        if (uint64_t(e.offset) + e.size > bank.dataSize) e.usable = false;
    }
    return true;
}

}  // namespace

void openSoundBank(SoundBank* bank, const char* path) {
    if (!bank) return;
    FileHandle file = openFile(path, OPEN_READ_ONLY);
    if (!file) return;
    static SoundBank reading;  // too large for the stack of a small thread
    // Drops the last call's data pointer without freeing it, since that block belongs to the
    // caller's record. The shared scratch record means calls must not overlap.
    reading = SoundBank{};
    const bool ok = readDirectoryAndData(file, reading);
    closeFile(file);
    if (!ok) {
        // The block may already be allocated when its read comes up short.
        freeMemory(reading.data);
        return;
    }
    closeSoundBank(bank);
    *bank = reading;
}

bool loadSoundFromBank(const SoundBank* bank, int slot, const char* name) {
    if (!bank || !name) return false;
    for (int i = 0; i < bank->count && i < SOUND_BANK_CAPACITY; ++i) {
        const SoundBankEntry& e = bank->entries[i];
        // The first match decides: if its load fails, later entries of the same name are not
        // tried.
        if (e.usable && bank->data && strEqual(e.name, name, false))
            return loadSound(slot, bank->data + e.offset, e.size);
    }
    return false;
}

void closeSoundBank(SoundBank* bank) {
    if (!bank) return;
    freeMemory(bank->data);
    *bank = SoundBank{};
}

}  // namespace br
