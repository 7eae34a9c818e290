// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the fuzz targets that hand their input to a loader as a file: a folder
// of their own under /tmp, and the input written over the file in place. The
// file is cut to its size after the write rather than emptied before it, since
// ext4 flushes a file that was emptied and rewritten when it is closed, which
// costs more than everything the loader does.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// A new folder, its path ending in '/'.
inline std::string makeFuzzFolder() {
    char pattern[] = "/tmp/beadranks-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    return std::string(pattern) + "/";
}

inline void writeFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += size_t(n);
    }
    if (ftruncate(fd, off_t(size)) != 0 || close(fd) != 0) std::abort();
}
