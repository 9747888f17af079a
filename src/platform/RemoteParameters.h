// The remote-parameter service: tuning texts by key that an operator can change without a new
// build. Values come, lowest layer first, from a local file in the data dir and from a server
// when an address is configured (--params-url or the GD_PARAMS_URL variable). A key that no layer
// has reads "", so the caller's default applies; offline, everything reads its default.
//
// Format of the file "remote_params.txt" and of the server's answer (UTF-8 text):
//   # a comment line
//   reliveStones = 3
//   share_url = https://example.org/glimmer
// One key per line; blank lines and lines starting with "#" are skipped; spaces around key and
// value are trimmed; "\n" in a value stands for a line break. Lines without "=" are logged and skipped.
//
// The fetch runs on a worker thread with a time limit; its answer is handed to the delegate on
// the main thread, from pollMainThread(), which the frame loop calls while a request is open.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class IRemoteParametersDelegate {
public:
    virtual ~IRemoteParametersDelegate() = default;
    // success: the server answered with parameters. userData is what the request passed.
    virtual void onUpdateFinished(bool success, void* userData) {}
};

class RemoteParameters {
public:
    static const char* const kLocalFileName;
    static const char* const kUrlVariable;
    static const long kDefaultTimeoutMs = 5000;

    static RemoteParameters& getInstance();
    RemoteParameters();
    ~RemoteParameters();
    RemoteParameters(const RemoteParameters&) = delete;
    RemoteParameters& operator=(const RemoteParameters&) = delete;

    // The value of key, "" when no layer has one.
    std::string getConfigParams(const std::string& key) const;

    // Reads the local layer from `path` ("" = the data dir's file). A missing file is no error.
    bool loadLocalFile(const std::string& path = "");
    // Forgets every value read so far (the next update reads the local file again).
    void clearValues();
    // The server address; "" turns fetching off. Defaults to the GD_PARAMS_URL variable.
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    // Limit for the whole fetch, connection included.
    void setTimeoutMs(long ms) { m_timeoutMs = ms; }
    // When true (the default) an open request is polled by the engine's frame loop.
    void setDrivenByFrameLoop(bool on) { m_frameDriven = on; }

    // Refreshes the parameters; the delegate hears the outcome from pollMainThread(), never
    // from inside this call. Requests made while one is open share its answer.
    void updateOnlineConfig(IRemoteParametersDelegate* delegate, void* userData);
    // Delivers a finished fetch: merges its values and tells the waiting delegates. Main thread.
    void pollMainThread();
    bool isUpdating() const { return !m_waiting.empty(); }

    // Parses the text format above; bad lines are logged and skipped.
    static std::map<std::string, std::string> parse(const std::string& text, const std::string& source);

private:
    struct Fetch;
    void startFetch();
    void scheduleOnFrameLoop();
    void unscheduleFromFrameLoop();

    std::map<std::string, std::string> m_local;
    std::map<std::string, std::string> m_remote;
    std::string m_url;
    long m_timeoutMs = kDefaultTimeoutMs;
    bool m_frameDriven = true;
    bool m_localLoaded = false;
    std::vector<std::pair<IRemoteParametersDelegate*, void*>> m_waiting;
    std::shared_ptr<Fetch> m_fetch;
    std::thread m_worker;
    class Pump;
    Pump* m_pump = nullptr;
};
