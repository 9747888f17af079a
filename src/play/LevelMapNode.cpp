/*
 * Builds an autoreleased scene node that takes its content size from the tile map, when there is
 * one.
 */
#include "play/LevelMapNode.h"

#include "engine/tilemap/TmxMap.h"

LevelMapNode* LevelMapNode::create(const eng::TmxMap* map, const std::string& fullPath) {
    return eng::createAutoreleased<LevelMapNode>(map, fullPath);
}

bool LevelMapNode::init(const eng::TmxMap* map, const std::string& fullPath) {
    if (!Node::init()) return false;
    if (map) setContentSize(map->getContentSize());
    return true;
}
