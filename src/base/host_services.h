// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The services object for this system: file deletion and durable flushing by
// the installed back end (platform/backend.h), and paths completed with the
// program folder.
#pragma once

#include "base/engine_services.h"

namespace br {

class HostServices : public EngineServices {
public:
    HostServices();

    bool fileDelete(const char* fullPath) override;
    bool fileFlush(FileHandle file) override;
    // Puts the program folder in front of a relative path; absolute paths
    // (a per-user folder, a separate data folder) stay as they are.
    bool makeFullPath(char* path, size_t cap) override;

    // The folder relative paths are completed with, ending in '/' (or empty).
    void setProgramFolder(const char* folder);
    const char* programFolder() const { return folder_; }

private:
    char folder_[256];
};

HostServices& hostServices();

}  // namespace br
