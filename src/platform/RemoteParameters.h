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
// The fetch runs in the background with a time limit (a worker thread with libcurl on the
// desktop, the browser's own fetch on the web: `RemoteFetcher`); its answer is handed to the
// delegate on the main thread, from pollMainThread(), which the frame loop calls while a
// request is open. Nothing waits for a fetch: destroying the service (quitting) drops its answer.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One fetch's outcome, written by the fetcher (from any thread) under `mutex`.
struct RemoteFetchResult {
    std::mutex mutex;
    bool done = false;
    bool success = false;
    std::string body;
    std::string error;
};

// Carries one request at a time; each platform links its own (makeRemoteFetcher).
class RemoteFetcher {
public:
    static constexpr size_t kMaxBody = 256 * 1024;  // an answer larger than this is not ours
    virtual ~RemoteFetcher() = default;
    // Starts a GET of an http(s) address; sets result->done when it ends, however it ends.
    virtual void start(const std::string& url, long timeoutMs, std::shared_ptr<RemoteFetchResult> result) = 0;
    // Called on the main thread once result->done was seen, and when the service goes; never
    // waits for a fetch still under way.
    virtual void finish() {}
};
std::unique_ptr<RemoteFetcher> makeRemoteFetcher();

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
    std::shared_ptr<RemoteFetchResult> m_fetch;
    std::unique_ptr<RemoteFetcher> m_fetcher;
    class Pump;
    Pump* m_pump = nullptr;
};
