/*
 * Keeps typed values as encoded text in the engine's user defaults. The typed setters turn their
 * value into text and go through setStringForKey(); the getters go through readText() and convert
 * the text back. The setters leave their writes pending, so a caller has to end a group of changes
 * with flush().
 */
#include "model/UserDefultUtil.h"

#include "config/Base64.h"
#include "config/TextUtil.h"
#include "engine/store/UserDefault.h"

const char* const UserDefultUtil::kMarker = "~gd~marker~2026~";

// The marker makes even an empty text encode to a non-empty string, which lets readText() tell a
// stored "" from an absent key.
std::string UserDefultUtil::getSaveData(const std::string& text) {
    return base64::encode(text + kMarker);
}

std::string UserDefultUtil::parseData(const std::string& stored) {
    std::string text = base64::decode(stored);
    str_erase(text, kMarker);
    return text;
}

void UserDefultUtil::flush() {
    eng::UserDefault::getInstance().flush();
}

bool UserDefultUtil::readText(const char* key, std::string& text) {
    std::string stored = eng::UserDefault::getInstance().getStringForKey(key ? key : "", "");
    if (stored.empty()) return false;
    text = parseData(stored);
    return true;
}

void UserDefultUtil::setBoolForKey(const char* key, bool value) {
    setStringForKey(key, getStringByBoolean(value));
}

void UserDefultUtil::setIntegerForKey(const char* key, int value) {
    setStringForKey(key, getStringByInteger(value));
}

void UserDefultUtil::setFloatForKey(const char* key, float value) {
    setStringForKey(key, getStringByFloat(value));
}

void UserDefultUtil::setDoubleForKey(const char* key, double value) {
    setStringForKey(key, getStringByDouble(value));
}

void UserDefultUtil::setStringForKey(const char* key, const std::string& value) {
    eng::UserDefault::getInstance().setStringForKey(key ? key : "", getSaveData(value));
}

// Once something is stored, def no longer counts: the exact text "true" reads as true, and other
// text, such as "1", reads as false.
bool UserDefultUtil::getBoolForKey(const char* key, bool def) {
    std::string text;
    return readText(key, text) ? text == "true" : def;
}

int UserDefultUtil::getIntegerForKey(const char* key, int def) {
    std::string text;
    return readText(key, text) ? getIntegerValue(text.c_str()) : def;
}

float UserDefultUtil::getFloatForKey(const char* key, float def) {
    std::string text;
    return readText(key, text) ? getFloatValue(text.c_str()) : def;
}

double UserDefultUtil::getDoubleForKey(const char* key, double def) {
    std::string text;
    return readText(key, text) ? getDoubleValue(text.c_str()) : def;
}

std::string UserDefultUtil::getStringForKey(const char* key, const std::string& def) {
    std::string text;
    return readText(key, text) ? text : def;
}
