// Animation pack files: any bytes load (with what they name that exists) or leave the caches as
// they were, and the pack unloads again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzCommon.h"
#include "action/AnimatePacker.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resource/FileUtils.h"

namespace {
std::string s_dir, s_name;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    s_dir = "/tmp/gd-fuzz-pack-" + std::to_string(getpid());
    eng::makeDirectories(s_dir);
    s_name = "pack.xml";
    eng::FileUtils::getInstance().setSearchPaths({s_dir});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = s_dir + "/" + s_name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    AnimatePacker* packer = AnimatePacker::getInstance();
    packer->loadAnimations(s_name.c_str());
    packer->freeAnimations(s_name.c_str());
    eng::AutoreleasePool::shared().drain();
    return 0;
}
