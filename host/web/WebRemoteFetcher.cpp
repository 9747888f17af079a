// The browser's fetcher: the page's own fetch, asynchronous on the main thread (no worker).
// Only addresses inside the page's own folder are fetched: the page uses no other network.
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/base/Log.h"
#include "platform/RemoteParameters.h"

namespace {

// A relative address below the page, e.g. "remote_params.txt" (no scheme, host or "..").
bool insidePageFolder(const std::string& url) {
    return !url.empty() && url[0] != '/' && url.find(':') == std::string::npos &&
           url.find("..") == std::string::npos && url.find('\\') == std::string::npos;
}

// Both callbacks end here, once per request, since the holder made in start is deleted here. The
// body has to be copied before the close, which frees the memory behind f->data.
void finish(emscripten_fetch_t* f, bool ok, const std::string& error) {
    auto* holder = static_cast<std::shared_ptr<RemoteFetchResult>*>(f->userData);
    RemoteFetchResult& r = **holder;
    std::lock_guard<std::mutex> lock(r.mutex);
    r.done = true;
    r.success = ok;
    r.body = ok ? std::string(f->data, static_cast<size_t>(f->numBytes)) : std::string();
    r.error = error;
    delete holder;
    emscripten_fetch_close(f);
}

void onSuccess(emscripten_fetch_t* f) {
    // Any other status is a failure, even a 2xx such as 204. A body of exactly kMaxBody bytes
    // still passes.
    if (f->status != 200)
        finish(f, false, "HTTP status " + std::to_string(f->status));
    else if (f->numBytes > RemoteFetcher::kMaxBody)
        finish(f, false, "the answer is larger than " + std::to_string(RemoteFetcher::kMaxBody) + " bytes");
    else
        finish(f, true, "");
}

void onError(emscripten_fetch_t* f) {
    // Status 0 means that no HTTP response came, so there is no number to report.
    finish(f, false, f->status ? "HTTP status " + std::to_string(f->status) : std::string("no answer"));
}

class WebRemoteFetcher : public RemoteFetcher {
public:
    void start(const std::string& url, long timeoutMs, std::shared_ptr<RemoteFetchResult> result) override {
        // A refused address sends no request and runs no callback: the result is already done when
        // start returns.
        if (!insidePageFolder(url)) {
            std::lock_guard<std::mutex> lock(result->mutex);
            result->done = true;
            result->error = "only the page's own folder is fetched from";
            return;
        }
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(timeoutMs);
        attr.onsuccess = onSuccess;
        attr.onerror = onError;
        // The callbacks get only a raw pointer, so a shared_ptr on the heap keeps the result alive
        // until finish.
        attr.userData = new std::shared_ptr<RemoteFetchResult>(std::move(result));
        emscripten_fetch(&attr, url.c_str());
    }
};

}  // namespace

std::unique_ptr<RemoteFetcher> makeRemoteFetcher() {
    return std::make_unique<WebRemoteFetcher>();
}
