// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound archive: one file holding the game's WAV effects. A big-endian
// header and directory (entry count; per entry its size, its offset in the
// data block and its 0-terminated name) are followed by the data block, which
// is read whole with one read and kept. Sounds are loaded from it by name.
#pragma once

#include <cstdint>

namespace br {

constexpr int SOUND_BANK_CAPACITY = 200;
constexpr int SOUND_NAME_SIZE = 64;  // 63 characters and the terminator

struct SoundBankEntry {
    char name[SOUND_NAME_SIZE];
    uint32_t size;
    uint32_t offset;  // from the start of the data block
    // False for an entry that reaches outside the data block or whose name does
    // not fit the name field: it is never found.
    bool usable;
};

struct SoundBank {
    int32_t count;
    uint8_t* data;  // owned
    uint32_t dataSize;
    SoundBankEntry entries[SOUND_BANK_CAPACITY];
};

// Reads the archive at path (opened through the file layer). A file that does
// not open, or whose directory or data block is cut short, too large or holds
// more than SOUND_BANK_CAPACITY entries, leaves the record as it was.
void openSoundBank(SoundBank* bank, const char* path);
// Loads the first entry whose name equals name, ignoring the case of A-Z, into
// a slot (see loadSound); false when no entry matches or the load fails.
bool loadSoundFromBank(const SoundBank* bank, int slot, const char* name);
// Frees the data block and empties the record.
void closeSoundBank(SoundBank* bank);

}  // namespace br
