/*
 * Looks up a key through the Lua function for the current language and copies the answer into a
 * static buffer. Both public functions choose a reference, then share lookUp, which calls Lua,
 * logs an empty result and copies the text with copyWhole. The language is read on each call, so a
 * change takes effect at the next lookup.
 */
#include "config/LocalizedText.h"

#include <cstring>

#include "config/ConfigTables.h"
#include "config/LuaWrapper.h"
#include "config/SystemUtil.h"
#include "engine/base/Log.h"

namespace {

const size_t kBufferSize = 300;

// Copies at most 299 bytes, never cutting a UTF-8 character in two: half a character would
// make the label that shows the text fail.
void copyWhole(char* buffer, const char* text) {
    size_t n = std::strlen(text);
    if (n > kBufferSize - 1) {
        // text[n] is the first byte left out. If it is a continuation byte (10xxxxxx), the cut
        // falls inside a character and n moves back to its lead byte: with a three-byte character
        // at 298 to 300, n goes from 299 to 298.
        n = kBufferSize - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

const char* lookUp(lua_State* L, int ref, const char* key, char* buffer) {
    // -2 skips the Lua call altogether; the -1 of an unbound member does not.
    const char* text = ref == -2 ? "" : LuaWrapper::fastCallLuaFunc<const char*>(L, ref, "s", key ? key : "");
    eng::logDebug("%s", text);
    if (!*text) eng::logDebug("no entry for key \"%s\"", key ? key : "");
    // The Lua string is held only until enough later text results have replaced it, so the caller
    // gets a copy.
    copyWhole(buffer, text);
    return buffer;
}

}  // namespace

const char* getTextByKey(const char* key) {
    static char s_buffer[kBufferSize];
    int ref = -2;  // no table function for an unsupported language
    switch (systemUtil::getCurrentLanguage()) {
        case systemUtil::kSimplifiedChinese:
            ref = StringConfigure::m_keySimplified_Chinese;
            break;
        case systemUtil::kTraditionalChinese:
            ref = StringConfigure::m_keyTraditional_Chinese;
            break;
        case systemUtil::kEnglish:
            ref = StringConfigure::m_keyEnglish;
            break;
    }
    return lookUp(StringConfigure::m_L, ref, key, s_buffer);
}

const char* getSpritePathByKey(const char* key) {
    static char s_buffer[kBufferSize];
    int ref = -2;
    switch (systemUtil::getCurrentLanguage()) {
        case systemUtil::kSimplifiedChinese:
            ref = SpritePathConfigure::m_keySimplified_Chinese_Path;
            break;
        case systemUtil::kTraditionalChinese:
            ref = SpritePathConfigure::m_keyTraditional_Chinese_Path;
            break;
        case systemUtil::kEnglish:
            ref = SpritePathConfigure::m_keyEnglish_Path;
            break;
    }
    return lookUp(SpritePathConfigure::m_L, ref, key, s_buffer);
}
