// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file layer and its table of open files: see file_layer.h.
#include "base/file_layer.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/byte_order.h"
#include "base/run_reset.h"
#include "base/strings.h"

namespace br {

namespace {

// Keeps a table of open streams and does reading, writing and seeking by handle, each call finding
// its entry through findEntry. openFile resolves the name against a folder, opens the stream
// through services() and adds an entry; closeFile removes it. A file opened purely for writing
// goes to a temporary neighbour that closeFile renames over the real path only if every write, the
// flush and the close succeeded, so callers must close a file for its new contents to appear. The
// table and the two folder texts are shared by all functions here.
struct FileEntry {
    FileHandle handle;
    // writeFile does not raise this, so readFile, atEndOfFile and seeks from the end keep using
    // the length found at opening.
    int32_t size;      // measured at opening
    int32_t position;  // as kept by this layer
    // The final path even while the stream writes to the temporary one; closeFile derives the
    // temporary name from it again.
    char path[PATH_CAPACITY];
    uint8_t flags;
    bool replaceOnClose;  // written to path + ".tmp", moved over path when closed
    // Kept apart from failure because errno can still be 0 after a short write.
    bool writeFailed;
    int failure;  // errno of the first failed write, 0 for none
};

constexpr char TEMP_SUFFIX[] = ".tmp";

// Entries 0 to tableCount - 1 are the open ones, without gaps. Closing moves the last entry into
// the hole, so a FileEntry pointer must not be used after a closeFile.
FileEntry table[FILE_TABLE_CAPACITY];
int tableCount = 0;
char readFolder[PATH_CAPACITY] = "";
char writeFolderText[PATH_CAPACITY] = "";

FileEntry* findEntry(FileHandle file) {
    if (!file) return nullptr;
    for (int i = 0; i < tableCount; ++i)
        if (table[i].handle == file) return &table[i];
    return nullptr;
}

// Update and append work on the existing contents and therefore on the file itself; a file opened
// with OPEN_UNTRACKED alone is written directly as well.
bool writesThroughTempFile(uint32_t flags) { return (flags & OPEN_WRITE) && !(flags & (OPEN_UPDATE | OPEN_APPEND)); }

bool tempPathOf(const char* path, char* out) {
    // sizeof counts the suffix's terminator, 5 bytes in all, so a path of PATH_CAPACITY - 5
    // characters just fits.
    if (strLength(path) + sizeof TEMP_SUFFIX > PATH_CAPACITY) return false;
    formatText(out, PATH_CAPACITY, "%s%s", path, TEMP_SUFFIX);
    return true;
}

// A file the game saves and could not: one line, so that a player whose disk
// is full or whose folder went away learns which file kept its old contents.
// The game itself goes on with what it holds in memory.
void reportUnsaved(const char* path, int error) {
    std::fprintf(stderr, "beadranks: cannot save %s (%s); the previous file is kept\n", path,
                 error ? std::strerror(error) : "write failed");
}

#ifdef BEADRANKS_FAULT_INJECTION
// The test build's full disk: with BEADRANKS_FAIL_WRITES_AFTER=N in the
// environment a run writes N bytes, and every write after them fails as on a
// full medium (the write that crosses the limit keeps its first bytes). Read
// once per run; -1 for no limit.
int64_t injectedBudget = -2;  // -2: not read yet

// How many of count bytes the medium still takes.
size_t injectedRoom(size_t count) {
    if (injectedBudget == -2) {
        const char* text = std::getenv("BEADRANKS_FAIL_WRITES_AFTER");
        injectedBudget = text && text[0] ? std::strtoll(text, nullptr, 10) : -1;
        // Keeps a negative setting from being taken for the -2 that means not read yet.
        if (injectedBudget < -1) injectedBudget = -1;
    }
    if (injectedBudget < 0) return count;
    // With a budget of 10, a write of 8 gets 8, the next write of 8 gets 2, and all later ones get
    // 0.
    const size_t room = size_t(injectedBudget) < count ? size_t(injectedBudget) : count;
    injectedBudget -= int64_t(room);
    return room;
}
#endif

}  // namespace

// Works in place, so path must be a buffer of PATH_CAPACITY bytes. On false its contents may be
// half changed and must not be used.
bool resolvePath(char* path, uint32_t flags) {
    const char* folder = (flags & (OPEN_IN_WRITE_FOLDER | OPEN_UPDATE | OPEN_APPEND)) ? writeFolderText : readFolder;
    if (!strPrepend(path, PATH_CAPACITY, folder)) return false;
    // Done after the folder is put in front, so backslashes in the folder are turned as well.
    strReplaceAll(path, PATH_CAPACITY, "\\", "/");
    return services().makeFullPath(path, PATH_CAPACITY);
}

FileHandle openFile(const char* name, uint32_t flags) {
    // Refused up front so that no cut-off name can open some other file.
    if (!name || strLength(name) >= PATH_CAPACITY) return nullptr;
    char path[PATH_CAPACITY];
    strCopy(path, sizeof path, name);
    // A full table is noticed before the stream is opened, so no file is created or emptied that
    // could not be tracked.
    if (!resolvePath(path, flags) || tableCount >= FILE_TABLE_CAPACITY) return nullptr;
    const bool replace = writesThroughTempFile(flags);
    char openPath[PATH_CAPACITY];
    strCopy(openPath, sizeof openPath, path);
    if (replace && !tempPathOf(path, openPath)) return nullptr;
    // Cleared so that the message below cannot name the reason of some earlier call.
    errno = 0;
    FileHandle file = services().fileOpen(openPath, flags);
    if (!file) {
        if (replace) reportUnsaved(path, errno);
        return nullptr;
    }
    FileEntry& e = table[tableCount++];
    e.handle = file;
    e.size = services().fileLength(file);
    e.position = 0;
    strCopy(e.path, sizeof e.path, path);
    e.flags = uint8_t(flags);
    e.replaceOnClose = replace;
    e.writeFailed = false;
    e.failure = 0;
    return file;
}

bool closeFile(FileHandle file) {
    FileEntry* e = findEntry(file);
    if (!e) return false;
    // A copy, because the table slot is overwritten next while the path and the failure state are
    // still needed.
    FileEntry closing = *e;
    *e = table[tableCount - 1];
    table[--tableCount] = FileEntry{};
    // fileClose stands first so that an earlier failed write cannot make the && skip closing the
    // stream.
    if (!closing.replaceOnClose) return services().fileClose(file) && !closing.writeFailed;

    // The first failing step names the reason.
    int failure = closing.failure;
    const auto step = [&failure](bool done) {
        if (!done && !failure) failure = errno;
        return done;
    };
    bool ok = !closing.writeFailed;
    errno = 0;
    // The step is on the left of && so that it runs even after a failure; the stream has to be
    // closed in any case. errno is cleared before each step so that a reason belongs to that step.
    ok = step(services().fileFlush(file)) && ok;
    errno = 0;
    ok = step(services().fileClose(file)) && ok;
    char temp[PATH_CAPACITY];
    // Cannot fail here: openFile has already built the temporary name from this same path.
    tempPathOf(closing.path, temp);
    errno = 0;
    // Skipped after any failure, which leaves the old file under the real path untouched.
    if (ok) ok = step(services().fileRename(temp, closing.path));
    if (!ok) {
        services().fileDelete(temp);
        reportUnsaved(closing.path, failure);
    }
    return ok;
}

int32_t readFile(FileHandle file, void* buffer, int32_t count) {
    FileEntry* e = findEntry(file);
    if (!buffer || count <= 0 || !e) return 0;
    int32_t left = e->size - e->position;
    if (left <= 0) return 0;
    // Never asks for more than the size leaves: at position 100 of 130, a request for 50 reads 30.
    int32_t n = int32_t(services().fileRead(file, buffer, size_t(count < left ? count : left)));
    e->position += n;
    return n;
}

int32_t writeFile(FileHandle file, const void* buffer, int32_t count) {
    FileEntry* e = findEntry(file);
    if (!buffer || count <= 0 || !e || e->flags == 0 || e->flags == OPEN_READ_ONLY) return 0;
    size_t room = size_t(count);
#ifdef BEADRANKS_FAULT_INJECTION
    room = injectedRoom(room);
#endif
    errno = 0;
    int32_t n = room ? int32_t(services().fileWrite(file, buffer, room)) : 0;
    // Set after the write, since fileWrite may change errno itself.
    if (room < size_t(count)) errno = ENOSPC;
    if (n != count) {
        // Only the first reason is kept. The mark stays until closing, so callers that ignore the
        // result, such as writeByte, still get false from closeFile.
        if (!e->writeFailed) e->failure = errno;
        e->writeFailed = true;
    }
    e->position += n;
    return n;
}

void seekFile(FileHandle file, int32_t offset, int origin) {
    FileEntry* e = findEntry(file);
    if (!e) return;
    int64_t base = origin == SEEK_FROM_CURRENT ? e->position : origin == SEEK_FROM_END ? e->size : 0;
    // Added in 64 bits, so position 2147483000 plus 1000 is capped below instead of overflowing.
    // Any origin other than the two named counts from the start.
    int64_t target = base + offset;
    if (target < 0) target = 0;
    if (target > INT32_MAX) target = INT32_MAX;
    services().fileSeek(file, int32_t(target));
    e->position = int32_t(target);
}

void rewindFile(FileHandle file) {
    FileEntry* e = findEntry(file);
    if (!e) return;
    services().fileRewind(file);
    e->position = 0;
}

int32_t filePosition(FileHandle file) {
    FileEntry* e = findEntry(file);
    return e ? e->position : -1;
}

int32_t fileSize(FileHandle file) {
    FileEntry* e = findEntry(file);
    return e ? e->size : 0;
}

bool atEndOfFile(FileHandle file) {
    FileEntry* e = findEntry(file);
    // An unknown handle counts as being at the end, so a loop reading until then stops.
    return !e || e->position >= e->size;
}

// Gives 0 at the end of the file too; a caller that must tell this from a stored zero has to ask
// atEndOfFile first.
uint8_t readByte(FileHandle file) {
    uint8_t b = 0;
    readFile(file, &b, 1);
    return b;
}

void writeByte(FileHandle file, uint8_t byte) { writeFile(file, &byte, 1); }

bool readString(FileHandle file, char* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return false;
    buffer[0] = 0;
    if (!findEntry(file)) return false;
    size_t n = 0;
    // Stops at a zero byte, at the end of the file or when the buffer is full. In the last case
    // the rest stays unread: with capacity 4, "abcdef" gives "abc" and the next read starts at
    // "d".
    while (n + 1 < capacity) {
        uint8_t b = readByte(file);
        if (b == 0) break;
        buffer[n++] = char(b);
    }
    buffer[n] = 0;
    return true;
}

bool writeFormatted(FileHandle file, const char* format, ...) {
    char text[5000];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) return false;
    // vsnprintf returns the length the full text would have, so it is capped at the 4999 bytes
    // actually in the buffer.
    int32_t length = n < int(sizeof text) ? n : int(sizeof text) - 1;
    // Empty text is a case of its own, as writeFile answers 0 for a count of 0.
    return length == 0 || writeFile(file, text, length) == length;
}

