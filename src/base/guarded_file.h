// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The digest trailer that guards the game's own files ("scores.vhs" and
// "back.dat"): 32 bytes after the body, made from the body's MD5 in hex, so
// that any change to a file is noticed. A guarded file is always written
// whole, body and trailer together, through one atomic replacement: at no
// moment is there a file without its trailer. Guarded files live in the write
// folder.
#pragma once

#include <cstdint>

namespace br {

constexpr int32_t TRAILER_SIZE = 32;
// No guarded file the game writes comes near this; a larger one is not read.
constexpr int32_t GUARDED_FILE_LIMIT = 1 << 20;

void makeIntegrityTrailer(const uint8_t* body, int32_t bodyLength, uint8_t trailer[TRAILER_SIZE]);
// A whole file image (body and trailer): at least 33 bytes and the trailer fits the body.
bool trailerMatches(const uint8_t* image, int32_t length);

// image holds bodyLength bytes and room for the trailer after them; the
// trailer is put there and the whole image replaces the file in one step.
bool writeGuardedFile(const char* name, uint8_t* image, int32_t bodyLength);
// Reads a whole guarded file of at most maxLength bytes and checks its
// trailer. Answers a tracked block (free it with freeMemory) and its length,
// or nullptr for a missing, oversized, short or changed file.
uint8_t* loadGuardedFile(const char* name, int32_t maxLength, int32_t* length);

// Adds the trailer to the file as it stands, replacing it in one step.
bool appendIntegrityTrailer(const char* name);
bool verifyIntegrityTrailer(const char* name);

}  // namespace br
