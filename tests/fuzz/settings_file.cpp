// Fuzz target: any bytes as "config.xml", read into the settings store and
// through the game's settings, then written and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/file_layer.h"
#include "base/host_services.h"
#include "base/settings_store.h"
#include "fuzz_file.h"
#include "stage/settings.h"

namespace {

// Durable flushing only slows the fuzzer down.
struct FuzzServices : br::HostServices {
    bool fileFlush(br::FileHandle file) override { return std::fflush(file) == 0; }
} fuzzServices;

std::string prepareFolder() {
    const std::string root = makeFuzzFolder();
    fuzzServices.setProgramFolder(root.c_str());
    br::installServices(&fuzzServices);
    br::setWriteFolder("", false);
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = prepareFolder();
    writeFuzzFile(root + "config.xml", data, size);

    br::resetSettingsValues();
    br::loadSettings();
    if (br::optionValue[br::OPTION_SOUND] < 0 || br::optionValue[br::OPTION_SOUND] >= br::OPTION_VALUE_SLOTS)
        std::abort();
    br::saveSettings();
    br::loadSettings();
    if (br::openFileCount() != 0) std::abort();
    return 0;
}
