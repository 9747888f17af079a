/*
 * Parses numbers leniently and formats values back to text. Text without a leading number gives 0
 * instead of an error, so callers cannot tell a bad value from a real zero. The number readers
 * share startsWithDecimal as their gate before the C library sees the text.
 */
#include "config/TextUtil.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Splitting "a,,b;" at ",;" gives "a" and "b"; a text of nothing but delimiters gives an empty
// list.
std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text) {
        if (delimiters.find(c) != std::string::npos) {
            if (!current.empty()) pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) pieces.push_back(current);
    return pieces;
}

namespace {

// Only plain decimal numbers count: strtod alone would also take "inf", "nan" and hex.
bool startsWithDecimal(const char* text) {
    // Allows leading spaces, one sign and one point before the required digit, so "-.5" passes
    // while "inf" and "+-1" do not.
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '+' || *p == '-') ++p;
    if (*p == '.') ++p;
    return std::isdigit(static_cast<unsigned char>(*p)) != 0;
}

}  // namespace

double getDoubleValue(const char* text) {
    if (!text || !startsWithDecimal(text)) return 0.0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // Hex forms would slip through strtod after a leading "0x"; stop them at the zero.
    std::string digits;
    if (*p == '+' || *p == '-') digits += *p++;
    // A sign is taken only straight after an exponent letter: "1e-3" is read whole, "5-3" stops at
    // 5. The gate guarantees a digit or point here first, so p[-1] cannot reach before the text.
    while (std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'e' || *p == 'E' ||
           ((*p == '+' || *p == '-') && (p[-1] == 'e' || p[-1] == 'E')))
        digits += *p++;
    double v = std::strtod(digits.c_str(), nullptr);
    // An overflowing value such as "1e999" gives 0 here, whereas integers saturate.
    return std::isfinite(v) ? v : 0.0;
}

float getFloatValue(const char* text) {
    return static_cast<float>(getDoubleValue(text));
}

int getIntegerValue(const char* text) {
    if (!text || !startsWithDecimal(text)) return 0;
    // Reading into long long leaves room to see a value beyond int and clamp it; strtoll saturates
    // by itself for still longer numbers.
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool str_contain(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

int str_erase(std::string& text, const std::string& part) {
    // An empty part would be found at every position without shortening the text, and the loop
    // would not end.
    if (part.empty()) return 0;
    int count = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos)) {
        text.erase(pos, part.size());
        ++count;
    }
    return count;
}

std::string getStringByBoolean(bool value) {
    return value ? "true" : "false";
}

std::string getStringByInteger(int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

std::string getStringByFloat(float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(value));
    return buf;
}

std::string getStringByDouble(double value) {
    // "%lf" of a huge value is long, so size the buffer to fit.
    int n = std::snprintf(nullptr, 0, "%lf", value);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    // The extra one lets snprintf put its terminator on the string's own; without it the last
    // digit would be lost.
    std::snprintf(&out[0], out.size() + 1, "%lf", value);
    return out;
}
