// Building a level: map, hero and entrance, monsters, pick-ups, exit, decorations, the pause
// button and the controls; entering and leaving the stage.
#include "play/PassView.h"

#include <algorithm>

#include "action/AnimatePacker.h"
#include "config/ConfigRows.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Composite.h"
#include "engine/action/Scale.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/time/Scheduler.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "play/LevelSprites.h"
#include "play/LookUtil.h"
#include "play/MapPlacement.h"
#include "play/MonsterMotion.h"
#include "play/MoveObjectSprite.h"
#include "play/OperateMenuNode.h"
#include "play/PlayerSprite.h"

using eng::Vec2;

namespace {
const char* const kPage = "PassViewScene";
// The map is anchored 31 % from its top and lifted above the controls.
const Vec2 kMapAnchor(0.5f, 0.6888889f);
const float kMapLift = 160;
}  // namespace

// The view on the stage, set by onEnter. onExit and the destructor clear it only if it still
// points to the view leaving, so a view that has entered meanwhile keeps its place.
PassView* PassView::s_running = nullptr;

// A view whose initWith fails is deleted directly, as it has not been given to the autorelease
// pool yet. On success the caller gets an autoreleased view and must retain it or add it to a
// parent to keep it.
PassView* PassView::createWith(const PassInfo& info) {
    auto* v = new PassView();
    if (!v->initWith(info)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

void PassView::registerFactory() {
    PassViewFactory::setCreator([](const PassInfo& info) -> IPassView* { return createWith(info); });
}

PassView::~PassView() {
    if (s_running == this) s_running = nullptr;
}

Vec2 PassView::cellCentre(int col, int row) const {
    return GameMapDataUtil::getPixelPositionWith(m_metrics,
                                                 Vec2(static_cast<float>(col), static_cast<float>(row)));
}

// The order matters. buildMap comes first because it fills m_metrics, from which cell positions
// are computed, and m_map, which holds the sprites. buildInterface must precede placeMap, which
// measures the pause button and the controls. The level 1 mask follows placeMap because it divides
// by the map's final scale. A map that fails to load does not fail the view: it is logged and the
// level is built empty.
bool PassView::initWith(const PassInfo& info) {
    if (!Node::init()) return false;
    eng::Director* director = eng::Director::getInstance();
    eng::Size win = director->getWinSize();
    setContentSize(win);
    m_touchPriority = -20;
    m_passId = info.passId;
    // Two separate clocks, connected in onEnter: m_scheduler drives m_actionManager, which moves
    // the monsters, and m_playClock drives m_playActions, which holds the actions of m_timers.
    m_scheduler = eng::Scheduler::create();
    m_actionManager = eng::ActionManager::create();
    m_playClock = eng::Scheduler::create();
    m_playActions = eng::ActionManager::create();
    m_timers = eng::Node::create();
    m_timers->setActionManager(m_playActions.get());

    cfg::PassRow pass = cfg::passRow(m_passId);
    if (!buildMap(pass.mapPath))
        eng::logLine("level %d: map \"%s\" not loaded, the level is empty", m_passId, pass.mapPath.c_str());

    cfg::PassContent content = cfg::passContent(pass.monsterConfigId);
    buildHero(content.startPosition);
    buildMonsters(pass.monsterConfigId);
    buildPickups(pass.monsterConfigId);
    buildExit(content.desTarget);
    buildDecorations();
    buildInterface();
    placeMap(content.startPosition);
    if (m_passId == 1) {
        // Covers the window above the controls, in map space, whatever the map's scale.
        const float s = m_map->getScale();
        // A child of the map shrinks with it, so the size is divided by the scale: at 0.8 a height
        // of 640 becomes 800 and covers 640 window pixels.
        auto* mask =
            eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), win.width / s, (win.height - 320) / s);
        mask->setPosition(m_map->convertToNodeSpace(Vec2(0, 320)));
        m_map->addChild(mask, 11, kMaskTag);
        raiseForTutorial();
    }
    addChild(m_timers);
    return true;
}

