// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file layer: files opened by a relative name and open flags, completed
// with the read or write folder and the program folder, and recorded in a
// table that knows each file's size and position, so that reads never run past
// the end and every file still open at exit can be closed.
//
// A file opened for writing with OPEN_WRITE is written to "<name>.tmp" beside
// it and moved over the old file only when it is closed without a failed
// write, so that an interrupted write never destroys the previous file. A file
// that could not be saved that way (a full disk, a folder that went away) gets
// one line on standard error naming it; the program goes on with what it holds
// in memory.
//
// The test build (BEADRANKS_FAULT_INJECTION, set with the tests) can fill the
// disk on purpose: BEADRANKS_FAIL_WRITES_AFTER=N in the environment lets a run
// write N bytes, and every write after them fails as on a full medium.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/engine_services.h"

namespace br {

constexpr size_t PATH_CAPACITY = 256;  // paths hold at most 255 characters
constexpr int FILE_TABLE_CAPACITY = 1000;

enum SeekOrigin { SEEK_FROM_START = 0, SEEK_FROM_CURRENT = 1, SEEK_FROM_END = 2 };

// Completes path in place (a buffer of PATH_CAPACITY bytes); false when the
// result would not fit.
bool resolvePath(char* path, uint32_t flags);
FileHandle openFile(const char* name, uint32_t flags);
// False when data written to the file may not have been kept (for OPEN_WRITE
// files: the old file is then still in place).
bool closeFile(FileHandle file);
int32_t readFile(FileHandle file, void* buffer, int32_t count);
int32_t writeFile(FileHandle file, const void* buffer, int32_t count);
void seekFile(FileHandle file, int32_t offset, int origin);
void rewindFile(FileHandle file);
int32_t filePosition(FileHandle file);
int32_t fileSize(FileHandle file);
bool atEndOfFile(FileHandle file);
uint8_t readByte(FileHandle file);
void writeByte(FileHandle file, uint8_t byte);
bool readString(FileHandle file, char* buffer, size_t capacity);
// Formats into a 5000-byte buffer (cut at 4999 characters) and writes it;
// false when the write failed.
bool writeFormatted(FileHandle file, const char* format, ...) __attribute__((format(printf, 2, 3)));
uint32_t readInt32BE(FileHandle file);
uint32_t readInt16BE(FileHandle file);
void writeInt32BE(FileHandle file, uint32_t value);
void writeInt16BE(FileHandle file, uint32_t value);
bool fileExists(const char* name, uint32_t flags);
bool setWriteFolder(const char* folder, bool checked);
bool setReadFolder(const char* folder);
const char* writeFolder();
void closeAllFiles();
int openFileCount();

}  // namespace br
