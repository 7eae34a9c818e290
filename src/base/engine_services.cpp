// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Default behaviour of the services object, on the C library alone.
#include "base/engine_services.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/host_services.h"

namespace br {

// Carries out memory, stream and path requests with plain C library calls, as virtual methods that
// a derived object can replace one by one. Callers reach the object in force through services(),
// which looks it up on each call, so installServices takes effect from the next request on. The
// one piece of shared state is the pointer to the installed object.
void* EngineServices::allocate(size_t size, uint32_t) { return std::malloc(size); }
void EngineServices::release(void* block, size_t) { std::free(block); }
void EngineServices::fillBytes(void* block, int byte, size_t count) { std::memset(block, byte, count); }
void EngineServices::copyBytes(void* dst, const void* src, size_t count) { std::memcpy(dst, src, count); }

FileHandle EngineServices::fileOpen(const char* fullPath, uint32_t flags) {
    const char* mode = "rb";
    // The tests run in order of precedence: OPEN_WRITE with OPEN_UPDATE gives "r+b", which needs
    // an existing file and does not empty it, while "wb" would.
    if (flags & OPEN_UPDATE)
        mode = "r+b";
    else if (flags & OPEN_APPEND)
        mode = "a+b";
    else if (flags & (OPEN_WRITE | OPEN_UNTRACKED))
        mode = "wb";
    return std::fopen(fullPath, mode);
}

bool EngineServices::fileClose(FileHandle file) { return file && std::fclose(file) == 0; }

size_t EngineServices::fileRead(FileHandle file, void* buffer, size_t count) {
    return std::fread(buffer, 1, count, file);
}

size_t EngineServices::fileWrite(FileHandle file, const void* buffer, size_t count) {
    size_t n = std::fwrite(buffer, 1, count, file);
    // Flushing here makes a full disk show up in this write's result; otherwise the bytes could
    // sit in the stream's buffer until closing.
    if (std::fflush(file) != 0) return 0;
    return n;
}

bool EngineServices::fileSeek(FileHandle file, int32_t position) {
    return std::fseek(file, long(position), SEEK_SET) == 0;
}

bool EngineServices::fileDelete(const char*) { return false; }
bool EngineServices::fileRename(const char* fromPath, const char* toPath) { return std::rename(fromPath, toPath) == 0; }
bool EngineServices::fileFlush(FileHandle file) { return std::fflush(file) == 0; }
void EngineServices::fileRewind(FileHandle file) { std::fseek(file, 0, SEEK_SET); }

int32_t EngineServices::fileLength(FileHandle file) {
    long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    long length = std::ftell(file);
    // Puts the stream back where it was, so measuring does not disturb a read in progress.
    std::fseek(file, here < 0 ? 0 : here, SEEK_SET);
    if (length < 0) return 0;
    // A longer file is reported as 2147483647 bytes, the most the 32-bit result can hold.
    return length > INT32_MAX ? INT32_MAX : int32_t(length);
}

bool EngineServices::canSetFolder() { return false; }
bool EngineServices::makeFullPath(char*, size_t) { return true; }

namespace {
// Not owned: whoever installs an object must keep it alive until another one takes its place.
EngineServices* installed = nullptr;
}

EngineServices& services() { return installed ? *installed : hostServices(); }

EngineServices* installServices(EngineServices* replacement) {
    // Read through services() before the switch, so the result is never null; with nothing
    // installed it is the host's object.
    EngineServices* previous = &services();
    installed = replacement;
    return previous;
}

}  // namespace br
