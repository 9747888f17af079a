/*
 * Turns base64 text into bytes by collecting six bits per character in acc and writing three bytes
 * whenever four have arrived; padding is only counted and settles the last, shorter group.
 */
#include "engine/base/Base64.h"

#include <cstdint>

namespace eng {
namespace base64 {

int value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool decode(const std::string& text, std::string& out, std::string& why) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int have = 0, padding = 0;
    size_t symbols = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        ++symbols;
        if (c == '=') {
            ++padding;
            continue;
        }
        int v = value(c);
        // A symbol after the first "=" is as wrong as one outside the alphabet.
        if (v < 0 || padding) {
            why = "base64 data has a bad character at position " + std::to_string(i);
            return false;
        }
        acc = (acc << 6) | static_cast<uint32_t>(v);
        if (++have == 4) {
            out.push_back(static_cast<char>((acc >> 16) & 0xFF));
            out.push_back(static_cast<char>((acc >> 8) & 0xFF));
            out.push_back(static_cast<char>(acc & 0xFF));
            acc = 0;
            have = 0;
        }
    }
    // "TQ=" fails on its count of 3, "====" on having more than two pads.
    if (symbols % 4 != 0 || padding > 2 || (padding && have + padding != 4)) {
        why = "base64 data is truncated (" + std::to_string(symbols) + " characters)";
        return false;
    }
    // Two symbols hold 12 bits, the low 4 unused: "TQ==" gives 19 and 16, so acc is 1232 and 1232
    // >> 4 is 77, 'M'. Three hold 18 bits, the low 2 unused.
    if (have == 2) out.push_back(static_cast<char>((acc >> 4) & 0xFF));
    if (have == 3) {
        out.push_back(static_cast<char>((acc >> 10) & 0xFF));
        out.push_back(static_cast<char>((acc >> 2) & 0xFF));
    }
    return true;
}

}  // namespace base64
}  // namespace eng
