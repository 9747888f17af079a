// Remote parameters as text from a file or a server.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "platform/RemoteParameters.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto values = RemoteParameters::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    for (auto& kv : values)
        if (kv.first.empty()) __builtin_trap();  // a key is never empty
    return 0;
}
