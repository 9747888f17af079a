/*
 * Answers the game's bridge calls on the desktop: callVoid hands JSON commands to handleCommand
 * and file paths to copyToSdcard, while callInt and callBool answer from m_settings. Paths for
 * sharing and copying pass through resolveInsideDataDir, which accepts what exists below the data
 * dir. A copy made by copyToSdcard is what a later share command finds under "/sdcard/", so the
 * copy has to come first.
 */
#include "platform/DesktopJavaBridge.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "config/LocalizedText.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace {

// realpath follows links and removes "..", and it fails on a path that does not exist, so "" also
// means there is no such file.
std::string canonical(const std::string& path) {
    char buf[PATH_MAX];
    if (!realpath(path.c_str(), buf)) return "";
    return buf;
}

// Both paths must be canonical already, as this is a plain text comparison. The '/' check keeps
// siblings out: with dir "/data", "/database/x" shares the prefix but has 'b' at index 5. The
// folder itself does not count as inside.
bool isInside(const std::string& path, const std::string& dir) {
    return !dir.empty() && path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
           path[dir.size()] == '/';
}

// Returns 1 for simplified Chinese, 2 for traditional and 3 for everything else, an unset LANG
// included. Locales match by prefix, so "zh_TW.UTF-8" gives 2.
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

// The command's content plays no part in the answer, but it has to be a JSON object; otherwise the
// result is 0, which PlatformUtil::systemLanguage turns into 302.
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
    // An absent or non-string attribute reads as "", so the branches below need no type checks of
    // their own.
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
    // "/sdcard/a.jpg" maps into sdcardDir() (8 is the length of "/sdcard/"), other absolute paths
    // stay as they are, and relative ones start at the root.
    if (path.rfind("/sdcard/", 0) == 0)
        path = sdcardDir() + path.substr(8);
    else if (path[0] != '/')
        path = root + "/" + path;
    // The check follows canonicalization, so ".." or a link that leads out of the data dir is
    // judged by where it ends up.
    std::string real = canonical(path);
    return isInside(real, root) ? real : "";
}

void DesktopJavaBridge::copyToSdcard(const std::string& path) {
    auto refuse = [&](const char* why) {
        eng::logLine("host: refused to copy \"%s\": %s", path.c_str(), why);
    };
    std::string src = resolveInsideDataDir(path);
    if (src.empty()) return refuse("not a file in the data dir");
    struct stat srcStat {};
    if (::stat(src.c_str(), &srcStat) != 0 || !S_ISREG(srcStat.st_mode)) return refuse("not a regular file");

    // The destination folder must itself stay inside the data dir (it may be a link).
    std::string data =
        m_settings.dataDir.empty() ? eng::FileUtils::getInstance().getWritablePath() : m_settings.dataDir;
    std::string root = canonical(data);
    // Created before canonical is called, since realpath fails on a folder that does not exist.
    eng::makeDirectories(sdcardDir());
    std::string folder = canonical(sdcardDir());
    if (root.empty() || folder.empty() || !isInside(folder, root))
        return refuse("the sdcard folder is outside the data dir");
    std::string name = src.substr(src.rfind('/') + 1);
    std::string dest = folder + "/" + name;
    struct stat destStat {};
    // lstat does not follow a link, so a link in the copy's place is seen as a link and refused.
    if (::lstat(dest.c_str(), &destStat) == 0) {
        if (!S_ISREG(destStat.st_mode)) return refuse("something that is not a file is in the copy's place");
        // Equal device and inode numbers mean source and destination are one file, for instance
        // when the path already pointed into the sdcard folder.
        if (destStat.st_dev == srcStat.st_dev && destStat.st_ino == srcStat.st_ino)
            return refuse("the file is already there");
    }

    // Written beside the destination and renamed over it: a reader never sees half a copy, and a
    // failed copy leaves the old one.
    std::string temp = dest + ".copy-XXXXXX";
    // mkstemp fills in the XXXXXX inside temp itself, so temp afterwards holds the real name for
    // rename and unlink.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return refuse("cannot make a file in the sdcard folder");
    std::ifstream in(src, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool ok = static_cast<bool>(in) || in.eof();
    // write may take fewer bytes than asked, so the loop goes on from done; an empty file skips it
    // and still counts as copied.
    for (size_t done = 0; ok && done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // Synced before the rename, so the final name is not given to data the disk does not have yet.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when an earlier
    // step failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), dest.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        eng::logLine("host: cannot copy \"%s\"", src.c_str());
    }
}
