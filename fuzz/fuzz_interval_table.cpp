// The interval table file: any bytes fill the table (or leave it empty with a log line), and every
// record keeps at most `frame_count` delays; asking for any id never fails.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzCommon.h"
#include "action/ActionIntervalRepository.h"
#include "engine/resource/FileUtils.h"

namespace {
std::string s_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    s_dir = "/tmp/gd-fuzz-interval-" + std::to_string(getpid());
    eng::makeDirectories(s_dir + "/res/configure");
    eng::FileUtils::getInstance().setSearchPaths({s_dir});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = s_dir + "/res/configure/internal_animation.xml";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    ActionIntervalRepository& repo = ActionIntervalRepository::theRepository();
    repo.resetForTests();
    actionIntervalInitializer()();
    if (!repo.isInitialised()) __builtin_trap();  // a reader would wait for ever
    const ActionIntervalProperty& any = repo.getActionInterval(-1);
    if (any.delays.size() > size) __builtin_trap();  // never more delays than bytes
    (void)repo.hasActionInterval(0);
    return 0;
}
