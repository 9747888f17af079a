// Object groups, objects and custom properties of a TMX map. Objects move into the map's node
// space here (see TmxMapTypes.h for the convention).
#include <sstream>

#include "engine/base/Log.h"
#include "engine/tilemap/TmxMap.h"
#include "engine/tilemap/TmxMapData.h"
#include "engine/xml/XmlTree.h"

namespace eng {
namespace {

// Splits on whitespace, then on the first comma, and negates y: "0,0 32,16" gives (0, 0) and (32,
// -16). Null or empty text, a pair without a comma or a bad number gives false, and out may then
// hold the points read before the failure.
bool readPoints(const char* text, std::vector<Vec2>& out) {
    std::istringstream in(text ? text : "");
    std::string pair;
    while (in >> pair) {
        auto comma = pair.find(',');
        if (comma == std::string::npos) return false;
        float x = 0, y = 0;
        if (!tmx::parseFloat(pair.substr(0, comma).c_str(), x) ||
            !tmx::parseFloat(pair.substr(comma + 1).c_str(), y))
            return false;
        out.emplace_back(x, -y);
    }
    return !out.empty();
}

}  // namespace

// Nested class properties are walked with an explicit stack instead of recursion. An owner without
// a <properties> child succeeds and leaves out untouched.
bool TmxMap::readProperties(const XmlElement& owner, const std::string& file, const std::string& where,
                            TmxProperties& out) {
    const XmlElement* props = owner.firstChild("properties");
    if (!props) return true;
    struct Pending {
        const XmlElement* list;
        std::string prefix;
    };
    std::vector<Pending> todo{{props, ""}};
    while (!todo.empty()) {
        // Copied before the pop because the push_back below can reallocate the stack while p.list
        // is still being iterated.
        Pending p = todo.back();
        todo.pop_back();
        for (auto& prop : p.list->children) {
            if (prop.name != "property") continue;
            const char* n = prop.attribute("name");
            if (!n || !*n) return fail(file, prop.line, where + ": a property has no name");
            std::string name = p.prefix + n;
            const char* t = prop.attribute("type");
            std::string type = t ? t : "string";
            const char* v = prop.attribute("value");
            std::string value = v ? v : prop.text;  // multi-line strings are written as text
            auto bad = [&](const char* kind) {
                return fail(file, prop.line,
                            where + ": property \"" + name + "\" value \"" + value + "\" is not " + kind);
            };
            // i and f only check that the text parses. The text itself is what gets stored, and
            // TmxProperties converts it again when it is read.
            int i = 0;
            float f = 0;
            if (type == "int" && !tmx::parseInt(value.c_str(), i)) return bad("an int");
            if (type == "float" && !tmx::parseFloat(value.c_str(), f)) return bad("a float");
            if (type == "bool" && value != "true" && value != "false") return bad("a bool");
            if (type == "class") {
                // A class property "stats" with a member "hp" queues the member list under the
                // prefix "stats.", so the member is stored as "stats.hp". The class itself is
                // stored too, with an empty value, so has("stats") is true.
                if (const XmlElement* members = prop.firstChild("properties"))
                    todo.push_back({members, name + "."});
                value.clear();
            }
            out.set(name, value, type);
        }
    }
    return true;
}

// The group joins m_objectGroups only after its properties and all its objects were read, so a
// failure adds nothing.
bool TmxMap::readObjectGroup(const XmlElement& e) {
    TmxObjectGroup group;
    if (const char* n = e.attribute("name")) group.name = n;
    const std::string where = "object group \"" + group.name + "\"";
    // The parse results of id and the two offsets are ignored, so malformed text there does not
    // fail the load. A malformed opacity does.
    if (const char* id = e.attribute("id")) tmx::parseInt(id, group.id);
    if (const char* v = e.attribute("visible")) group.visible = std::string(v) != "0";
    if (const char* o = e.attribute("opacity"); o && !tmx::parseFloat(o, group.opacity))
        return fail(e.line, where + ": opacity \"" + o + "\" is not a number");
    float ox = 0, oy = 0;
    if (const char* v = e.attribute("offsetx")) tmx::parseFloat(v, ox);
    if (const char* v = e.attribute("offsety")) tmx::parseFloat(v, oy);
    // The file's offsets point down and node space points up: offsety 8 becomes -8.
    group.offset = Vec2(ox, -oy);
    if (!readProperties(e, m_path, where, group.properties)) return false;
    for (auto& c : e.children) {
        if (c.name != "object") continue;
        TmxObject o;
        if (!readObject(c, where, o)) return false;
        group.objects.push_back(std::move(o));
    }
    m_objectGroups.push_back(std::move(group));
    return true;
}

// The id is read first so that later messages can name the object. The position is computed last
// because y depends on the shape, which the gid and the child elements decide.
bool TmxMap::readObject(const XmlElement& e, const std::string& group, TmxObject& o) {
    if (const char* id = e.attribute("id")) tmx::parseInt(id, o.id);
    const std::string where = group + " object " + std::to_string(o.id);
    if (e.attribute("template")) return fail(e.line, where + " uses a template, which is not supported");
    if (const char* n = e.attribute("name")) o.name = n;
    if (const char* t = e.attribute("type")) o.type = t;
    if (const char* t = e.attribute("class"); t && o.type.empty()) o.type = t;  // Tiled 1.9 wrote "class"
    struct Field {
        const char* key;
        float* out;
    } fields[] = {{"x", &o.rawX},
                  {"y", &o.rawY},
                  {"width", &o.width},
                  {"height", &o.height},
                  {"rotation", &o.rotation}};
    // A missing attribute keeps the field's default of 0; one that is present must parse.
    for (auto& f : fields) {
        const char* v = e.attribute(f.key);
        if (v && !tmx::parseFloat(v, *f.out))
            return fail(e.line, where + ": " + f.key + " \"" + v + "\" is not a number");
    }
    if (const char* v = e.attribute("visible")) o.visible = std::string(v) != "0";
    if (const char* g = e.attribute("gid")) {
        std::vector<uint32_t> one;
        std::string why;
        // Read as an unsigned list because flip bits can push a gid past the int range: 2147483653
        // is tile 5 flipped horizontally. The size check rejects a text with several ids.
        if (!tmx::parseCsv(g, one, why) || one.size() != 1)
            return fail(e.line, where + ": gid \"" + g + "\" is not a tile id");
        o.gid = one[0] & ~kTmxFlagMask;
        o.flags = one[0] & kTmxFlagMask;
        // The lookup needs the tilesets, so they have to be read before any object group.
        if (o.gid != 0 && !tilesetForGid(o.gid))
            return fail(e.line, where + ": tile id " + std::to_string(o.gid) + " is past the tilesets");
        // A gid of 0, even with flip bits set, does not make a tile object.
        if (o.gid != 0) o.shape = TmxObjectShape::Tile;
    }
    for (auto& c : e.children) {
        if (c.name == "ellipse") o.shape = TmxObjectShape::Ellipse;
        if (c.name == "point") o.shape = TmxObjectShape::Point;
        if (c.name == "text") o.shape = TmxObjectShape::Text;
        if (c.name == "polygon" || c.name == "polyline") {
            o.shape = c.name == "polygon" ? TmxObjectShape::Polygon : TmxObjectShape::Polyline;
            if (!readPoints(c.attribute("points"), o.points))
                return fail(c.line, where + ": bad points \"" +
                                        std::string(c.attribute("points") ? c.attribute("points") : "") +
                                        "\"");
        }
    }
    // Needs the map's height and tile height to be set already.
    const float mapHeight = static_cast<float>(m_height * m_tileHeight);
    o.x = o.rawX;
    // In a map 320 pixels high, an object with rawY 64 and height 32 gets y = 224 as a rectangle
    // but 256 as a tile, whose rawY already marks its bottom edge.
    o.y = o.shape == TmxObjectShape::Tile ? mapHeight - o.rawY : mapHeight - o.rawY - o.height;
    return readProperties(e, m_path, where, o.properties);
}

}  // namespace eng
