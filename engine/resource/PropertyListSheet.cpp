// Sprite sheets from property lists: formats 0 (numbers per frame), 1 and 2 ("frame", "offset",
// "rotated", "sourceSize") and 3 ("textureRect", "spriteOffset", "textureRotated", "spriteSourceSize").
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "engine/resource/PropertyList.h"

namespace eng {
namespace {

// Far beyond any texture; larger values are damage, and would not fit a float exactly anyway.
constexpr double kMaxCoordinate = 1e7;

bool inRange(double d) {
    // strtod also reads words such as "nan" and "inf", so finiteness is tested as well as size.
    return std::isfinite(d) && std::fabs(d) <= kMaxCoordinate;
}

// Pulls exactly `count` numbers out of a brace string such as "{{1,2},{3,4}}".
bool numbers(const std::string& s, float* out, int count) {
    int found = 0;
    const char* p = s.c_str();
    while (*p) {
        // Braces, commas and blanks only separate numbers; how they nest is not checked.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double d = std::strtod(p, &end);
        // Refuses text that is no number, a value out of range, and a number beyond count before
        // it could be written past the end of out.
        if (end == p || found == count || !inRange(d)) return false;
        out[found++] = static_cast<float>(d);
        p = end;
    }
    // Too few numbers fail as well: "{1,2}" read with a count of 4 ends with found at 2.
    return found == count;
}

std::string replaceExtension(const std::string& path, const std::string& ext) {
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/sheet" becomes "/a.b/sheet.png",
    // while "/a/sheet.plist" becomes "/a/sheet.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
    return path.substr(0, dot) + ext;
}

// Fills one SpriteFrameDef from a frame's dict, choosing the key names by format. The helpers
// return false once error is set, so the && chains in read stop at the first bad key and the
// message names that one. Formats 1 and 2 share one set of keys.
class FrameReader {
public:
    explicit FrameReader(int format) : m_format(format) {}
    std::string error;

    bool read(const std::string& name, const PlistValue& d, SpriteFrameDef& f) {
        m_current = name;
        f.name = name;
        if (d.type != PlistValue::Type::Dict) return fail(name, "is not a dict");
        if (m_format == 0) return readFormat0(d, f);
        if (m_format == 3) {
            return rect(d, "textureRect", f.rect) && vec(d, "spriteOffset", f.offset) &&
                   size(d, "spriteSourceSize", f.originalSize) && flag(d, "textureRotated", f.rotated);
        }
        return rect(d, "frame", f.rect) && vec(d, "offset", f.offset) &&
               size(d, "sourceSize", f.originalSize) && flag(d, "rotated", f.rotated);
    }

private:
    int m_format;
    std::string m_current;

    // Returns false in every case, so callers can record the reason and leave in one statement.
    bool fail(const std::string& frame, const std::string& why) {
        error = "frame \"" + frame + "\" " + why;
        return false;
    }

    const PlistValue* need(const PlistValue& d, const char* key) {
        const PlistValue* v = d.get(key);
        if (!v) fail(m_current, std::string("has no \"") + key + "\"");
        return v;
    }

    bool rect(const PlistValue& d, const char* key, Rect& r) {
        const PlistValue* v = need(d, key);
        if (!v) return false;
        if (!parsePlistRect(v->text, r)) return fail(m_current, std::string("has a bad \"") + key + "\"");
        // Position and size must not be negative, though zero is allowed. Offsets skip this test
        // because a trimmed image's centre can lie on either side of the original's.
        if (r.origin.x < 0 || r.origin.y < 0 || r.size.width < 0 || r.size.height < 0)
            return fail(m_current, std::string("has a negative \"") + key + "\"");
        return true;
    }
    bool vec(const PlistValue& d, const char* key, Vec2& p) {
        const PlistValue* v = d.get(key);
        if (!v) return true;  // an untrimmed frame may leave its offset out
        return parsePlistVec2(v->text, p) || fail(m_current, std::string("has a bad \"") + key + "\"");
    }
    bool size(const PlistValue& d, const char* key, Size& s) {
        const PlistValue* v = need(d, key);
        if (!v) return false;
        return parsePlistSize(v->text, s) || fail(m_current, std::string("has a bad \"") + key + "\"");
    }
    bool flag(const PlistValue& d, const char* key, bool& b) {
        const PlistValue* v = d.get(key);
        // A missing flag means not rotated. The result is always true so that the call can close
        // an && chain.
        b = v && v->asBool();
        return true;
    }

