// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The services object: the engine's memory, stream files and paths go through
// one replaceable object. The default behaviour uses only the C library;
// HostServices (host_services.h) fills in what that cannot do from the
// platform's back end, and a test may install its own object, for example one
// whose "disk" fills up. The clock is not here: it is the back end's
// (platform/backend.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace br {

using FileHandle = std::FILE*;

// Open flags, of the file layer (file_layer.h) and of fileOpen.
enum : uint32_t {
    OPEN_WRITE = 1,            // create or replace for writing
    OPEN_UPDATE = 2,           // read and write an existing file
    OPEN_APPEND = 4,           // append
    OPEN_UNTRACKED = 8,        // write; left open by closeAllFiles when the flags are exactly this
    OPEN_READ_ONLY = 16,       // read; writeFile refuses the file
    OPEN_IN_WRITE_FOLDER = 32  // resolve the name in the write folder even when reading
};

class EngineServices {
public:
    virtual ~EngineServices() = default;

    virtual void* allocate(size_t size, uint32_t flags);
    virtual void release(void* block, size_t size);
    virtual void fillBytes(void* block, int byte, size_t count);
    virtual void copyBytes(void* dst, const void* src, size_t count);

    // Mode by flag: OPEN_UPDATE "r+", else OPEN_APPEND "a+", else OPEN_WRITE or
    // OPEN_UNTRACKED "wb", else "rb".
    virtual FileHandle fileOpen(const char* fullPath, uint32_t flags);
    // True when the stream closed without losing written data.
    virtual bool fileClose(FileHandle file);
    virtual size_t fileRead(FileHandle file, void* buffer, size_t count);
    // Writes and flushes; answers the bytes the stream took.
    virtual size_t fileWrite(FileHandle file, const void* buffer, size_t count);
    virtual bool fileSeek(FileHandle file, int32_t position);
    virtual bool fileDelete(const char* fullPath);
    // Moves a file over another one in a single step.
    virtual bool fileRename(const char* fromPath, const char* toPath);
    // Pushes written data to the medium; true when it got there.
    virtual bool fileFlush(FileHandle file);
    virtual void fileRewind(FileHandle file);
    virtual int32_t fileLength(FileHandle file);

    virtual bool canSetFolder();
    // Completes a relative path in place; false when the result would not fit.
    virtual bool makeFullPath(char* path, size_t cap);
};

// The installed services object; the host's until another is installed.
EngineServices& services();
// Installs an object (nullptr puts the host's back); answers the previous one.
EngineServices* installServices(EngineServices* replacement);

}  // namespace br
