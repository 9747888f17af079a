// Stored values as they come back from the store file: decoding must never misbehave.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "model/UserDefultUtil.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string stored(reinterpret_cast<const char*>(data), size);
    std::string text = UserDefultUtil::parseData(stored);
    // What we write we must read back.
    if (UserDefultUtil::parseData(UserDefultUtil::getSaveData(text)) != text) __builtin_trap();
    return 0;
}
