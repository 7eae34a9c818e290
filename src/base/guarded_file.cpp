// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The digest trailer and whole-file transfer of guarded files: see guarded_file.h.
#include "base/guarded_file.h"

#include "base/file_layer.h"
#include "base/md5.h"
#include "base/tracked_memory.h"

namespace br {

namespace {

// The trailer stores each digest character c as (TRAILER_BYTE - c) mod 256,
// last character first.
constexpr uint8_t TRAILER_BYTE = 0xB7;
constexpr uint32_t READ_FLAGS = OPEN_IN_WRITE_FOLDER;
// OPEN_WRITE sends the data to a temporary file, so a failed save leaves the previous guarded file
// in place.
constexpr uint32_t WRITE_FLAGS = OPEN_WRITE | OPEN_IN_WRITE_FOLDER;

// The whole file, or nullptr when it is missing, empty, longer than
// maxLength or could not be read in full.
uint8_t* loadWhole(const char* name, int32_t maxLength, int32_t* length) {
    *length = 0;
    FileHandle file = openFile(name, READ_FLAGS);
    if (!file) return nullptr;
    const int32_t size = fileSize(file);
    uint8_t* data = nullptr;
    if (size > 0 && size <= maxLength) {
        data = static_cast<uint8_t*>(allocMemory(uint32_t(size), 0));
        // A short read gives up the block, so a partly filled buffer never reaches the digest
        // check.
        if (data && readFile(file, data, size) != size) {
            freeMemory(data);
            data = nullptr;
        }
    }
    // Failed allocation and failed reads fall through to here, so the handle is closed on every
    // path after a successful open.
    closeFile(file);
    if (data) *length = size;
    return data;
}

}  // namespace

// Trailer byte 0 comes from hex[31] and byte 31 from hex[0]. If the last hex digit is '0' (0x30),
// the first trailer byte is 0xB7 - 0x30 = 0x87. The terminator in hex[32] is not used.
void makeIntegrityTrailer(const uint8_t* body, int32_t bodyLength, uint8_t trailer[TRAILER_SIZE]) {
    char hex[MD5_HEX_SIZE];
    md5Hex(body, size_t(bodyLength), hex);
    for (int i = 0; i < TRAILER_SIZE; ++i) trailer[i] = uint8_t(TRAILER_BYTE - uint8_t(hex[TRAILER_SIZE - 1 - i]));
}

bool trailerMatches(const uint8_t* image, int32_t length) {
    if (!image || length < TRAILER_SIZE + 1) return false;
    uint8_t expected[TRAILER_SIZE];
    // The digest covers only the bytes before the trailer. For a 33-byte image that is one body
    // byte, and the stored trailer starts at offset 1.
    makeIntegrityTrailer(image, length - TRAILER_SIZE, expected);
    const uint8_t* stored = image + length - TRAILER_SIZE;
    for (int i = 0; i < TRAILER_SIZE; ++i)
        if (stored[i] != expected[i]) return false;
    return true;
}

bool writeGuardedFile(const char* name, uint8_t* image, int32_t bodyLength) {
    // The upper bound keeps bodyLength + TRAILER_SIZE from overflowing int32_t.
    if (!image || bodyLength < 0 || bodyLength > INT32_MAX - TRAILER_SIZE) return false;
    makeIntegrityTrailer(image, bodyLength, image + bodyLength);
    const int32_t total = bodyLength + TRAILER_SIZE;
    FileHandle file = openFile(name, WRITE_FLAGS);
    if (!file) return false;
    const bool written = writeFile(file, image, total) == total;
    // closeFile stands first so that it runs even after a short write; with the operands swapped,
    // && would skip it and leave the file open.
    return closeFile(file) && written;
}

uint8_t* loadGuardedFile(const char* name, int32_t maxLength, int32_t* length) {
    uint8_t* data = loadWhole(name, maxLength, length);
    // A mismatch frees the block here, so a caller that gets nullptr owns nothing and sees a
    // length of 0.
    if (data && !trailerMatches(data, *length)) {
        freeMemory(data);
        data = nullptr;
        *length = 0;
    }
    return data;
}

// The present content is taken as body without looking for a trailer, so a second call adds
// another one. A missing, empty or oversized file answers false and is not touched.
bool appendIntegrityTrailer(const char* name) {
    int32_t length = 0;
    uint8_t* body = loadWhole(name, GUARDED_FILE_LIMIT, &length);
    if (!body) return false;
    // The loaded block has exactly length bytes, with no room for the trailer, hence the second,
    // larger block. GUARDED_FILE_LIMIT keeps the sum far from overflow.
    auto* image = static_cast<uint8_t*>(allocMemory(uint32_t(length + TRAILER_SIZE), 0));
    bool ok = false;
    if (image) {
        for (int32_t i = 0; i < length; ++i) image[i] = body[i];
        ok = writeGuardedFile(name, image, length);
        freeMemory(image);
    }
    freeMemory(body);
    return ok;
}

bool verifyIntegrityTrailer(const char* name) {
    int32_t length = 0;
    uint8_t* data = loadGuardedFile(name, GUARDED_FILE_LIMIT, &length);
    const bool valid = data != nullptr;
    freeMemory(data);
    return valid;
}

}  // namespace br
