/*
 * Turns XML plist text into a tree of PlistValue nodes and gives lenient typed reads of those
 * nodes. The parser calls the builder's start, text and end handlers in document order; open
 * containers wait on a stack, and each joins its parent only at its end tag. Scalars gather their
 * text first and are converted at the end tag. A structural fault does not stop the parser: it
 * sets the error string, which turns the later start and end handlers into no-ops and is checked
 * once parsing is over. The caller's output is written only on full success.
 */
#include "engine/resource/PropertyList.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "engine/xml/SaxParser.h"

namespace eng {
namespace {

// A name added here also needs a branch in finishLeaf, whose last else parses whatever is left as
// a real.
bool isLeaf(const std::string& n) {
    return n == "key" || n == "string" || n == "integer" || n == "real" || n == "true" || n == "false" ||
           n == "date" || n == "data";
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Builds the value tree from parse events; the first structural fault is kept and the rest ignored.
class PlistBuilder : public SaxDelegator {
public:
    std::string error;
    PlistValue root;
    bool haveRoot = false;

    void startElement(const char* name, const char**) override {
        if (!error.empty()) return;
        std::string n = name;
        if (m_inLeaf) return fail("<" + n + "> inside <" + m_leafName + ">");
        // The wrapper makes no value, so it is skipped only while nothing is open or finished;
        // elsewhere it is reported as an unknown element.
        if (n == "plist" && m_stack.empty() && !haveRoot) return;
        if (n == "dict" || n == "array") {
            PlistValue v;
            v.type = n == "dict" ? PlistValue::Type::Dict : PlistValue::Type::Array;
            if (!canAdd()) return;
            // The pending key is saved with the container, because keys inside it overwrite
            // m_pendingKey. For key a holding a dict with key b, the end tag brings back a, and
            // the inner dict is stored under a.
            m_stack.push_back({std::move(v), m_pendingKey, m_hasKey});
            m_hasKey = false;
            return;
        }
        if (!isLeaf(n)) return fail("unknown element <" + n + ">");
        m_inLeaf = true;
        m_leafName = n;
        m_text.clear();
    }

    void textHandler(const char* s, int len) override {
        // Appends because a parser may deliver one text run in several pieces. Whitespace between
        // elements arrives outside a leaf and is dropped.
        if (m_inLeaf) m_text.append(s, static_cast<size_t>(len));
    }

    void endElement(const char* name) override {
        if (!error.empty()) return;
        std::string n = name;
        if (m_inLeaf) {
            m_inLeaf = false;
            return finishLeaf(n);
        }
        if (n == "dict" || n == "array") {
            // Catches a dict that ends right after a key. Inside an array the flag is always
            // false, since keys are refused there.
            if (m_hasKey) return fail("key \"" + m_pendingKey + "\" has no value");
            Frame f = std::move(m_stack.back());
            m_stack.pop_back();
            m_pendingKey = f.key;
            m_hasKey = f.hasKey;
            add(std::move(f.value));
        }
    }

private:
    struct Frame {
        PlistValue value;
        std::string key;  // the key this container is stored under in its parent dict
        bool hasKey;
    };
    std::vector<Frame> m_stack;
    bool m_inLeaf = false;
    std::string m_leafName, m_text, m_pendingKey;
    bool m_hasKey = false;

    void fail(const std::string& why) {
        if (error.empty()) error = why;
    }

    // Checked before a container is pushed as well as before a leaf is added, so a misplaced
    // container is reported at its start tag.
    bool canAdd() {
        if (m_stack.empty()) {
            if (haveRoot) fail("more than one top-level value");
            return error.empty();
        }
        if (m_stack.back().value.type == PlistValue::Type::Dict && !m_hasKey) {
            fail("dict value without a key");
            return false;
        }
        return true;
    }

    // Expects canAdd to have passed. A repeated key is appended as a second entry, not merged;
    // clearing m_hasKey makes the next value need its own key.
    void add(PlistValue v) {
        if (m_stack.empty()) {
            root = std::move(v);
            haveRoot = true;
            return;
        }
        PlistValue& parent = m_stack.back().value;
        if (parent.type == PlistValue::Type::Dict) {
            parent.dict.emplace_back(m_pendingKey, std::move(v));
            m_hasKey = false;
        } else {
            parent.array.push_back(std::move(v));
        }
    }

    void finishLeaf(const std::string& n) {
        if (n == "key") {
            if (m_stack.empty() || m_stack.back().value.type != PlistValue::Type::Dict)
                return fail("<key> outside a dict");
            if (m_hasKey) return fail("key \"" + m_pendingKey + "\" has no value");
            m_pendingKey = m_text;
            m_hasKey = true;
            return;
        }
        if (!canAdd()) return;
        PlistValue v;
        // Keeps the text untrimmed, so an integer written as " 42 " has integer 42 but text " 42
        // ".
        v.text = m_text;
        if (n == "string" || n == "date" || n == "data") {
            v.type = PlistValue::Type::String;
        } else if (n == "true" || n == "false") {
            v.type = PlistValue::Type::Bool;
            v.boolean = n == "true";
        } else {
            std::string t = trimmed(m_text);
            char* end = nullptr;
            // strtoll and strtod set errno only on failure, so a stale ERANGE would otherwise
            // reject a good number.
            errno = 0;
            if (n == "integer") {
                v.type = PlistValue::Type::Integer;
                v.integer = std::strtoll(t.c_str(), &end, 10);
                // Filled for integers too, so asNumber and asBool can read one field for both
                // kinds; beyond 2^53 the double may be rounded.
                v.real = static_cast<double>(v.integer);
            } else {
                v.type = PlistValue::Type::Real;
                v.real = std::strtod(t.c_str(), &end);
                // The integer view of a real saturates; the real itself stays exact.
                if (std::isfinite(v.real))
                    v.integer = v.real >= 9.2e18    ? LLONG_MAX
                                : v.real <= -9.2e18 ? LLONG_MIN
                                                    : static_cast<long long>(v.real);
            }
            if (t.empty() || *end != '\0' || errno == ERANGE)
                return fail("<" + n + "> \"" + m_text + "\" is not a number");
        }
        add(std::move(v));
    }
};

}  // namespace

// Linear search: the first of several equal keys wins, and a value that is not a dict has no
// entries and gives nullptr. The pointer refers into this tree, so it lasts only as long as the
// dict is unchanged.
const PlistValue* PlistValue::get(const std::string& key) const {
    for (auto& [k, v] : dict)
        if (k == key) return &v;
    return nullptr;
}

double PlistValue::asNumber(double def) const {
    switch (type) {
        case Type::Integer:
        case Type::Real:
            return real;
        case Type::Bool:
            return boolean ? 1 : 0;
        case Type::String: {
            char* end = nullptr;
            double d = std::strtod(text.c_str(), &end);
            // Only a string with no leading number gives def: "12px" reads as 12, "px" as def.
            return end == text.c_str() ? def : d;
        }
        default:
            return def;
    }
}

bool PlistValue::asBool(bool def) const {
    switch (type) {
        case Type::Bool:
            return boolean;
        case Type::Integer:
        case Type::Real:
            return real != 0;
        case Type::String:
            // Any other string reads as false, whatever def is.
            return text == "true" || text == "1";
        default:
            return def;
    }
}

std::string PlistValue::asString() const {
    // Numbers come back as written in the file; containers and empty values give an empty string.
    return type == Type::Bool ? (boolean ? "true" : "false") : text;
}

bool parsePropertyListBuffer(const char* data, size_t len, const std::string& name, PlistValue& out) {
    PlistBuilder builder;
    SaxParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&builder);
    if (!parser.parseBuffer(data, len, name)) return false;  // the parser's log line names file and line
    // Well-formed XML can still hold no value, such as an empty plist element.
    if (builder.error.empty() && !builder.haveRoot) builder.error = "no value";
    if (!builder.error.empty()) {
        logLine("plist: \"%s\" is not a property list: %s", name.c_str(), builder.error.c_str());
        return false;
    }
    out = std::move(builder.root);
    return true;
}

bool parsePropertyList(const std::string& fullPath, PlistValue& out) {
    std::string data, why;
    if (!readWholeFile(fullPath, data, why)) {
        logLine("plist: %s", why.c_str());
        return false;
    }
    return parsePropertyListBuffer(data.data(), data.size(), fullPath, out);
}

}  // namespace eng
