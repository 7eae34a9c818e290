// The services object for this system, on the platform contract.
#include "base/host_services.h"

#include "base/strings.h"
#include "platform/platform.h"

namespace br {

HostServices::HostServices() {
    if (!platform::programFolder(folder_, sizeof folder_)) folder_[0] = 0;
}

bool HostServices::fileDelete(const char* fullPath) { return platform::deleteFile(fullPath); }
bool HostServices::fileFlush(FileHandle file) { return platform::syncFile(file); }

bool HostServices::makeFullPath(char* path, size_t cap) {
    if (!path || path[0] == '/') return true;
    return strPrepend(path, cap, folder_);
}

uint32_t HostServices::tickCount() { return platform::tickCount(); }
void HostServices::sleep(uint32_t ms) { platform::sleepMs(ms); }

void HostServices::setProgramFolder(const char* folder) {
    strCopy(folder_, sizeof folder_, folder);
}

HostServices& hostServices() {
    static HostServices host;
    return host;
}

}  // namespace br
