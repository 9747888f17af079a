// Layout files as they come from disk: any bytes must build a widget tree or fail cleanly, and
// every widget found by id must be a child of the tree.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "engine/app/Director.h"
#include "ui/Layout.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto* layout = new ui::Layout();
    if (layout->initWithText(text, "fuzz.xml")) {
        for (int id = -2; id < 128; ++id) {
            eng::Node* n = layout->getChildById(id);
            for (eng::Node* p = n; p && p != layout; p = p->getParent())
                if (!p->getParent()) __builtin_trap();  // found outside the tree
        }
    }
    layout->release();
    eng::Director::getInstance()->step(0);  // drain the autorelease pool
    return 0;
}
