// Bridge commands as the desktop host receives them: malformed text is logged and ignored, and
// nothing in a command can open a non-web address or touch a file outside the data dir.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCommon.h"
#include "platform/DesktopJavaBridge.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DesktopJavaBridge bridge({"en", false, "https://example.org/feedback", "/tmp/gd-fuzz-data"});
    static bool once = [] {
        bridge.opener().setRunner([](const std::vector<std::string>& argv) {
            if (!isOpenableUrl(argv.back())) __builtin_trap();
            return true;
        });
        bridge.onClipboard = [](const std::string&) { return true; };
        bridge.onToast = [](const std::string&) {};
        return true;
    }();
    (void)once;
    std::string cmd(reinterpret_cast<const char*>(data), size);
    bridge.callVoid("callJni", cmd.c_str());
    (void)bridge.callInt("callLanguage", cmd.c_str());
    return 0;
}