bool PassView::buildMap(const std::string& path) {
    eng::TMXTiledMap* tiled = path.empty() ? nullptr : eng::TMXTiledMap::create(path);
    if (tiled) {
        m_mapInfo = &tiled->getMapInfo();
        m_metrics.tw = static_cast<float>(m_mapInfo->getTileWidth());
        m_metrics.th = static_cast<float>(m_mapInfo->getTileHeight());
        m_metrics.mw = m_mapInfo->getWidth();
        m_metrics.mh = m_mapInfo->getHeight();
        m_metrics.H = tiled->getContentSize().height;
        m_walk = WalkGrid::fromMap(*m_mapInfo);
        m_map = tiled;
    } else {
        // An empty 64-pixel map keeps every position computable; nothing is walkable.
        m_metrics.tw = m_metrics.th = 64;
        m_map = eng::Node::create();
    }
    m_map->setAnchorPoint(kMapAnchor);
    eng::Size win = getContentSize();
    // The usual position; placeMap reads it back from the node and may change it.
    m_map->setPosition(win.width / 2, win.height / 2 + kMapLift);
    addChild(m_map, 0);
    return tiled != nullptr;
}

// Takes the first and last map row the hero can reach and asks mapPlacement to fit that band
// between the controls and the pause button. Without a start cell, a map or a reachable cell, the
// usual position and scale stay.
void PassView::placeMap(const std::vector<int>& start) {
    if (start.size() < 2 || !m_mapInfo) return;
    std::vector<std::pair<int, int>> cells = mapPlacement::reachableCells(m_walk, start[0], start[1]);
    if (cells.empty()) return;
    int top = cells.front().second, bottom = top;
    for (auto& [c, r] : cells) {
        top = std::min(top, r);
        bottom = std::max(bottom, r);
    }
    // The highest top edge among the direction buttons. Their boxes are in the controls' space, so
    // they are carried into this view's space, where the pause button's box already is.
    float floor = 0;
    for (eng::Sprite* b : m_controls->getButtons())
        floor = std::max(floor,
                         eng::applyToRect(m_controls->nodeToParentTransform(), b->boundingBox()).getMaxY());
    const float ceiling = m_pauseButton->boundingBox().getMinY();
    // Rows count from the top while y goes up, so the lower edge of the bottom row is at row + 1.
    // With H 1280 and 64-pixel tiles, rows 6 to 15 give lowY 1280 - 16 * 64 = 256 and highY 1280 -
    // 6 * 64 = 896.
    const float lowY = m_metrics.H - static_cast<float>(bottom + 1) * m_metrics.th;
    const float highY = m_metrics.H - static_cast<float>(top) * m_metrics.th;
    MapPlacement p = mapPlacement::place(m_map->getContentSize(), m_map->getAnchorPoint(),
                                         m_map->getPosition(), lowY, highY, floor, ceiling);
    if (p.scale != 1 || p.position.y != m_map->getPositionY())
        eng::logLine(
            "level %d: map rows %d to %d placed at y %.1f, scale %.3f to fit between the controls and the "
            "top bar",
            m_passId, top, bottom, p.position.y, p.scale);
    m_map->setPosition(p.position);
    m_map->setScale(p.scale);
    if (p.scale < 1) {
        // A smaller map leaves the window's sides bare: fill them with the theme's outer colour.
        static const eng::Color4B kOuter[4] = {
            eng::Color4B(63, 179, 224, 255), eng::Color4B(239, 189, 114, 255), eng::Color4B(63, 154, 63, 255),
            eng::Color4B(255, 255, 255, 255)};
        // Fifteen levels to a theme: 1 to 15 give 0, 16 to 30 give 1, 31 to 45 give 2, and the
        // clamp keeps levels from 46 on at 3.
        const int theme = std::clamp((m_passId - 1) / 15, 0, 3);
        eng::Size win = getContentSize();
        addChild(eng::LayerColor::create(kOuter[theme], win.width, win.height), -1);
    }
}

