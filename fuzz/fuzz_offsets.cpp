// Frame offsets files: any bytes give a list of at most the records that are really there.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "action/FrameOffsets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto offsets = parseFrameOffsets(bytes, "fuzz.offsets");
    if (offsets.size() * 4 > size) __builtin_trap();  // never more records than bytes
    return 0;
}
