// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The services object for this system, on the installed back end.
#include "base/host_services.h"

#include "base/strings.h"
#include "platform/backend.h"

namespace br {

// Completes relative paths with a program folder, asked of the platform at construction and empty
// when that fails, and passes deletion and flushing to the platform's file system.
HostServices::HostServices() {
    if (!platform::systemFiles().programFolder(folder_, sizeof folder_)) folder_[0] = 0;
}

bool HostServices::fileDelete(const char* fullPath) { return platform::systemFiles().deleteFile(fullPath); }
bool HostServices::fileFlush(FileHandle file) { return platform::systemFiles().syncFile(file); }

bool HostServices::makeFullPath(char* path, size_t cap) {
    if (!path || path[0] == '/') return true;
    // With folder "/app/" the path "a.txt" becomes "/app/a.txt"; false means cap was too small.
    return strPrepend(path, cap, folder_);
}

void HostServices::setProgramFolder(const char* folder) { strCopy(folder_, sizeof folder_, folder); }

HostServices& hostServices() {
    static HostServices host;
    return host;
}

}  // namespace br
