// The system clipboard through SDL: the desktop's own under a window, SDL's in-process one under
// the headless driver. Needs the host open (SDL's video); without it nothing is copied.
#pragma once

#include <string>

namespace eng {

// True only when the clipboard holds the text afterwards; false with a log line otherwise.
bool setClipboardText(const std::string& text);
// The clipboard's text, "" when there is none or no host is open.
std::string getClipboardText();

}  // namespace eng
