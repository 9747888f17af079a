// Decoding of TMX tile data: CSV, zlib and gzip (base64 is engine/base/Base64.h), and the <data>
// element that holds them.
// Every decoder checks its input against the size it expects and says what is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct XmlElement;

namespace tmx {

// Whole-text numbers: false on empty text, trailing junk or overflow.
bool parseInt(const char* text, int& out);
bool parseFloat(const char* text, float& out);

// Inflates a zlib (or, with gzip, a gzip) stream that must give exactly `expected` bytes.
bool inflateExactly(const std::string& in, bool gzip, size_t expected, std::string& out, std::string& why);
// Whether bytes start like a gzip file (a map saved as .tmx.gz).
bool isGzip(const char* data, size_t len);
// Inflates a whole gzip file of at most maxBytes once inflated (a small file cannot claim
// gigabytes); a stream of several members, as gzip appends them, is read to its end.
bool gunzipFile(const char* data, size_t len, size_t maxBytes, std::string& out, std::string& why);
// Comma-separated decimal gids; a trailing comma is tolerated.
bool parseCsv(const std::string& text, std::vector<uint32_t>& out, std::string& why);
// The raw gids (flip bits still set) of a <data> element holding `count` cells.
bool decodeLayerData(const XmlElement& data, size_t count, std::vector<uint32_t>& out, std::string& why);

}  // namespace tmx
}  // namespace eng
