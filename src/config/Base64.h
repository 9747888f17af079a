// Base64 with the standard alphabet and "=" padding, no line breaks. Decoding is lenient:
// it stops at the first "=" or character outside the alphabet and keeps what it has.
#pragma once

#include <string>

namespace base64 {
std::string encode(const std::string& bytes);
std::string decode(const std::string& text);
}  // namespace base64
