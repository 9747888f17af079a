// The desktop host behind the Java bridge: answers the language, the network state, toasts,
// links, feedback, the native share and the file copy on the desktop.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/Clipboard.h"
#include "platform/JavaBridge.h"
#include "platform/UrlOpener.h"

class DesktopJavaBridge : public IJavaBridge {
public:
    struct Settings {
        std::string language;  // "zh-Hans", "zh-Hant", "en" or a locale; "" reads LANG
        bool offline = false;
        std::string feedbackUrl = "https://glimmerdash.example/feedback";
        std::string dataDir;  // files are shared and copied only inside it
    };

    explicit DesktopJavaBridge(Settings s) : m_settings(std::move(s)) {}

    bool hasStaticMethod(const char* name, const char* signature) override;
    void callVoid(const char* name, const char* argument) override;
    int callInt(const char* name, const char* argument) override;
    bool callBool(const char* name) override;

    UrlOpener& opener() { return m_opener; }
    // Shows a toast in the game (set by the screens); logged when unset.
    std::function<void(const std::string&)> onToast;
    // Puts a text on the clipboard (the desktop's stand-in for a share sheet): the system
    // clipboard unless replaced; true when the text is there.
    std::function<bool(const std::string&)> onClipboard = eng::setClipboardText;

    // The folder that stands for the phone's external storage: <dataDir>/sdcard/.
    std::string sdcardDir() const;
    // The full path of `name` when it lies inside the data dir (or "/sdcard/..."), else "".
    std::string resolveInsideDataDir(const std::string& name) const;

private:
    void handleCommand(const std::string& command);
    void copyToSdcard(const std::string& path);
    void toast(const std::string& text);

    Settings m_settings;
    UrlOpener m_opener;
};
