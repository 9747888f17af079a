/*
 * Reads an animation pack in two stages: a SAX reader first gathers sheet names and animation
 * records, then the loader registers the sheets' frames and builds cached animations from them.
 * What a pack added is remembered under its full path, so that unloading can take the same sheets
 * and names out again. Actions are made on request from the engine's animation cache, while the
 * flips come from the packer's own records.
 */
#include "action/AnimatePacker.h"

#include <cstdlib>

#include "engine/action/Composite.h"
#include "engine/base/Log.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/xml/SaxParser.h"

namespace {

// Collects the text of each element while it is open and applies it when the element ends.
class PackReader : public eng::SaxDelegator {
public:
    std::vector<std::string> plists;
    std::vector<Animate> records;

    void startElement(const char* name, const char**) override {
        m_element = name;
        m_text.clear();
        m_open = true;
        if (m_element == "animation") records.emplace_back();
    }
    // The parser may deliver one element's text in several pieces, so they are appended.
    void textHandler(const char* text, int len) override {
        if (m_open) m_text.append(text, static_cast<size_t>(len));
    }
    void endElement(const char*) override {
        // Only an element without children is applied: a child's end clears m_open, so the end of
        // the enclosing <animation> finds it false, and white space between elements is not
        // collected.
        if (m_open) apply();
        m_open = false;
    }

private:
    void apply() {
        if (m_element == "plist") {
            plists.push_back(m_text);
            return;
        }
        bool field = m_element == "name" || m_element == "delay" || m_element == "flipX" ||
                     m_element == "flipY" || m_element == "spriteFrame";
        if (!field) return;
        if (records.empty()) {
            eng::logLine("animation pack: <%s> before any <animation> is ignored", m_element.c_str());
            return;
        }
        Animate& a = records.back();
        if (m_element == "name") a.name = m_text;
        // Text that is not a number gives a delay of 0.
        if (m_element == "delay") a.delay = std::strtof(m_text.c_str(), nullptr);
        // Only the exact text "true" sets a flip; "1" or "True" leaves it off.
        if (m_element == "flipX") a.flipX = m_text == "true";
        if (m_element == "flipY") a.flipY = m_text == "true";
        if (m_element == "spriteFrame") a.spriteFrames.push_back(m_text);
    }

    std::string m_element, m_text;
    bool m_open = false;
};

}  // namespace

AnimatePacker* AnimatePacker::loadAnimations(const char* file) {
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    std::string path = fu.fullPathForFilename(file ? file : "");
    if (path.empty()) return this;
    PackReader reader;
    eng::SaxParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&reader);
    // Nothing has been registered up to here, so a parse that fails halfway only discards the
    // reader's lists.
    if (!parser.parse(path)) {
        eng::logLine("animation pack %s not loaded", path.c_str());
        return this;
    }
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
    // The sheets go in before the animations, which look their frames up by name. Sheet names are
    // resolved relative to the pack's own path.
    for (const std::string& plist : reader.plists) {
        std::string sheet = fu.assetPathFromRelativeFile(plist, path);
        if (!sheet.empty()) frames.addSpriteFramesWithFile(sheet);
    }
    std::set<std::string>& names = m_names[path];
    for (const Animate& rec : reader.records) {
        std::vector<eng::SpriteFrame*> found;
        for (const std::string& f : rec.spriteFrames) {
            // A frame that isn't found is left out and the rest close up: four names with one
            // unknown give a three-frame animation.
            if (eng::SpriteFrame* frame = frames.spriteFrameByName(f)) found.push_back(frame);
        }
        eng::Animation* animation = eng::Animation::create(found, rec.delay);
        eng::AnimationCache::getInstance().addAnimation(animation, rec.name);
        names.insert(rec.name);
        m_animations[rec.name] = rec;
    }
    m_plists[path] = reader.plists;
    return this;
}

// The path must resolve as it did on loading, since it is the key to both maps. A second call
// finds no entries and does nothing.
void AnimatePacker::freeAnimations(const char* file) {
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    std::string path = fu.fullPathForFilename(file ? file : "");
    if (path.empty()) return;
    auto plists = m_plists.find(path);
    if (plists != m_plists.end()) {
        for (const std::string& plist : plists->second)
            eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(
                fu.fullPathFromRelativeFile(plist, path));
        m_plists.erase(plists);
    }
    auto names = m_names.find(path);
    if (names != m_names.end()) {
        for (const std::string& name : names->second) {
            eng::AnimationCache::getInstance().removeAnimationByName(name);
            m_animations.erase(name);
        }
        m_names.erase(names);
    }
}

eng::Animate* AnimatePacker::getAnimate(const char* name) const {
    eng::Animation* a = eng::AnimationCache::getInstance().animationByName(name ? name : "");
    return a ? eng::Animate::create(a) : nullptr;
}

eng::Sequence* AnimatePacker::getSequence(const char* name) const {
    eng::Animate* animate = getAnimate(name);
    if (!animate) return nullptr;
    // An animation can be in the cache without a record here; it then plays with both flips off.
    Animate fallback;
    const Animate* rec = getRecord(name);
    if (!rec) rec = &fallback;
    // The flips come first so that they are set before the first frame shows. They are set even
    // when false, which turns back a sprite that an earlier animation left flipped.
    return createSequence({eng::FlipX::create(rec->flipX), eng::FlipY::create(rec->flipY), animate});
}

// The pointer leads into the map, so it is good only until freeAnimations erases that name.
const Animate* AnimatePacker::getRecord(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : &it->second;
}

eng::Sequence* AnimatePacker::createSequence(const std::vector<eng::FiniteTimeAction*>& actions) {
    eng::logAssert(actions.size() >= 2, "createSequence");
    if (actions.empty()) return nullptr;
    // Built pairwise from the left, as the timing of nested sequences is the same.
    eng::FiniteTimeAction* seq = actions[0];
    // Three actions a, b, c become ((a, b), c).
    for (size_t i = 1; i < actions.size(); ++i) seq = eng::Sequence::create(seq, actions[i]);
    // A lone action is wrapped, so the cast below is reached only after the loop has made seq a
    // Sequence.
    if (actions.size() == 1) return eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{seq});
    return static_cast<eng::Sequence*>(seq);
}
