/*
 * Dresses a sprite from a configuration row, the image first and then the looping animation. The
 * row is returned even when the sprite is null.
 */
#include "play/LookUtil.h"

#include "action/AnimatePacker.h"
#include "engine/action/Composite.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

cfg::LookRow LookUtil::applyLook(eng::Sprite* sprite, int lookId) {
    cfg::LookRow look = cfg::lookRow(lookId);
    if (!sprite) return look;
    if (!look.iconPath.empty()) {
        // A texture that does not load leaves the earlier image in place.
        if (eng::Texture2D* tex = eng::TextureCache::getInstance().addImage(look.iconPath))
            sprite->setTexture(tex);
    }
    runLookAnimation(sprite, look);
    return look;
}

bool LookUtil::runLookAnimation(eng::Sprite* sprite, const cfg::LookRow& look) {
    if (look.animationName.empty()) return false;
    eng::Animate* animate = AnimatePacker::getInstance()->getAnimate(look.animationName.c_str());
    if (!animate) return false;
    // A delta of 1500 rests 1.5 s; zero or less rests not at all.
    float rest = look.delta > 0 ? look.delta / 1000.0f : 0.0f;
    sprite->runAction(
        eng::RepeatForever::create(eng::Sequence::create(animate, eng::DelayTime::create(rest))));
    return true;
}
