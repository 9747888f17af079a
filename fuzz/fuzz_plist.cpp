// Property lists and sprite sheets read from any bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzCommon.h"
#include "engine/resource/PropertyList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PlistValue root;
    // A sheet is read only from a list that parsed. Both results may be failures; the run looks
    // for crashes, not for a particular answer.
    if (eng::parsePropertyListBuffer(reinterpret_cast<const char*>(data), size, "fuzz.plist", root)) {
        eng::SheetInfo sheet;
        (void)eng::parseSpriteSheet(root, "/nonexistent/fuzz.plist", sheet);
    }
    return 0;
}
