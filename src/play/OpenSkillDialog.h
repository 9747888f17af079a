// The "open skill" question of a level: the skill's name, its price in stones and what it does,
// a title picture of the skill and one "Open now" button, popping out of the skill button.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
}
class Dialog;

namespace openSkillDialog {

// The question's text: each "%s" or "%d" of the format takes the next value, in order; a
// missing value leaves nothing, "%%" is a percent sign.
std::string fillIn(const std::string& format, const std::string& name, int price,
                   const std::string& function);

// Shows the dialog on the running scene; `sure` answers the button, `close` the cross or Back.
// A null skill button lets the dialog drop from above. Null when the dialog cannot be made.
Dialog* show(int skillId, int price, eng::Node* skillButton, std::function<void()> sure,
             std::function<void()> close);

}  // namespace openSkillDialog