uint32_t readInt32BE(FileHandle file) {
    // Zeroed first, so bytes missing at the end of the file count as zero.
    uint8_t b[4] = {0, 0, 0, 0};
    readFile(file, b, 4);
    return loadBE32(b);
}

uint32_t readInt16BE(FileHandle file) {
    uint8_t b[2] = {0, 0};
    readFile(file, b, 2);
    return loadBE16(b);
}

void writeInt32BE(FileHandle file, uint32_t value) {
    uint8_t b[4];
    storeBE32(b, value);
    writeFile(file, b, 4);
}

void writeInt16BE(FileHandle file, uint32_t value) {
    uint8_t b[2];
    // Only the low 16 bits are written: 0x12345 becomes 0x2345.
    storeBE16(b, uint16_t(value));
    writeFile(file, b, 2);
}

bool fileExists(const char* name, uint32_t flags) {
    if (!name || strLength(name) >= PATH_CAPACITY) return false;
    char path[PATH_CAPACITY];
    strCopy(path, sizeof path, name);
    if (!resolvePath(path, flags)) return false;
    // Opened for reading and outside the table, so the check works even when the table is full;
    // flags only choose the folder. A file that cannot be read counts as absent.
    FileHandle file = services().fileOpen(path, 0);
    if (!file) return false;
    services().fileClose(file);
    return true;
}

