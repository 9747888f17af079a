// Typed rows of the configuration tables, so screens read a level, a motion or a look with one
// call instead of repeating bridge calls. Lists are copied, so a row stays valid.
// Missing rows read with the bridge's fallbacks: "" for text, -1 for numbers, empty lists.
#pragma once

#include <string>
#include <vector>

namespace cfg {

// STPassConfig: one level, keyed by level id.
struct PassRow {
    std::string mapPath;
    int monsterConfigId = -1;
    int retryCostStone = -1;
    int exp = -1;
    int bestTime = -1;
    int themeId = -1;
    std::vector<int> position;  // icon offset x, y from the map's centre
};
PassRow passRow(int passId);

// PassMonsterConfig: what a level holds, keyed by its monster_config_id.
struct PassContent {
    static constexpr int kMonsterKinds = 7;    // kinds A to G
    std::vector<int> startPosition;            // column, row
    std::vector<int> desTarget;                // unused, column, row
    std::vector<int> monsters[kMonsterKinds];  // triples: column, row, motion id
    std::vector<int> coins;                    // pairs: column, row
    std::vector<int> stones;                   // triples: look id, column, row
    std::vector<int> targets;                  // triples: look id, column, row
};
PassContent passContent(int monsterConfigId);
// Look id of monster kind 0..6 (A..G).
int monsterLookId(int kind);

// MonsterActionConfig: one motion, keyed by motion id.
struct MotionRow {
    int actionType = -1;
    int delay = -1;
    std::vector<int> lineArg, circleArg, rectArg, radArg, closedlineArg;
    int delayTime = -1;
    std::vector<int> combinationIds, linesMoveBy, linesCombineIds;
};
MotionRow motionRow(int motionId);

// UIAnimationConfig: one look, keyed by look id.
struct LookRow {
    std::string iconPath;
    std::string animationName;
    int delta = -1;
    std::vector<int> scale;
};
LookRow lookRow(int lookId);

// UIMoveAnimationConfig: a moving decoration, keyed by its move_animation_tid.
struct MoveLookRow {
    std::string staticAnimationName, comeAnimationName, desStaticAnimationName, backAnimationName;
    std::vector<int> comeDelta, backDelta;  // rest ms, dx and dy in 32 px units, speed px/s
};
MoveLookRow moveLookRow(int moveId);

// SkillConfig: one skill, keyed by skill id.
struct SkillRow {
    int typeId = -1;
    int level = -1;
    int cd = -1;
    int effectTime = -1;
    int buyCostStones = -1;
    std::string useableIconPath, unuseableIconPath;
};
SkillRow skillRow(int skillId);
std::vector<int> skillIds();

// SystemDataConfig numbers by key; valueOfStone() is the coins one stone costs.
int systemValue(const char* key);
int valueOfStone();

// MusicEffectConfig: the file of a sound name, "" when unknown.
std::string soundPath(const char* name);

// SpecialTextConfig: the text of a scrolling notice.
std::string noticeText(int noticeId);

}  // namespace cfg
