// TMX maps as they come from disk: any bytes must load or fail cleanly.
#include <cstddef>
#include <cstdint>

#include "FuzzCommon.h"
#include "engine/tilemap/TmxMap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::TmxMap map;
    if (map.loadBuffer(reinterpret_cast<const char*>(data), size, "/nonexistent/fuzz.tmx")) {
        // Reads that the game makes of a loaded map must stay in bounds.
        for (auto& layer : map.getLayers())
            for (int r = -1; r <= layer.height; ++r)
                for (int c = -1; c <= layer.width; c += layer.width > 0 ? layer.width : 1)
                    (void)map.propertiesForGid(map.gidAt(layer.name, c, r));
    }
    return 0;
}
