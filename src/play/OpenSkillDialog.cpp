/*
 * Composes a question from a localized format and the skill's texts, wraps it with one button in a
 * Dialog and shows it. The message and the button are made first, since without either there is no
 * dialog; the button's caption and the title picture may fail and are then left out. The title
 * hangs on the dialog's container, so it comes after the dialog is made, and showModal comes last,
 * once the appear style and origin are set.
 */
#include "play/OpenSkillDialog.h"

#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "model/GameSkill.h"
#include "model/Singleton.h"
#include "ui/Dialog.h"
#include "ui/ImageButton.h"
#include "ui/ShadowLabel.h"

namespace openSkillDialog {

// One pass over the format, with inserted values not scanned again, so a '%' inside a name stays
// as it is. With "Shield", 5 and "blocks", the format "%s: %d, %s 100%%" gives "Shield: 5, blocks
// 100%".
std::string fillIn(const std::string& format, const std::string& name, int price,
                   const std::string& function) {
    // The text comes from the tables: it is never handed to printf.
    const std::string values[] = {name, std::to_string(price), function};
    size_t next = 0;
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // At the last character n is 0, so a lone '%' there is copied like ordinary text.
        char n = i + 1 < format.size() ? format[i + 1] : 0;
        if (c == '%' && (n == 's' || n == 'd')) {
            if (next < 3) out += values[next++];
            ++i;
        } else if (c == '%' && n == '%') {
            out += '%';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

Dialog* show(int skillId, int price, eng::Node* skillButton, std::function<void()> sure,
             std::function<void()> close) {
    GameSkill* skills = Singleton<GameSkill>::getInstance();
    SkillInfo* info = skills->getSkillInfo(skillId);
    // An unknown skill falls back to the name and function of type 0.
    const int type = info ? info->type : 0;
    const std::string text = fillIn(getTextByKey("skill_not_open_stone_tip"), skills->getSkillName(type),
                                    price, skills->getFunction(type));
    eng::LabelTTF* message =
        eng::LabelTTF::create(text, systemUtil::getFontName(), 26, eng::Size(346, 0), eng::TextAlign::Center);
    ImageButton* open = ImageButton::btnWithImage("ui/button.png", Dialog::kButtonPriority);
    if (!message || !open) {
        eng::logLine("open skill %d: the dialog cannot be made (no font or no \"ui/button.png\")", skillId);
        return nullptr;
    }
    message->setColor(eng::Color3B(140, 70, 18));
    if (ui::ShadowLabel* label =
            ui::ShadowLabel::create(getTextByKey("early_open"), systemUtil::getFontName().c_str(), 30,
                                    eng::Color3B(64, 98, 14), eng::Color3B(150, 252, 111), 2.0f, 225, 1)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(open->getContentSize().width / 2, open->getContentSize().height / 2 + 3);
        open->addChild(label, 1);
    }
    Dialog* dialog = Dialog::dialogWithNode(message, 0, open, nullptr, "ui/dialog_back_2.png", 0);
    if (!dialog) return nullptr;
    eng::Node* container = dialog->getContainer();
    const std::string titlePath = skills->getDialogTilePath(skillId);
    if (eng::Sprite* title = titlePath.empty() ? nullptr : eng::Sprite::create(titlePath)) {
        eng::Size s = container->getContentSize();
        title->setPosition(s.width / 2, s.height);
        container->addChild(title, 2);
    }
    if (skillButton && skillButton->getParent()) {
        dialog->setAppearStyle(IActionNode::kStylePopOut);
        // The button's position is in its parent's space, so the parent does the conversion to
        // world space.
        dialog->setOriginPoint(skillButton->getParent()->convertToWorldSpace(skillButton->getPosition()));
    }
    dialog->showModal(std::move(sure), nullptr, std::move(close), true);
    return dialog;
}

}  // namespace openSkillDialog