void PassView::buildHero(const std::vector<int>& start) {
    Vec2 s;
    if (start.size() >= 2) {
        // Half a tile right and up from the centre is the corner shared by the start cell, its
        // right neighbour and the two cells above them, the same four that reachableCells starts
        // from.
        s = cellCentre(start[0], start[1]) + Vec2(m_metrics.tw / 2, m_metrics.th / 2);
    } else {
        eng::logLine("level %d: no start position, the hero starts at the map's first cell", m_passId);
        s = cellCentre(0, 0) + Vec2(m_metrics.tw / 2, m_metrics.th / 2);
    }
    if (m_passId == 55) s += Vec2(16, 16);

    m_hero = PlayerSprite::create();
    LookUtil::applyLook(m_hero, Singleton<GamePlayer>::getInstance()->getLevel());

    m_entrance = eng::Sprite::create("ui/hole_import.png");
    // An empty sprite replaces a missing image, since later code uses m_entrance without a null
    // check.
    if (!m_entrance) m_entrance = eng::Sprite::create();
    m_entrance->setPosition(s);
    m_map->addChild(m_entrance, 10);
    std::vector<eng::FiniteTimeAction*> open{eng::DelayTime::create(kHeroAppearDelay)};
    if (eng::Animate* a = AnimatePacker::getInstance()->getAnimate("hole_import")) open.push_back(a);
    m_entrance->runAction(eng::Sequence::create(open));

    m_hero->setPosition(s);
    m_map->addChild(m_hero, 11);
    // Invisible at scale 0 until the delay ends, then the hero grows to 1.3 in 0.5 s and settles
    // at 1.0 in 0.15 s. The sequence sets m_started last, 0.65 s after the delay.
    m_hero->setScale(0);
    m_hero->runAction(eng::Sequence::create(
        eng::DelayTime::create(kHeroAppearDelay), eng::ScaleTo::create(0.5f, 1.3f),
        eng::ScaleTo::create(0.15f, 1.0f), eng::CallFunc::create([this] { m_started = true; })));
    runAction(eng::Sequence::create(eng::DelayTime::create(kHeroAppearDelay),
                                    eng::CallFunc::create([this] { playEffect("hero_appear_effect"); })));
}

// Each kind's list holds triples of column, row and motion id; an incomplete triple at the end is
// ignored, so 7 numbers make two monsters. Kinds 3 to 6 share type 10, but their look is still
// asked for by kind.
void PassView::buildMonsters(int monsterConfigId) {
    cfg::PassContent content = cfg::passContent(monsterConfigId);
    static const int kKinds[cfg::PassContent::kMonsterKinds] = {7, 8, 9, 10, 10, 10, 10};
    for (int k = 0; k < cfg::PassContent::kMonsterKinds; ++k) {
        const std::vector<int>& list = content.monsters[k];
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            MonsterSprite* m = MonsterSprite::create();
            m->setType(kKinds[k]);
            LookUtil::applyLook(m, cfg::monsterLookId(k));
            m->setPosition(cellCentre(list[i], list[i + 1]));
            m_map->addChild(m, 10);
            // Its look animation moves along, so it freezes with the monsters.
            m->setActionManager(m_actionManager.get());
            int motionId = list[i + 2];
            // Milliseconds to seconds: 1500 waits 1.5 s. The patrol is built when the wait ends,
            // from the position the monster then has.
            float delay = cfg::motionRow(motionId).delay / 1000.0f;
            m->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               eng::CallFuncN::create([this, motionId](eng::Node* node) {
                                                   runCfgIntervalAction(node, motionId);
                                               })));
            m_monsters.push_back(m);
        }
    }
}

// A null action (motion id 0, an unknown kind or a bad row) leaves the monster standing where it
// is.
void PassView::runCfgIntervalAction(eng::Node* node, int motionId) {
    if (eng::ActionInterval* a = initActionWithCfg(motionId, node->getPosition())) node->runAction(a);
}

eng::ActionInterval* PassView::initActionWithCfg(int motionId, const Vec2& start) const {
    return MonsterMotion(m_metrics).initActionWithCfg(motionId, start);
}

eng::Sprite* PassView::lookSprite(int lookId) {
    eng::Sprite* s = eng::Sprite::create();
    LookUtil::applyLook(s, lookId);
    return s;
}

