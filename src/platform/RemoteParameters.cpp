/*
 * Looks texts up by key in two maps, one filled from a local file and one from a server's answer,
 * which wins. updateOnlineConfig queues a delegate and, for the first in the queue, starts a fetch
 * if an address is set. pollMainThread, driven by the Pump or called directly, takes the finished
 * result, replaces the server map and empties the queue into the delegates. The fetch result is
 * shared with the fetcher under its own mutex.
 */
#include "platform/RemoteParameters.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/resource/FileUtils.h"
#include "engine/time/Scheduler.h"

const char* const RemoteParameters::kLocalFileName = "remote_params.txt";
const char* const RemoteParameters::kUrlVariable = "GD_PARAMS_URL";

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A lone backslash at the end stays as it is. The backslash has no escape of its own: two of them
// followed by "n" give one backslash and a line break.
std::string unescapeNewlines(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

class RemoteParameters::Pump : public eng::Ref {
public:
    explicit Pump(RemoteParameters* owner) : m_owner(owner) {}
    void update(float) override { m_owner->pollMainThread(); }

private:
    RemoteParameters* m_owner;
};

RemoteParameters& RemoteParameters::getInstance() {
    static RemoteParameters instance;
    return instance;
}

RemoteParameters::RemoteParameters() {
    if (const char* url = std::getenv(kUrlVariable)) m_url = url;
}

RemoteParameters::~RemoteParameters() {
    if (m_fetcher) m_fetcher->finish();
    if (m_pump) m_pump->release();
}

std::map<std::string, std::string> RemoteParameters::parse(const std::string& text,
                                                           const std::string& source) {
    std::map<std::string, std::string> values;
    size_t start = 0;
    int lineNo = 0;
    // With "<=" a text without a final line break still ends cleanly: "a=1" has end 3, so start
    // becomes 4 and the loop stops. An empty text counts as one blank line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = trim(text.substr(start, end - start));
        ++lineNo;
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        std::string key = eq == std::string::npos ? "" : trim(line.substr(0, eq));
        if (key.empty()) {
            eng::logLine("remote parameters: %s line %d is not \"key = value\", skipped", source.c_str(),
                         lineNo);
            continue;
        }
        // The first "=" splits, so "a = b = c" gives key "a" and value "b = c". A repeated key
        // keeps its last value. Trimming comes before unescaping, so a line break written at the
        // edge of a value survives.
        values[key] = unescapeNewlines(trim(line.substr(eq + 1)));
    }
    return values;
}

std::string RemoteParameters::getConfigParams(const std::string& key) const {
    // Presence decides, not content: a key the server sends with an empty value reads "" even if
    // the local file has a text for it.
    auto it = m_remote.find(key);
    if (it != m_remote.end()) return it->second;
    it = m_local.find(key);
    return it != m_local.end() ? it->second : std::string();
}

void RemoteParameters::clearValues() {
    m_local.clear();
    m_remote.clear();
    m_localLoaded = false;
}

bool RemoteParameters::loadLocalFile(const std::string& path) {
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    std::string file = path.empty() ? fu.getWritablePath() + kLocalFileName : path;
    // Set before the file is looked for, so a missing file is not tried again on every update;
    // clearValues() resets it.
    m_localLoaded = true;
    m_local.clear();
    // The file is the data dir's own, never one of the assets: no search along the asset paths.
    struct stat info;
    if (file.empty() || file[0] != '/' || ::stat(file.c_str(), &info) != 0) return false;
    std::string text;
    if (!fu.getFileData(file, text)) return false;
    m_local = parse(text, kLocalFileName);
    eng::logLine("remote parameters: %zu values from %s", m_local.size(), file.c_str());
    return true;
}

void RemoteParameters::updateOnlineConfig(IRemoteParametersDelegate* delegate, void* userData) {
    if (!m_localLoaded) loadLocalFile();
    // Only the request that finds the queue empty starts a fetch; later ones just join the queue.
    bool first = m_waiting.empty();
    m_waiting.emplace_back(delegate, userData);
    if (first && !m_url.empty()) startFetch();
    if (m_frameDriven) scheduleOnFrameLoop();
}

void RemoteParameters::startFetch() {
    if (!m_fetcher) m_fetcher = makeRemoteFetcher();
    m_fetch = std::make_shared<RemoteFetchResult>();
    m_fetcher->start(m_url, m_timeoutMs, m_fetch);
}

void RemoteParameters::pollMainThread() {
    if (m_waiting.empty()) return;
    bool success = false;
    // Without an address there is no fetch, and the delegates hear success = false at this poll.
    if (m_fetch) {
        {
            std::lock_guard<std::mutex> lock(m_fetch->mutex);
            if (!m_fetch->done) return;
        }
        // The fetcher has set done, its last step, so the result is read from here on without the
        // lock.
        m_fetcher->finish();
        success = m_fetch->success;
        // A failed fetch leaves m_remote alone, so values from an earlier answer stay in force.
        if (success) {
            m_remote = parse(m_fetch->body, "server answer");
            eng::logLine("remote parameters: the server answered with %zu values", m_remote.size());
        } else {
            // The address is not logged: it may carry an access key.
            eng::logLine("remote parameters: fetch failed (%s); using the defaults", m_fetch->error.c_str());
        }
        m_fetch.reset();
    }
    // The queue is emptied before the calls because a delegate may call updateOnlineConfig again:
    // that request then counts as the first and starts its own fetch.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    unscheduleFromFrameLoop();
    for (auto& w : waiting)
        if (w.first) w.first->onUpdateFinished(success, w.second);
}

void RemoteParameters::scheduleOnFrameLoop() {
    if (!m_pump) m_pump = new Pump(this);
    eng::Director::getInstance()->getScheduler()->scheduleUpdate(m_pump, 0, false);
}

void RemoteParameters::unscheduleFromFrameLoop() {
    if (m_pump) eng::Director::getInstance()->getScheduler()->unscheduleUpdate(m_pump);
}
