// Default behaviour of the services object, on the C library alone.
#include "base/platform_services.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/host_services.h"

namespace br {

// Serves memory and file requests through the C library, for a derived services object to override
// where it can do more. HostServices does so for deletion, flushing and paths. Callers reach the
// current object through services(), which falls back to the host object until installServices
// puts another in its place.
void* PlatformServices::allocate(size_t size, uint32_t) { return std::malloc(size); }
void PlatformServices::release(void* block, size_t) { std::free(block); }
void PlatformServices::fillBytes(void* block, int byte, size_t count) { std::memset(block, byte, count); }
void PlatformServices::copyBytes(void* dst, const void* src, size_t count) { std::memcpy(dst, src, count); }

FileHandle PlatformServices::fileOpen(const char* fullPath, uint32_t flags) {
    const char* mode = "rb";
    // The flags are tested in this order, so update wins over append and append over write. "r+b"
    // needs an existing file, "wb" empties one.
    if (flags & OPEN_UPDATE)
        mode = "r+b";
    else if (flags & OPEN_APPEND)
        mode = "a+b";
    else if (flags & (OPEN_WRITE | OPEN_UNTRACKED))
        mode = "wb";
    return std::fopen(fullPath, mode);
}

bool PlatformServices::fileClose(FileHandle file) { return file && std::fclose(file) == 0; }

size_t PlatformServices::fileRead(FileHandle file, void* buffer, size_t count) {
    return std::fread(buffer, 1, count, file);
}

size_t PlatformServices::fileWrite(FileHandle file, const void* buffer, size_t count) {
    size_t n = std::fwrite(buffer, 1, count, file);
    // Bytes still held in the buffer do not count as written, so a failed flush answers 0.
    if (std::fflush(file) != 0) return 0;
    return n;
}

bool PlatformServices::fileSeek(FileHandle file, int32_t position) {
    return std::fseek(file, long(position), SEEK_SET) == 0;
}

bool PlatformServices::fileDelete(const char*) { return false; }
bool PlatformServices::fileRename(const char* fromPath, const char* toPath) {
    return std::rename(fromPath, toPath) == 0;
}
bool PlatformServices::fileFlush(FileHandle file) { return std::fflush(file) == 0; }
void PlatformServices::fileRewind(FileHandle file) { std::fseek(file, 0, SEEK_SET); }

int32_t PlatformServices::fileLength(FileHandle file) {
    long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    long length = std::ftell(file);
    // Puts the position back, so asking for the length does not disturb reading.
    std::fseek(file, here < 0 ? 0 : here, SEEK_SET);
    if (length < 0) return 0;
    return length > INT32_MAX ? INT32_MAX : int32_t(length);
}

bool PlatformServices::canSetFolder() { return false; }
bool PlatformServices::makeFullPath(char*, size_t) { return true; }

namespace {
PlatformServices* installed = nullptr;
}

PlatformServices& services() { return installed ? *installed : hostServices(); }

PlatformServices* installServices(PlatformServices* replacement) {
    // Taken before the change; installing it again restores the earlier object, and nullptr brings
    // back the host one.
    PlatformServices* previous = &services();
    installed = replacement;
    return previous;
}

}  // namespace br