void PassView::buildPickups(int monsterConfigId) {
    cfg::PassContent content = cfg::passContent(monsterConfigId);
    const int kCoinLook = 11;
    size_t coins = content.coins.size() / 2;
    for (size_t i = 0; i < coins; ++i) {
        eng::Sprite* c = lookSprite(kCoinLook);
        c->setPosition(cellCentre(content.coins[2 * i], content.coins[2 * i + 1]));
        m_map->addChild(c, 10);
        m_coins.push_back(c);
    }
    // The coins share 4000 points, the coin part of PassScore: 25 coins are worth 160 each. The
    // test avoids dividing by zero in a level without coins.
    if (coins > 0) m_valuePerCoin = 4000.0f / static_cast<float>(coins);

    GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(m_passId);
    // In a level already won the stones look like coins and join m_coins; setType still keeps the
    // configured look id.
    bool passed = pass && pass->isPassed();
    for (size_t i = 0; i + 2 < content.stones.size(); i += 3) {
        StoneSprite* s = StoneSprite::create();
        s->setType(content.stones[i]);
        LookUtil::applyLook(s, passed ? kCoinLook : content.stones[i]);
        s->setPosition(cellCentre(content.stones[i + 1], content.stones[i + 2]));
        m_map->addChild(s, 10);
        (passed ? m_coins : m_stones).push_back(s);
    }
    for (size_t i = 0; i + 2 < content.targets.size(); i += 3) {
        TargetSprite* t = TargetSprite::create();
        t->setType(content.targets[i]);
        LookUtil::applyLook(t, content.targets[i]);
        t->setPosition(cellCentre(content.targets[i + 1], content.targets[i + 2]));
        m_map->addChild(t, 10);
        m_targets.push_back(t);
    }
}

// m_exit is made in every case, with or without its image or a configured cell, so
// raiseForTutorial can use it unchecked.
void PassView::buildExit(const std::vector<int>& desTarget) {
    m_exit = TargetSprite::create();
    if (eng::Texture2D* tex = eng::TextureCache::getInstance().addImage("ui/hole_export.png"))
        m_exit->setTexture(tex);
    if (desTarget.size() >= 3) {
        m_exit->setPosition(cellCentre(desTarget[1], desTarget[2]) +
                            Vec2(m_metrics.tw / 2, m_metrics.th / 2));
    } else {
        // Out of reach: without an exit the level cannot be won, but it can still be played.
        eng::logLine("level %d: no exit configured", m_passId);
        m_exit->setPosition(-10000, -10000);
    }
    m_map->addChild(m_exit, 10);
}

// Makes a sprite for each map object with a look or, failing that, a move animation; an object
// with neither is passed over. The first group goes to z order 1 and the second to 2, both under
// the pick-ups and monsters at 10.
void PassView::buildDecorations() {
    const char* const kGroups[2] = {"object_down", "object_up"};
    for (int g = 0; g < 2; ++g) {
        const eng::TmxObjectGroup* group = m_mapInfo ? m_mapInfo->objectGroupNamed(kGroups[g]) : nullptr;
        if (!group) continue;
        for (const eng::TmxObject& o : group->objects) {
            int look = o.properties.getInt("animation_tid");
            int move = o.properties.getInt("move_animation_tid");
            eng::Sprite* deco = nullptr;
            bool scaled = false;
            if (look > 0) {
                deco = eng::Sprite::create();
                cfg::LookRow row = LookUtil::applyLook(deco, look);
                if (!row.scale.empty()) {
                    scaled = true;
                    float w = deco->getContentSize().width;
                    // Grows the width by 4 pixels whatever the image: 64 gives 68 / 64 = 1.0625. A
                    // width of 0 takes factor 1 rather than dividing by zero.
                    float f = w > 0 ? (w + 4) / w : 1;
                    auto* grow = eng::ScaleBy::create(row.scale[0] / 1000.0f, f);
                    deco->runAction(eng::RepeatForever::create(eng::Sequence::create(grow, grow->reverse())));
                }
            } else if (move >= 1) {
                deco = MoveObjectSprite::create(move);
            }
            if (!deco) continue;
            // A pulsing sprite is anchored at its bottom middle, so its foot stays put while it
            // grows.
            deco->setAnchorPoint(scaled ? Vec2(0.5f, 0) : Vec2(0.5f, 0.5f));
            deco->setPosition(o.x + 32, o.y + 64);
            m_map->addChild(deco, g + 1);
        }
    }
}

