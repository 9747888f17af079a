#include "platform/DesktopJavaBridge.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "config/LocalizedText.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace {

std::string canonical(const std::string& path) {
    char buf[PATH_MAX];
    if (!realpath(path.c_str(), buf)) return "";
    return buf;
}

bool isInside(const std::string& path, const std::string& dir) {
    return !dir.empty() && path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
           path[dir.size()] == '/';
}

int languageAnswer(const std::string& tag) {
    std::string t = tag;
    if (t.empty()) {
        const char* lang = std::getenv("LANG");
        t = lang ? lang : "";
    }
    if (t == "zh-Hans" || t.rfind("zh_CN", 0) == 0 || t.rfind("zh_SG", 0) == 0) return 1;
    if (t == "zh-Hant" || t.rfind("zh_TW", 0) == 0 || t.rfind("zh_HK", 0) == 0 || t.rfind("zh_MO", 0) == 0)
        return 2;
    return 3;
}

}  // namespace

bool DesktopJavaBridge::hasStaticMethod(const char* name, const char*) {
    return !std::strcmp(name, "callJni") || !std::strcmp(name, "callLanguage") ||
           !std::strcmp(name, "copyFileToSdcard") || !std::strcmp(name, "isNetworkAvailable");
}

void DesktopJavaBridge::callVoid(const char* name, const char* argument) {
    if (!std::strcmp(name, "callJni"))
        handleCommand(argument);
    else if (!std::strcmp(name, "copyFileToSdcard"))
        copyToSdcard(argument);
}

int DesktopJavaBridge::callInt(const char* name, const char* argument) {
    if (std::strcmp(name, "callLanguage") != 0) return 0;
    auto cmd = nlohmann::json::parse(argument, nullptr, false);
    if (cmd.is_discarded() || !cmd.is_object()) {
        eng::logLine("host: ignored a malformed command: %s", argument);
        return 0;
    }
    return languageAnswer(m_settings.language);
}

bool DesktopJavaBridge::callBool(const char* name) {
    return std::strcmp(name, "isNetworkAvailable") == 0 ? !m_settings.offline : false;
}

void DesktopJavaBridge::toast(const std::string& text) {
    if (onToast)
        onToast(text);
    else
        eng::logLine("toast: %s", text.c_str());
}

void DesktopJavaBridge::handleCommand(const std::string& command) {
    auto cmd = nlohmann::json::parse(command, nullptr, false);
    if (cmd.is_discarded() || !cmd.is_object() || !cmd.contains("group") || !cmd["group"].is_string()) {
        eng::logLine("host: ignored a malformed command: %s", command.c_str());
        return;
    }
    std::string group = cmd["group"].get<std::string>();
    std::string func = cmd.contains("func") && cmd["func"].is_string() ? cmd["func"].get<std::string>() : "";
    nlohmann::json attr =
        cmd.contains("attr") && cmd["attr"].is_object() ? cmd["attr"] : nlohmann::json::object();
    auto text = [&](const char* key) {
        return attr.contains(key) && attr[key].is_string() ? attr[key].get<std::string>() : std::string();
    };
    if (group == "toast") {
        toast(text("message"));
    } else if (group == "about" && (func == "forward" || func == "openWechat")) {
        m_opener.open(text("url"));
    } else if (group == "about" && func == "feedback") {
        m_opener.open(m_settings.feedbackUrl);
    } else if (group == "share") {
        // No share sheet here: the text goes to the clipboard, the image must be ours.
        std::string img = text("imgPath");
        if (!img.empty() && resolveInsideDataDir(img).empty()) {
            eng::logLine("host: refused to share \"%s\": not a file in the data dir", img.c_str());
            return;
        }
        if (onClipboard && onClipboard(text("msgTitle") + "\n" + text("msgText")))
            toast(getTextByKey("share_copied"));
        else
            toast(getTextByKey("share_failed"));
    } else if (group == "ad") {
        eng::logLine("host: no advertisements on the desktop (%s)", func.c_str());
    } else {
        eng::logLine("host: unknown command group \"%s\"", group.c_str());
    }
}

std::string DesktopJavaBridge::sdcardDir() const {
    std::string dir =
        m_settings.dataDir.empty() ? eng::FileUtils::getInstance().getWritablePath() : m_settings.dataDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "sdcard/";
}

std::string DesktopJavaBridge::resolveInsideDataDir(const std::string& name) const {
    std::string data =
        m_settings.dataDir.empty() ? eng::FileUtils::getInstance().getWritablePath() : m_settings.dataDir;
    std::string root = canonical(data);
    if (root.empty() || name.empty()) return "";
    std::string path = name;
    if (path.rfind("/sdcard/", 0) == 0)
        path = sdcardDir() + path.substr(8);
    else if (path[0] != '/')
        path = root + "/" + path;
    std::string real = canonical(path);
    return isInside(real, root) ? real : "";
}

void DesktopJavaBridge::copyToSdcard(const std::string& path) {
    std::string src = resolveInsideDataDir(path);
    if (src.empty()) {
        eng::logLine("host: refused to copy \"%s\": not a file in the data dir", path.c_str());
        return;
    }
    eng::makeDirectories(sdcardDir());
    std::string name = src.substr(src.rfind('/') + 1);
    std::ifstream in(src, std::ios::binary);
    std::ofstream out(sdcardDir() + name, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    if (!out) eng::logLine("host: cannot copy \"%s\"", src.c_str());
}
