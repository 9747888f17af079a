/*
 * Turns a TMX document into the map's records in a fixed order, then answers lookups on them by
 * name and by gid. Both ways of loading end in readParsed, which hands the XML tree to readMap:
 * header, properties and tilesets come first, the tilesets are sorted, and only then are layers
 * decoded, because their gids are checked against that sorted list. A step that fails returns
 * false and its caller stops at once; readParsed then drops the half-read map but keeps the
 * message. Pointers returned by the lookups lead into the map's own vectors and must not be kept
 * across another load.
 */
#include "engine/tilemap/TmxMap.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "engine/tilemap/TmxMapData.h"
#include "engine/xml/XmlTree.h"

namespace eng {
namespace {

// Far beyond any level, small enough that a lying header cannot make us allocate gigabytes.
constexpr int kMaxSide = 10000;
// The limit itself still passes: 4096 x 4096 is exactly 16777216 cells. A map of 10000 x 10000
// keeps within kMaxSide but is refused here.
constexpr long long kMaxCells = 1 << 24;
// Over all layers together: many layers of a large map would reach gigabytes one by one.
constexpr long long kMaxCellsInAllLayers = 1 << 24;

// Descends into groups just as readLayers does, so the total matches the layers that will be
// decoded: two layers beside a group of three give 5.
int countLayers(const XmlElement& parent) {
    int n = 0;
    for (auto& c : parent.children) {
        if (c.name == "layer") ++n;
        if (c.name == "group") n += countLayers(c);
    }
    return n;
}

}  // namespace

// Resets the records so that a second load on the same object cannot mix with the first. m_path is
// left as it is, so a failed map still tells which file it came from.
void TmxMap::clear() {
    m_error.clear();
    m_orientation = "orthogonal";
    m_width = m_height = m_tileWidth = m_tileHeight = 0;
    m_properties = TmxProperties();
    m_tilesets.clear();
    m_layers.clear();
    m_objectGroups.clear();
}

// Returns false so that a caller can report and leave in one statement. A line of 0 or below drops
// the line part of the message.
bool TmxMap::fail(const std::string& file, int line, const std::string& what) {
    m_error = "\"" + file + "\"" + (line > 0 ? " line " + std::to_string(line) : std::string()) + ": " + what;
    logLine("tile map: %s", m_error.c_str());
    return false;
}

bool TmxMap::fail(int line, const std::string& what) {
    return fail(m_path, line, what);
}

bool TmxMap::loadFile(const std::string& fullPath) {
    clear();
    m_path = fullPath;
    std::string bytes, why;
    // A read error takes the same way out as a parse error, with an empty tree that readParsed
    // never looks at.
    if (!readWholeFile(fullPath, bytes, why)) return readParsed(false, XmlElement(), why);
    return loadBuffer(bytes.data(), bytes.size(), fullPath);
}

bool TmxMap::loadBuffer(const char* data, size_t len, const std::string& mapPath) {
    clear();
    m_path = mapPath;
    XmlElement root;
    std::string why;
    // Tiled can save a map gzip-compressed (.tmx.gz); it is told apart by its first bytes.
    std::string text;
    if (tmx::isGzip(data, len)) {
        // The reason from gunzipFile names no file, so the path is put in front of it. The limit
        // applies to the unpacked size, not to len.
        if (!tmx::gunzipFile(data, len, static_cast<size_t>(kMaxFileBytes), text, why))
            return readParsed(false, root, "\"" + mapPath + "\": " + why);
        // From here data points into text, which therefore has to outlive this block and last
        // until the tree is parsed.
        data = text.data();
        len = text.size();
    }
    // root and why are passed by reference, so readParsed sees what the parser wrote into them
    // whatever order the arguments are evaluated in.
    return readParsed(parseXmlTree(data, len, mapPath, root, why), root, why);
}

bool TmxMap::readParsed(bool parsed, const XmlElement& root, const std::string& why) {
    if (!parsed) {
        m_error = why;
        logLine("tile map: %s", why.c_str());
        return false;
    }
    bool ok = readMap(root);
    if (!ok) {
        // clear() empties m_error as well, so the message is carried across it in a copy.
        std::string err = m_error;
        clear();
        m_error = err;
    }
    return ok;
}

bool TmxMap::readMap(const XmlElement& root) {
    if (root.name != "map") return fail(root.line, "the root element is <" + root.name + ">, not <map>");
    if (const char* o = root.attribute("orientation")) m_orientation = o;
    if (m_orientation != "orthogonal")
        return fail(root.line, "orientation \"" + m_orientation + "\" is not supported (orthogonal only)");
    if (const char* inf = root.attribute("infinite"); inf && std::string(inf) != "0")
        return fail(root.line, "infinite maps are not supported");

    // Ties each attribute to the member it fills, so all four get one check: present, a whole
    // number, from 1 to kMaxSide.
    struct Dim {
        const char* key;
        int* out;
    } dims[] = {{"width", &m_width},
                {"height", &m_height},
                {"tilewidth", &m_tileWidth},
                {"tileheight", &m_tileHeight}};
    for (auto& d : dims) {
        const char* v = root.attribute(d.key);
        if (!v) return fail(root.line, std::string("<map> has no ") + d.key);
        if (!tmx::parseInt(v, *d.out) || *d.out <= 0 || *d.out > kMaxSide)
            return fail(root.line, std::string("<map> ") + d.key + " \"" + v + "\" is not a size");
    }
    if (static_cast<long long>(m_width) * m_height > kMaxCells)
        return fail(root.line, "the map is too large");

    // Layers are left for a second pass, so a tileset is known to every layer wherever it stands
    // among the map's children.
    for (auto& c : root.children) {
        if (c.name == "properties" && !readProperties(root, m_path, "map", m_properties)) return false;
        if (c.name == "tileset" && !readTileset(c, m_path)) return false;
    }
    // tilesetForGid runs a binary search on this order, and the duplicate check below needs it to
    // get by with comparing neighbours.
    std::sort(m_tilesets.begin(), m_tilesets.end(),
              [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    for (size_t i = 1; i < m_tilesets.size(); ++i)
        if (m_tilesets[i].firstGid == m_tilesets[i - 1].firstGid)
            return fail(root.line, "two tilesets start at gid " + std::to_string(m_tilesets[i].firstGid));
    // Counted before any layer is decoded, so no layer's cells are allocated for nothing.
    const long long layers = countLayers(root);
    // The product is computed in 64 bits. On a 1000 x 1000 map 16 layers pass and 17 are refused.
    if (layers * m_width * m_height > kMaxCellsInAllLayers)
        return fail(root.line, std::to_string(layers) + " layers of " + std::to_string(m_width) + " x " +
                                   std::to_string(m_height) + " cells are more than " +
                                   std::to_string(kMaxCellsInAllLayers) + " cells in all");
    return readLayers(root);
}

bool TmxMap::readLayers(const XmlElement& parent) {
    for (auto& c : parent.children) {
        if (c.name == "layer" && !readLayer(c)) return false;
        if (c.name == "objectgroup" && !readObjectGroup(c)) return false;
        if (c.name == "group" && !readLayers(c)) return false;  // layer groups flatten in file order
    }
    return true;
}

// Fills a local record and moves it into m_layers only once its gids have passed, so a layer in
// the list has exactly width x height entries in both gids and flips.
bool TmxMap::readLayer(const XmlElement& e) {
    TmxLayer layer;
    if (const char* n = e.attribute("name")) layer.name = n;
    const std::string where = "layer \"" + layer.name + "\"";
    if (const char* id = e.attribute("id")) tmx::parseInt(id, layer.id);
    layer.width = m_width;
    layer.height = m_height;
    // Without the attribute the map's own width stands. Otherwise parseInt writes into layer.width
    // inside the condition, and the range is tested right after.
    if (const char* w = e.attribute("width");
        w && (!tmx::parseInt(w, layer.width) || layer.width <= 0 || layer.width > kMaxSide))
        return fail(e.line, where + ": width \"" + w + "\" is not a size");
    if (const char* h = e.attribute("height");
        h && (!tmx::parseInt(h, layer.height) || layer.height <= 0 || layer.height > kMaxSide))
        return fail(e.line, where + ": height \"" + h + "\" is not a size");
    // A layer the size of its map is drawn once into the map's texture; any other size is a
    // broken (or tampered) file.
    if (layer.width != m_width || layer.height != m_height)
        return fail(e.line, where + " is " + std::to_string(layer.width) + " x " +
                                std::to_string(layer.height) + " cells, the map " + std::to_string(m_width) +
                                " x " + std::to_string(m_height));
    if (const char* v = e.attribute("visible")) layer.visible = std::string(v) != "0";
    if (const char* o = e.attribute("opacity"); o && !tmx::parseFloat(o, layer.opacity))
        return fail(e.line, where + ": opacity \"" + o + "\" is not a number");
    float ox = 0, oy = 0;
    if (const char* v = e.attribute("offsetx")) tmx::parseFloat(v, ox);
    if (const char* v = e.attribute("offsety")) tmx::parseFloat(v, oy);
    layer.offset = Vec2(ox, -oy);  // Tiled's offset points down
    if (!readProperties(e, m_path, where, layer.properties)) return false;

    const XmlElement* data = e.firstChild("data");
    if (!data) return fail(e.line, where + " has no <data>");
    // Both sides equal the map's by now, so count is at most kMaxCells and the decoder's count * 4
    // cannot overflow.
    const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
    std::vector<uint32_t> raw;
    std::string why;
    if (!tmx::decodeLayerData(*data, count, raw, why)) return fail(data->line, where + ": " + why);
    layer.gids.resize(count);
    layer.flips.resize(count);
    // The top four bits of a raw value are flags and the rest is the tile id: 0x80000005 becomes
    // gid 5 with flips 8.
    for (size_t i = 0; i < count; ++i) {
        layer.gids[i] = raw[i] & ~kTmxFlagMask;
        layer.flips[i] = static_cast<uint8_t>(raw[i] >> 28);
    }
    if (!checkGids(layer, data->line)) return false;
    m_layers.push_back(std::move(layer));
    return true;
}

// Tries the tileset of the previous hit first, so the binary search runs only when a cell leaves
// that tileset. Empty cells need no tileset.
bool TmxMap::checkGids(const TmxLayer& layer, int line) {
    const TmxTileset* last = nullptr;
    for (size_t i = 0; i < layer.gids.size(); ++i) {
        uint32_t gid = layer.gids[i];
        if (gid == 0 || (last && last->containsGid(gid))) continue;
        last = tilesetForGid(gid);
        if (last) continue;
        // Cells are stored row by row: with a width of 10, index 23 is column 3, row 2.
        int col = static_cast<int>(i % static_cast<size_t>(layer.width));
        int row = static_cast<int>(i / static_cast<size_t>(layer.width));
        return fail(line, "layer \"" + layer.name + "\": tile id " + std::to_string(gid) + " at column " +
                              std::to_string(col) + ", row " + std::to_string(row) + " is past the tilesets");
    }
    return true;
}

// Names may repeat; the first match in file order wins.
const TmxLayer* TmxMap::layerNamed(const std::string& name) const {
    for (auto& l : m_layers)
        if (l.name == name) return &l;
    return nullptr;
}

const TmxObjectGroup* TmxMap::objectGroupNamed(const std::string& name) const {
    for (auto& g : m_objectGroups)
        if (g.name == name) return &g;
    return nullptr;
}

uint32_t TmxMap::gidAt(const std::string& layerName, int col, int row) const {
    const TmxLayer* l = layerNamed(layerName);
    return l ? l->gidAt(col, row) : 0;
}

// Finds the last tileset that starts at or before the gid. With tilesets starting at 1 and 101,
// gid 100 lands on the first and gid 150 on the second. containsGid then tests the upper end, so
// an id in a gap between tilesets gives null.
const TmxTileset* TmxMap::tilesetForGid(uint32_t gid) const {
    gid &= ~kTmxFlagMask;
    if (gid == 0) return nullptr;
    auto it = std::upper_bound(m_tilesets.begin(), m_tilesets.end(), gid,
                               [](uint32_t g, const TmxTileset& ts) { return g < ts.firstGid; });
    // Every tileset starts above this gid, or there are none; stepping back would leave the
    // vector.
    if (it == m_tilesets.begin()) return nullptr;
    --it;
    return it->containsGid(gid) ? &*it : nullptr;
}

const TmxProperties* TmxMap::propertiesForGid(uint32_t gid) const {
    // tilesetForGid masks only its own copy, and the subtraction below needs the bare id too: gid
    // 105 in a tileset starting at 101 looks up tile 4.
    gid &= ~kTmxFlagMask;
    const TmxTileset* ts = tilesetForGid(gid);
    if (!ts) return nullptr;
    auto it = ts->tileProperties.find(static_cast<int>(gid - ts->firstGid));
    if (it == ts->tileProperties.end() || it->second.empty()) return nullptr;
    return &it->second;
}

}  // namespace eng