void PassView::buildInterface() {
    eng::Size win = getContentSize();
    m_pauseButton = eng::Sprite::create("ui/pause.png");
    if (!m_pauseButton) {
        m_pauseButton = eng::Sprite::create();
        // The fallback has no picture but needs a size, since placeMap takes its upper limit from
        // this button's box.
        m_pauseButton->setContentSize(eng::Size(80, 80));
    }
    m_pauseButton->setScale(0.8f);
    m_pauseButton->setAnchorPoint(Vec2(1, 1));
    m_pauseButton->setPosition(win.width - 10, win.height - 10);
    addChild(m_pauseButton, 11, kPauseTag);

    m_controls = OperateMenuNode::createForPass(m_passId);
    m_controls->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_controls->setPosition(win.width / 2, m_controls->getContentSize().height / 2);
    addChild(m_controls, 12);
}

// Needs the entrance, exit, targets and hero already in the map. The mask lies at 11, so order 12
// shows them above it and 13 keeps the hero over the guide line.
void PassView::raiseForTutorial() {
    m_map->reorderChild(m_entrance, 12);
    m_map->reorderChild(m_exit, 12);
    for (TargetSprite* t : m_targets) m_map->reorderChild(t, 12);
    m_map->reorderChild(m_hero, 13);
    if (eng::Sprite* line = eng::Sprite::create("ui/guide_line.png")) {
        line->setAnchorPoint(Vec2(0, 0.5f));
        line->setPosition(m_entrance->getPosition() + Vec2(m_entrance->getContentSize().width / 2, 0));
        m_map->addChild(line, 12, kGuideLineTag);
    }
}

void PassView::removeMaskLayer() {
    m_map->removeChildByTag(kGuideLineTag);
    m_map->removeChildByTag(kMaskTag);
}

void PassView::onEnter() {
    Node::onEnter();
    eng::Director* d = eng::Director::getInstance();
    // Ticks pass from the director's scheduler to this view's two clocks and from each clock to
    // its action manager, so monsters and play actions advance while the view is on the stage.
    d->getScheduler()->scheduleUpdate(m_playClock.get(), 0, false);
    m_playClock->scheduleUpdate(m_playActions.get(), 0, false);
    d->getScheduler()->scheduleUpdate(m_scheduler.get(), 0, false);
    m_scheduler->scheduleUpdate(m_actionManager.get(), 0, false);
    d->getTouchDispatcher()->addStandardDelegate(this, m_touchPriority);
    scheduleUpdate();
    m_touches.reset();
    if (GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(m_passId)) {
        pass->addView(this);
        Analytics::getInstance()->startLevel(pass->getPassItemId());
    }
    Singleton<GameSkill>::getInstance()->addView(this);
    Analytics::getInstance()->beginPage(kPage);
    d->getKeypadDispatcher()->addDelegate(this);
    d->getKeyboardDispatcher()->addListener(this);
    s_running = this;
}

// The hero's blinks are held by the play clock, not by the hero's own action manager.
void PassView::cleanup() {
    m_playActions->removeAllActions();
    Node::cleanup();
}

void PassView::discard() {
    forgetAttempt();
    cleanup();
}

// The level model must not call a view that has left.
void PassView::forgetAttempt() {
    GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(m_passId);
    // Checked against the current view so that an old view leaving late does not give up an
    // attempt that belongs to a newer one.
    if (pass && pass->getCurrentView() == this) pass->giveUp();
}

// Takes back what onEnter registered; a scheduler or dispatcher entry left behind would go on
// calling a view that is off the stage. The attempt is given up while the view is still registered
// with its level.
void PassView::onExit() {
    eng::Director* d = eng::Director::getInstance();
    m_keys.cancelAll();
    d->getScheduler()->unscheduleUpdate(m_scheduler.get());
    m_scheduler->unscheduleUpdate(m_actionManager.get());
    d->getScheduler()->unscheduleUpdate(m_playClock.get());
    m_playClock->unscheduleUpdate(m_playActions.get());
    forgetAttempt();
    if (GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(m_passId))
        pass->removeView(this);
    Singleton<GameSkill>::getInstance()->removeView(this);
    d->getTouchDispatcher()->removeDelegate(static_cast<eng::StandardTouchDelegate*>(this));
    d->getKeypadDispatcher()->removeDelegate(this);
    d->getKeyboardDispatcher()->removeListener(this);
    unscheduleUpdate();
    m_touches.reset();
    Analytics::getInstance()->endPage(kPage);
    if (s_running == this) s_running = nullptr;
    Node::onExit();
}
