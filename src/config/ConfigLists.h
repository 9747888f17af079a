// The two id lists read by table and function name: every level id and every notice id.
#pragma once

#include <vector>

namespace pass_cfg {
// Ids of all levels, in the script's order (the roster sorts them). Valid until the next call.
std::vector<int>& getAllPassIds();
}  // namespace pass_cfg

namespace specialText_cfg {
// Ids of all scrolling notices. Valid until the next list call by name.
std::vector<int>& getAllSpecialTextIds();
}  // namespace specialText_cfg
