/*
 * Converts recorded input between text and a list of events. parse picks the kind of each line
 * from its keyword and word count and appends in file order; toText writes the same forms back, so
 * a saved recording can be loaded again. load and save add the file access around them. parse
 * refuses frames that go back, but add does not check, so its callers must add events in frame
 * order for ReplayDriver to deliver them on time.
 */
#include "play/ReplayScript.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/resource/FileUtils.h"
#include "play/VirtualFingers.h"

namespace {

// Letters may come in any order and repeat: "UL", "LU" and "UUL" all give kUp | kLeft. After a bad
// letter held keeps the bits read so far, so it counts only when the result is true.
bool parseHeld(const std::string& word, unsigned& held) {
    held = 0;
    if (word == "-") return true;
    for (char c : word) {
        switch (c) {
            case 'U':
                held |= VirtualFingers::kUp;
                break;
            case 'D':
                held |= VirtualFingers::kDown;
                break;
            case 'L':
                held |= VirtualFingers::kLeft;
                break;
            case 'R':
                held |= VirtualFingers::kRight;
                break;
            default:
                return false;
        }
    }
    return !word.empty();
}

bool parseNumber(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12.5" ends at the terminator and
    // passes while "12x" does not. An empty word would also end there, hence the separate test.
    return !word.empty() && *end == 0;
}

}  // namespace

bool ReplayScript::parse(const std::string& text, std::string& error) {
    m_events.clear();
    std::istringstream in(text);
    std::string line;
    long lastFrame = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        // Cutting the comment before splitting lets one follow an event: "12 UL # jump" leaves
        // "12" and "UL". Blank lines are skipped but still counted, so the number in an error
        // matches the file.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        // Failures in the loop leave through here, dropping the events already read, so a
        // malformed script gives an empty list and not its first half.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            m_events.clear();
            return false;
        };
        char* end = nullptr;
        ReplayEvent e;
        e.frame = std::strtol(w[0].c_str(), &end, 10);
        if (*end || e.frame < 0) return fail("\"" + w[0] + "\" is not a frame number");
        // Equal frames pass, so several events can share one frame.
        if (e.frame < lastFrame) return fail("frame " + w[0] + " comes before the line above");
        lastFrame = e.frame;
        // Keyword forms are tested before the two-word held form, or "5 back" would be read as a
        // set of buttons and refused. A bare "5 tap" does fall through to that form and fails
        // there.
        if (w.size() == 2 && w[1] == "back") {
            e.kind = ReplayEvent::kBack;
        } else if (w.size() == 4 && w[1] == "tap") {
            e.kind = ReplayEvent::kTap;
            if (!parseNumber(w[2], e.point.x) || !parseNumber(w[3], e.point.y))
                return fail("a tap needs two numbers");
        } else if ((w.size() == 3 || w.size() == 4) && (w[1] == "key" || w[1] == "pad")) {
            e.kind = w[1] == "key" ? ReplayEvent::kKey : ReplayEvent::kPad;
            e.name = w[2];
            // With no fourth word, press keeps its default kDownAndUp.
            if (w.size() == 4 && w[3] == "down")
                e.press = ReplayEvent::kDown;
            else if (w.size() == 4 && w[3] == "up")
                e.press = ReplayEvent::kUp;
            else if (w.size() == 4)
                return fail("a " + w[1] + " is pressed \"down\" or let go \"up\", not \"" + w[3] + "\"");
        } else if (w.size() == 4 && w[1] == "stick") {
            e.kind = ReplayEvent::kStick;
            if (!parseNumber(w[2], e.point.x) || !parseNumber(w[3], e.point.y) || e.point.x < -1 ||
                e.point.x > 1 || e.point.y < -1 || e.point.y > 1)
                return fail("a stick needs two numbers from -1 to 1");
        } else if (w.size() == 2) {
            e.kind = ReplayEvent::kHeld;
            if (!parseHeld(w[1], e.held)) return fail("\"" + w[1] + "\" is not a set of U, D, L, R or -");
        } else {
            return fail(
                "expected \"<frame> <held>\", \"<frame> tap <x> <y>\", \"<frame> back\", \"<frame> key "
                "<name>\", \"<frame> pad <button>\" or \"<frame> stick <x> <y>\"");
        }
        m_events.push_back(e);
    }
    return true;
}

bool ReplayScript::load(const std::string& path, std::string& error) {
    // A script is a few kilobytes; a device or a huge file is a mistake on the command line.
    std::string text;
    if (!eng::readWholeFile(path, text, error, 16ll << 20)) return false;
    if (!parse(text, error)) {
        error = path + " " + error;
        return false;
    }
    return true;
}

// Letters come out in the fixed order U, D, L, R. An empty set needs the "-", because the line
// would otherwise lack its second word and not parse.
std::string ReplayScript::heldText(unsigned held) {
    std::string s;
    if (held & VirtualFingers::kUp) s += 'U';
    if (held & VirtualFingers::kDown) s += 'D';
    if (held & VirtualFingers::kLeft) s += 'L';
    if (held & VirtualFingers::kRight) s += 'R';
    return s.empty() ? "-" : s;
}

std::string ReplayScript::toText() const {
    // The leading '#' makes parse skip this line when the text is read back.
    std::string out =
        "# glimmer-dash input: <frame> <held U D L R or ->, <frame> tap <x> <y>, <frame> back\n";
    char buf[96];
    for (const ReplayEvent& e : m_events) {
        switch (e.kind) {
            case ReplayEvent::kHeld:
                std::snprintf(buf, sizeof buf, "%ld %s\n", e.frame, heldText(e.held).c_str());
                break;
            case ReplayEvent::kTap:
                // %g keeps six significant digits, so 123.4567 is written as 123.457.
                std::snprintf(buf, sizeof buf, "%ld tap %g %g\n", e.frame, e.point.x, e.point.y);
                break;
            case ReplayEvent::kBack:
                std::snprintf(buf, sizeof buf, "%ld back\n", e.frame);
                break;
            case ReplayEvent::kKey:
            case ReplayEvent::kPad:
                // The limit of 40 characters on the name keeps the whole line within buf.
                std::snprintf(buf, sizeof buf, "%ld %s %.40s%s\n", e.frame,
                              e.kind == ReplayEvent::kKey ? "key" : "pad", e.name.c_str(),
                              e.press == ReplayEvent::kDown ? " down"
                              : e.press == ReplayEvent::kUp ? " up"
                                                            : "");
                break;
            case ReplayEvent::kStick:
                std::snprintf(buf, sizeof buf, "%ld stick %g %g\n", e.frame, e.point.x, e.point.y);
                break;
        }
        out += buf;
    }
    return out;
}

// Replaces an existing file. A path that cannot be opened leaves the stream failed, which gives
// false.
bool ReplayScript::save(const std::string& path) const {
    std::ofstream f(path);
    f << toText();
    return static_cast<bool>(f);
}
