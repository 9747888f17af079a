/*
 * Decodes a layer's data element into one 32-bit value per cell, flip bits still in place, and
 * holds the strict number parsers and gzip unpacking the map loader uses. decodeLayerData picks
 * the route by encoding: tile elements, CSV through parseCsv, or base64 with an optional pass
 * through inflateExactly; each route must end with exactly the expected number of cells.
 * gunzipFile serves whole files, whose unpacked size is not known beforehand, so it works in
 * chunks under a limit. The decoders explain a failure in why without file or line, which the
 * caller adds.
 */
#include "engine/tilemap/TmxMapData.h"

#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/Base64.h"
#include "engine/xml/XmlTree.h"

namespace eng {
namespace tmx {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Takes plain digits only, up to the 32-bit maximum 4294967295, since flip bits push ids past the
// range of int. Ten digits always fit the 64-bit sum, so 9999999999 is caught by the range test
// instead of wrapping.
bool parseGid(const std::string& token, uint32_t& out) {
    if (token.empty() || token.size() > 10) return false;
    unsigned long long v = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v > 0xFFFFFFFFull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

}  // namespace

// The whole text has to be the number: "16px" fails because end stops at the p. out is written
// only on success, so a caller's default survives a bad value.
bool parseInt(const char* text, int& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an older ERANGE would make a good
    // number fail.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseFloat(const char* text, float& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(text, &end);
    // strtof also accepts "inf" and "nan"; the isfinite test turns them away.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Unpacks a stream whose size is known in advance, in a single inflate call, and accepts only a
// stream that ends after exactly that many bytes. On failure out is left empty.
bool inflateExactly(const std::string& in, bool gzip, size_t expected, std::string& out, std::string& why) {
    const char* kind = gzip ? "gzip" : "zlib";
    if (in.size() > UINT_MAX || expected > UINT_MAX) {
        why = std::string(kind) + " data is too large";
        return false;
    }
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // 15 is zlib's largest window; adding 16 makes it expect a gzip header and trailer instead of
    // zlib ones.
    if (inflateInit2(&zs, gzip ? 15 + 16 : 15) != Z_OK) {
        why = std::string("cannot start ") + kind + " decompression";
        return false;
    }
    // One spare byte shows a stream that holds more than the layer needs.
    out.assign(expected + 1, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&zs, Z_FINISH);
    size_t produced = out.size() - zs.avail_out;
    inflateEnd(&zs);
    if (rc == Z_STREAM_END && produced == expected) {
        out.resize(expected);
        return true;
    }
    // Corruption is tested first, because the byte count of a damaged stream says nothing. For 400
    // expected bytes the buffer has 401, so a produced count of 401 means too much data.
    if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT) {
        why = std::string(kind) + " data is corrupt";
    } else if (produced > expected) {
        why = std::string(kind) + " data holds more than " + std::to_string(expected) + " bytes";
    } else if (rc == Z_STREAM_END) {
        why = std::string(kind) + " data holds " + std::to_string(produced) + " bytes, expected " +
              std::to_string(expected);
    } else {
        why = std::string(kind) + " data is truncated (" + std::to_string(produced) + " of " +
              std::to_string(expected) + " bytes)";
    }
    out.clear();
    return false;
}

bool isGzip(const char* data, size_t len) {
    return len >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

// Unpacks a file of one or more gzip members, joined in order. On failure out is empty and why
// gives the reason.
bool gunzipFile(const char* data, size_t len, size_t maxBytes, std::string& out, std::string& why) {
    out.clear();
    if (len > UINT_MAX) {
        why = "gzip file is too large";
        return false;
    }
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit2(&zs, 15 + 16) != Z_OK) {
        why = "cannot start gzip decompression";
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = static_cast<uInt>(len);
    char chunk[16384];
    int rc = Z_OK;
    while (true) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        size_t got = sizeof chunk - zs.avail_out;
        // Checked before appending, so out never grows past maxBytes however far the input would
        // expand.
        if (out.size() + got > maxBytes) {
            inflateEnd(&zs);
            out.clear();
            why = "gzip file inflates to more than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        out.append(chunk, got);
        if (rc == Z_STREAM_END) {
            // Input left after a member's end must be another member. inflateReset keeps the input
            // position, so the loop goes on right behind the last one.
            if (zs.avail_in == 0) break;
            if (inflateReset(&zs) != Z_OK) break;  // the next member of a concatenated file
            continue;
        }
        if (rc != Z_OK) break;
        // A full chunk may mean that zlib still holds output, so the loop goes round again even
        // with no input left. Only spare room in the chunk proves that the input ran out.
        if (zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR;  // the input ended inside a member
            break;
        }
    }
    inflateEnd(&zs);
    if (rc == Z_STREAM_END) return true;
    why = rc == Z_DATA_ERROR || rc == Z_NEED_DICT ? "gzip file is corrupt" : "gzip file is truncated";
    out.clear();
    return false;
}

bool parseCsv(const std::string& text, std::vector<uint32_t>& out, std::string& why) {
    out.clear();
    std::string token;
    size_t index = 0;
    bool sawComma = false;
    auto take = [&](bool last) {
        // An empty token is allowed only at the very end after a comma: "1,2," gives two entries,
        // while "1,,2" fails at entry 2.
        if (token.empty() && last && sawComma) return true;  // trailing comma
        uint32_t gid = 0;
        if (!parseGid(token, gid)) {
            why = "CSV entry " + std::to_string(index + 1) + " \"" + token + "\" is not a tile id";
            return false;
        }
        out.push_back(gid);
        ++index;
        token.clear();
        return true;
    };
    size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text gives no entries and no error here; the cell count check in decodeLayerData deals
    // with it.
    if (first == std::string::npos) return true;
    for (size_t i = first; i < text.size(); ++i) {
        char c = text[i];
        if (isSpace(c)) continue;
        if (c == ',') {
            sawComma = true;
            if (!take(false)) return false;
            continue;
        }
        sawComma = false;
        token.push_back(c);
        // Keeps a long run without commas from piling up in token and from being quoted in the
        // message.
        if (token.size() > 16) {
            why = "CSV entry " + std::to_string(index + 1) + " is not a tile id";
            return false;
        }
    }
    return take(true);
}

bool decodeLayerData(const XmlElement& data, size_t count, std::vector<uint32_t>& out, std::string& why) {
    const char* encoding = data.attribute("encoding");
    const char* compression = data.attribute("compression");
    std::string enc = encoding ? encoding : "";
    std::string comp = compression ? compression : "";
    if (data.firstChild("chunk")) {
        why = "chunked data (infinite maps) is not supported";
        return false;
    }
    if (enc.empty()) {
        if (!comp.empty()) {
            why = "compression \"" + comp + "\" needs base64 encoding";
            return false;
        }
        out.clear();
        for (auto& t : data.children) {
            if (t.name != "tile") continue;
            const char* g = t.attribute("gid");
            // A tile element without a gid is an empty cell, so it still adds a 0 and keeps later
            // cells in place.
            uint32_t gid = 0;
            if (g && !parseGid(g, gid)) {
                why = "tile " + std::to_string(out.size() + 1) + " has a bad gid \"" + g + "\"";
                return false;
            }
            out.push_back(gid);
        }
    } else if (enc == "csv") {
        if (!comp.empty()) {
            why = "compression \"" + comp + "\" needs base64 encoding";
            return false;
        }
        if (!parseCsv(data.text, out, why)) return false;
    } else if (enc == "base64") {
        std::string bytes;
        if (!base64::decode(data.text, bytes, why)) return false;
        if (comp == "zlib" || comp == "gzip") {
            std::string raw;
            if (!inflateExactly(bytes, comp == "gzip", count * 4, raw, why)) return false;
            bytes.swap(raw);
        } else if (!comp.empty()) {
            why = "unknown compression \"" + comp + "\"";
            return false;
        }
        // Guards the loop below, which reads four bytes per cell. Uncompressed base64 has had no
        // size check until now.
        if (bytes.size() != count * 4) {
            why = "data holds " + std::to_string(bytes.size()) + " bytes, expected " +
                  std::to_string(count * 4) + " (" + std::to_string(count) + " tiles)";
            return false;
        }
        // Ids are stored low byte first: 05 00 00 80 reads as 0x80000005. Each byte is widened to
        // uint32_t before its shift, since a high byte of 0x80 or more shifted as int would run
        // into the sign bit.
        out.resize(count);
        auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        for (size_t i = 0; i < count; ++i)
            out[i] = uint32_t(b[4 * i]) | uint32_t(b[4 * i + 1]) << 8 | uint32_t(b[4 * i + 2]) << 16 |
                     uint32_t(b[4 * i + 3]) << 24;
    } else {
        why = "unknown encoding \"" + enc + "\"";
        return false;
    }
    // The tile element and CSV routes take as many entries as they find, so this is where too few
    // or too many are caught.
    if (out.size() != count) {
        why = "data holds " + std::to_string(out.size()) + " tiles, expected " + std::to_string(count);
        return false;
    }
    return true;
}

}  // namespace tmx
}  // namespace eng
