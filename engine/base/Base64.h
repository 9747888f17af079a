// Base64 decoding with the standard alphabet, for tile data and the game's store alike.
#pragma once

#include <string>

namespace eng {
namespace base64 {

// The value of a character of the alphabet, -1 for any other.
int value(char c);
// Strict: whitespace skipped, "=" padding only at the end, whole groups of four; says what is
// wrong otherwise.
bool decode(const std::string& text, std::string& out, std::string& why);

}  // namespace base64
}  // namespace eng
