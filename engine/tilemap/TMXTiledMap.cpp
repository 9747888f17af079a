/*
 * Turns a TMX file into a node: init() finds the file, loads it into a TmxMap, then adds a child
 * for each tile layer it can create. The loaded map is shared with those layers as const, so it
 * stays alive and unchanged while they need it. Failure reasons go to one string shared by all
 * maps, which the next init() clears.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {
namespace {

std::string& lastError() {
    static std::string e;
    return e;
}

// Nine significant digits are enough to read the same float back: 0.1f becomes "0.100000001".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    return createAutoreleased<TMXTiledMap>(tmxFile);
}

const std::string& TMXTiledMap::getLastError() {
    return lastError();
}

bool TMXTiledMap::init(const std::string& tmxFile) {
    lastError().clear();
    std::string path = FileUtils::getInstance().fullPathForFilename(tmxFile);
    if (path.empty()) {
        lastError() = "tile map \"" + tmxFile + "\" not found";
        return false;
    }
    auto map = std::make_shared<TmxMap>();
    if (!map->loadFile(path)) {  // logs what is wrong and where
        lastError() = map->getError();
        return false;
    }
    m_map = map;
    setContentSize(map->getContentSize());
    const auto& layers = map->getLayers();
    for (size_t i = 0; i < layers.size(); ++i) {
        TMXLayer* layer = TMXLayer::create(m_map, i);
        // A skipped layer leaves a gap in z, so the others keep their file index.
        if (!layer) continue;
        addChild(layer, static_cast<int>(i));
        m_layers.push_back(layer);
    }
    return true;
}

TMXLayer* TMXTiledMap::layerNamed(const std::string& name) const {
    for (auto& l : m_layers)
        if (l->getLayerName() == name) return l.get();
    return nullptr;
}

TmxProperties TMXTiledMap::objectDictionary(const TmxObject& o) {
    TmxProperties d = o.properties;
    d.set("x", number(o.x), "float");
    d.set("y", number(o.y), "float");
    d.set("width", number(o.width), "float");
    d.set("height", number(o.height), "float");
    d.set("name", o.name);
    d.set("type", o.type);
    return d;
}

}  // namespace eng