    bool readFormat0(const PlistValue& d, SpriteFrameDef& f) {
        const char* keys[] = {"x", "y", "width", "height"};
        float n[4];
        for (int i = 0; i < 4; ++i) {
            const PlistValue* v = need(d, keys[i]);
            if (!v) return false;
            // From here to the end of the loop body this d hides the dict parameter, so the dict
            // lookup has to come first.
            double d = v->asNumber();
            if (!inRange(d)) return fail(m_current, std::string("has a bad \"") + keys[i] + "\"");
            n[i] = static_cast<float>(d);
        }
        f.rect = Rect(n[0], n[1], n[2], n[3]);
        // Optional values fall back to def when missing, not numeric or out of range. A frame of
        // width 32 without "originalWidth" therefore gets an original width of 32, as if
        // untrimmed.
        auto num = [&](const char* k, float def) {
            const PlistValue* v = d.get(k);
            double d = v ? v->asNumber(def) : def;
            return inRange(d) ? static_cast<float>(d) : def;
        };
        f.offset = Vec2(num("offsetX", 0), num("offsetY", 0));
        f.originalSize = Size(num("originalWidth", n[2]), num("originalHeight", n[3]));
        f.rotated = false;
        return true;
    }
};

// Sheets without metadata: the frame's own keys tell the format.
int guessFormat(const PlistValue& frame) {
    // The format 3 key is tested first. Answering 2 also covers format 1, since FrameReader reads
    // both alike.
    if (frame.get("textureRect")) return 3;
    if (frame.get("frame")) return 2;
    return 0;
}

}  // namespace

bool parsePlistVec2(const std::string& s, Vec2& out) {
    float n[2];
    if (!numbers(s, n, 2)) return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool parsePlistSize(const std::string& s, Size& out) {
    float n[2];
    if (!numbers(s, n, 2)) return false;
    out = Size(n[0], n[1]);
    return true;
}

bool parsePlistRect(const std::string& s, Rect& out) {
    float n[4];
    if (!numbers(s, n, 4)) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Checks the sheet's structure, settles format and texture path, then reads the frames in file
// order. The first bad frame rejects the whole sheet.
bool parseSpriteSheet(const PlistValue& root, const std::string& plistFullPath, SheetInfo& out) {
    auto bad = [&](const std::string& why) {
        logLine("sprite sheet \"%s\": %s", plistFullPath.c_str(), why.c_str());
        return false;
    };
    if (root.type != PlistValue::Type::Dict) return bad("the top value is not a dict");
    const PlistValue* frames = root.get("frames");
    if (!frames || frames->type != PlistValue::Type::Dict) return bad("no \"frames\" dict");

    // Here -1 means that the sheet states no format, so each frame is guessed on its own; -2 marks
    // a stated format that cannot be used.
    int format = -1;
    std::string texture;
    if (const PlistValue* meta = root.get("metadata")) {
        if (const PlistValue* f = meta->get("format")) {
            double d = f->asNumber(-2);
            // The default of -2 lets a value that is not a number fail the same range test as a
            // wrong one. Fractions are cut off, so 2.7 counts as 2, but 3.5 is refused.
            format = d >= 0 && d <= 3 ? static_cast<int>(d) : -2;
            if (format == -2) return bad("unknown format \"" + f->asString() + "\"");
        }
        // "realTextureFileName" takes precedence, and "textureFileName" is read only when that
        // gives no text. With neither, the texture is taken to be a .png beside the plist with the
        // same base name.
        if (const PlistValue* t = meta->get("realTextureFileName")) texture = t->text;
        if (texture.empty())
            if (const PlistValue* t = meta->get("textureFileName")) texture = t->text;
    }

    SheetInfo info;
    if (texture.empty())
        info.texturePath = replaceExtension(plistFullPath, ".png");
    else
        info.texturePath = FileUtils::getInstance().fullPathFromRelativeFile(texture, plistFullPath);

    for (auto& [name, def] : frames->dict) {
        SpriteFrameDef f;
        FrameReader reader(format >= 0 ? format : guessFormat(def));
        if (!reader.read(name, def, f)) return bad(reader.error);
        info.frames.push_back(std::move(f));
    }
    // The result is handed over only after every frame has been read, so a failed parse leaves out
    // as it was.
    out = std::move(info);
    return true;
}

bool loadSpriteSheet(const std::string& plistFullPath, SheetInfo& out) {
    PlistValue root;
    // parsePropertyList has already logged its own failure, so nothing is added here.
    if (!parsePropertyList(plistFullPath, root)) return false;
    return parseSpriteSheet(root, plistFullPath, out);
}

}  // namespace eng
