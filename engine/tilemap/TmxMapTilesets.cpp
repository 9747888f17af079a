// Tilesets of a TMX map, embedded or in external .tsx files; images resolve against their own file.
#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/resource/FileUtils.h"
#include "engine/tilemap/TmxMap.h"
#include "engine/tilemap/TmxMapData.h"
#include "engine/xml/XmlTree.h"

namespace eng {
namespace {

// Width and height from a PNG's header, for tilesets whose <image> does not give them.
bool pngSize(const std::string& path, int& w, int& h) {
    // Enough for the 8 signature bytes, the first chunk's 4-byte length, its "IHDR" tag at 12, the
    // width at 16 and the height at 20. A shorter file fails the read.
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, head) || !std::equal(head + 12, head + 16, "IHDR"))
        return false;
    // PNG stores these numbers with the high byte first: 00 00 01 00 gives 256. Each byte is
    // widened to uint32_t before the shift, since a byte of 0x80 or more moved up by 24 would not
    // fit a signed int.
    auto be32 = [&](int at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    const uint32_t pw = be32(16), ph = be32(20);
    // The same ceiling of 65536 holds for sizes given in <image>. w and h are written only after
    // this check, so a failed call leaves them as they were.
    if (pw == 0 || ph == 0 || pw > (1u << 16) || ph > (1u << 16)) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

}  // namespace

bool TmxMap::readTileset(const XmlElement& e, const std::string& relativeTo) {
    TmxTileset ts;
    int first = 0;
    const char* fg = e.attribute("firstgid");
    // Gid 0 means an empty cell, so a tileset cannot start there.
    if (!fg || !tmx::parseInt(fg, first) || first <= 0)
        return fail(e.line, std::string("tileset has a bad firstgid \"") + (fg ? fg : "") + "\"");
    ts.firstGid = static_cast<uint32_t>(first);

    // An external tileset takes only firstgid from the map's element; everything else comes from
    // the root of the .tsx. Passing sourcePath on as the file makes its images resolve against the
    // .tsx and its errors name it.
    if (const char* source = e.attribute("source")) {
        ts.sourcePath = FileUtils::getInstance().assetPathFromRelativeFile(source, relativeTo);
        if (ts.sourcePath.empty())
            return fail(e.line, std::string("tileset \"") + source + "\" lies outside the asset folder");
        XmlElement root;
        std::string why;
        if (!parseXmlTreeFile(ts.sourcePath, root, why))
            return fail(e.line, std::string("tileset \"") + source + "\": " + why);
        if (root.name != "tileset")
            return fail(ts.sourcePath, root.line, "the root element is <" + root.name + ">, not <tileset>");
        if (!readTilesetBody(root, ts.sourcePath, ts)) return false;
    } else if (!readTilesetBody(e, relativeTo, ts)) {
        return false;
    }
    // Reached only once the whole tileset has been read, so a failure above adds no half-filled
    // entry to m_tilesets.
    m_tilesets.push_back(std::move(ts));
    return true;
}

bool TmxMap::readTilesetBody(const XmlElement& e, const std::string& file, TmxTileset& ts) {
    if (const char* n = e.attribute("name")) ts.name = n;
    const std::string where = "tileset \"" + ts.name + "\"";
    // The upper bounds keep every pixel computation below far inside an int.
    struct Field {
        const char* key;
        int* out;
        bool required;
        int min, max;
    } fields[] = {
        {"tilewidth", &ts.tileWidth, true, 1, 1 << 14},  {"tileheight", &ts.tileHeight, true, 1, 1 << 14},
        {"tilecount", &ts.tileCount, false, 0, 1 << 24}, {"columns", &ts.columns, false, 0, 1 << 14},
        {"spacing", &ts.spacing, false, 0, 1 << 14},     {"margin", &ts.margin, false, 0, 1 << 14}};
    // Each entry points into ts, so a parsed value lands in its field directly. An absent optional
    // field keeps its default of 0, which for columns and tileCount is the sign further down that
    // they must be worked out.
    for (auto& f : fields) {
        const char* v = e.attribute(f.key);
        if (!v) {
            if (f.required) return fail(file, e.line, where + " has no " + f.key);
            continue;
        }
        if (!tmx::parseInt(v, *f.out) || *f.out < f.min || *f.out > f.max)
            return fail(file, e.line, where + ": " + f.key + " \"" + v + "\" is not valid");
    }
    if (const XmlElement* off = e.firstChild("tileoffset")) {
        float x = 0, y = 0;
        if (const char* v = off->attribute("x")) tmx::parseFloat(v, x);
        if (const char* v = off->attribute("y")) tmx::parseFloat(v, y);
        ts.tileOffset = Vec2(x, -y);  // Tiled's offset points down
    }
    if (const XmlElement* img = e.firstChild("image")) {
        const char* src = img->attribute("source");
        if (!src || !*src) return fail(file, img->line, where + ": <image> has no source");
        // The path is resolved against the file that holds the element, which is the .tsx for an
        // external tileset and the map otherwise. An empty result is taken as a path outside the
        // asset folder.
        ts.imagePath = FileUtils::getInstance().assetPathFromRelativeFile(src, file);
        if (ts.imagePath.empty())
            return fail(file, img->line, std::string("image \"") + src + "\" lies outside the asset folder");
        const char* w = img->attribute("width");
        const char* h = img->attribute("height");
        // Either attribute may be missing, and a size of 0 is accepted: both cases count as "not
        // given" in the test below.
        if ((w && (!tmx::parseInt(w, ts.imageWidth) || ts.imageWidth < 0 || ts.imageWidth > 1 << 16)) ||
            (h && (!tmx::parseInt(h, ts.imageHeight) || ts.imageHeight < 0 || ts.imageHeight > 1 << 16)))
            return fail(file, img->line, where + ": <image> has a bad size");
    }
    // Old files leave out what the image size implies, as Tiled works it out; the oldest leave
    // out the image size too, which the image itself then gives.
    if ((ts.columns == 0 || ts.tileCount == 0) && !ts.imagePath.empty() &&
        (ts.imageWidth == 0 || ts.imageHeight == 0)) {
        const XmlElement* img = e.firstChild("image");
        // Both sizes are replaced by those of the PNG, even when <image> gave one of them.
        if (!pngSize(ts.imagePath, ts.imageWidth, ts.imageHeight))
            return fail(file, img ? img->line : e.line,
                        where + ": the size of image \"" + ts.imagePath +
                            "\" is not given and cannot be read from it (a PNG is needed)");
    }
    // The margin counts on the left and top only: an image that ends with its last tile is whole.
    int stepX = ts.tileWidth + ts.spacing, stepY = ts.tileHeight + ts.spacing;
    // Adding the spacing once makes up for the last tile, which has no gap after it. With 32-pixel
    // tiles, spacing 2 and margin 2, eight columns fill 2 + 8 * 32 + 7 * 2 = 272 pixels, and (272
    // - 2 + 2) / 34 gives 8 back. A margin wider than the image ends at 0.
    if (ts.columns == 0 && ts.imageWidth > 0)
        ts.columns = std::max(0, (ts.imageWidth - ts.margin + ts.spacing) / stepX);
    // Needs the columns settled just above, so the order matters. With those 8 columns and an
    // image 68 pixels high, (68 - 2 + 2) / 34 = 2 rows give 16 tiles.
    if (ts.tileCount == 0 && ts.columns > 0 && ts.imageHeight > 0)
        ts.tileCount = ts.columns * std::max(0, (ts.imageHeight - ts.margin + ts.spacing) / stepY);

    for (auto& t : e.children) {
        if (t.name != "tile") continue;
        // Ids here are local to the tileset and start at 0, unlike gids.
        int id = -1;
        const char* idText = t.attribute("id");
        if (!idText || !tmx::parseInt(idText, id) || id < 0)
            return fail(file, t.line, where + ": <tile> has a bad id \"" + (idText ? idText : "") + "\"");
        const std::string tileWhere = where + " tile " + std::to_string(id);
        TmxProperties props;
        if (!readProperties(t, file, tileWhere, props)) return false;
        // Only tiles that have properties get an entry. When an id is repeated, the later
        // non-empty set replaces the earlier one.
        if (!props.empty()) ts.tileProperties[id] = std::move(props);
        if (const XmlElement* img = t.firstChild("image")) {
            if (const char* src = img->attribute("source")) {
                ts.tileImages[id] = FileUtils::getInstance().assetPathFromRelativeFile(src, file);
                // The empty entry just stored does no harm on failure, because readTileset then
                // drops the whole tileset.
                if (ts.tileImages[id].empty())
                    return fail(file, img->line,
                                std::string("image \"") + src + "\" lies outside the asset folder");
            }
        }
    }
    // An image collection has no imagePath but does have tileImages, so only a tileset with
    // neither is refused, and only if it claims to hold tiles.
    if (ts.imagePath.empty() && ts.tileImages.empty() && ts.tileCount > 0)
        return fail(file, e.line, where + " has no image");
    return true;
}

}  // namespace eng
