// The game's persistent store: every value goes to the engine's user defaults as its text form
// followed by a fixed marker, encoded in Base64, and is decoded again on reading.
// Reached through Singleton<UserDefultUtil>::getInstance(); main thread only.
#pragma once

#include <string>

#include "engine/store/UserDefault.h"

class UserDefultUtil {
public:
    // Appended to every value before encoding; 16 ASCII characters that no stored text contains.
    static const char* const kMarker;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // Absent keys (and keys holding "") read as the default.
    bool getBoolForKey(const char* key, bool def = false);
    int getIntegerForKey(const char* key, int def = 0);
    float getFloatForKey(const char* key, float def = 0.0f);
    double getDoubleForKey(const char* key, double def = 0.0);
    std::string getStringForKey(const char* key, const std::string& def = "");

    // Base64 of text + marker.
    static std::string getSaveData(const std::string& text);
    // Base64-decoded up to the first "=" or foreign character, every marker erased.
    static std::string parseData(const std::string& stored);

    // Makes pending writes durable; call once after a group of changes.
    static void flush();
    // Everything written and flushed while one lives is saved as one transaction (a win, a
    // purchase): a kill leaves all of it or none.
    using Batch = eng::UserDefault::Batch;

private:
    // The decoded text of key, or false when nothing is stored.
    bool readText(const char* key, std::string& text);
};
