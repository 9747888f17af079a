// The SAX parser over any bytes, with a delegate that keeps what it is given.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "engine/xml/SaxParser.h"

namespace {
// Reads every string it is given up to its terminator and sums the lengths, so a bad pointer or a
// missing terminator shows up as a bad read.
struct Collect : eng::SaxDelegator {
    size_t total = 0;
    void startElement(const char* name, const char** atts) override {
        total += std::string(name).size();
        // Steps by one, not by two, so names and values are both read.
        for (int i = 0; atts && atts[i]; ++i) total += std::string(atts[i]).size();
    }
    void endElement(const char* name) override { total += std::string(name).size(); }
    void textHandler(const char* s, int len) override {
        // Text comes with a length instead of a terminator, so s[0] is touched only when len is
        // above 0.
        total += static_cast<size_t>(len) + (len > 0 ? s[0] : 0);
    }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Collect c;
    eng::SaxParser p;
    if (!p.init("UTF-8")) return 0;
    p.setDelegator(&c);
    p.parseBuffer(reinterpret_cast<const char*>(data), size, "fuzz.xml");
    return 0;
}