bool setWriteFolder(const char* folder, bool checked) {
    if (checked && !services().canSetFolder()) return false;
    if (!folder || strLength(folder) >= PATH_CAPACITY) return false;
    strCopy(writeFolderText, sizeof writeFolderText, folder);
    return true;
}

bool setReadFolder(const char* folder) {
    if (!folder || strLength(folder) >= PATH_CAPACITY) return false;
    strCopy(readFolder, sizeof readFolder, folder);
    return true;
}

const char* writeFolder() { return writeFolderText; }

void closeAllFiles() {
    for (int i = 0; i < tableCount;) {
        // An exact comparison: OPEN_UNTRACKED together with another flag does not spare the file.
        if (table[i].flags == OPEN_UNTRACKED)
            ++i;
        else
            closeFile(table[i].handle);  // the last entry moves into place i
    }
}

int openFileCount() { return tableCount; }

namespace {
// Closing goes through closeFile, so pending writes are still moved into place. Each call removes
// one entry, which ends the loop.
const ResetHook moduleReset(
    [] {
        // Every file, untracked ones included, and the folders as at start.
        while (tableCount > 0) closeFile(table[tableCount - 1].handle);
        readFolder[0] = 0;
        writeFolderText[0] = 0;
#ifdef BEADRANKS_FAULT_INJECTION
        // Makes the next write read the limit from the environment again.
        injectedBudget = -2;
#endif
    },
    RESET_STORAGE);
}  // namespace

}  // namespace br
