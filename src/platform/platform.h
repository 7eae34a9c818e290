// The one contract between the program and the operating system. Everything
// beyond standard C and C++ that the program needs from the system is declared
// here and implemented by the back ends under src/platform/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace br::platform {

// Milliseconds from a monotonic clock, wrapping at 2^32.
uint32_t tickCount();
void sleepMs(uint32_t ms);
// Removes a file; true when it existed and is gone.
bool deleteFile(const char* path);
// Makes a file's written data durable before it is closed.
bool syncFile(std::FILE* file);
// Folder of the running program file, ending in '/'; empty when it cannot be
// found. Answers false when it does not fit in cap bytes.
bool programFolder(char* out, size_t cap);

}  // namespace br::platform
