// The desktop's fetcher: libcurl on a detached worker thread (curl blocks). The worker shares only
// the result with us, so nothing ever waits for it: quitting while a server keeps silent is at once,
// and an answer that comes after we are gone is dropped with the result.
#include <curl/curl.h>

#include <algorithm>
#include <thread>

#include "platform/RemoteParameters.h"

namespace {

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t n = size * count;
    if (body->size() + n > RemoteFetcher::kMaxBody) return 0;  // an answer this large is not ours: abort
    body->append(data, n);
    return n;
}

void initCurlOnce() {
    // Not thread-safe, so it runs on the main thread before the first worker starts.
    static bool s_done = false;
    if (!s_done) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s_done = true;
    }
}

class CurlRemoteFetcher : public RemoteFetcher {
public:
    void start(const std::string& url, long timeout, std::shared_ptr<RemoteFetchResult> fetch) override {
        initCurlOnce();
        std::thread([fetch, url, timeout] {
            std::string body, error;
            bool ok = false;
            if (CURL* curl = curl_easy_init()) {
                char errbuf[CURL_ERROR_SIZE] = {0};
                curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
                curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
                curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
                curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
                curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
                curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
                curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 3000L));
                curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
                curl_easy_setopt(curl, CURLOPT_USERAGENT, "glimmer-dash");
                curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
                curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
                curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
                CURLcode rc = curl_easy_perform(curl);
                long status = 0;
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
                if (rc != CURLE_OK)
                    error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
                else if (status != 200)
                    error = "HTTP status " + std::to_string(status);
                else
                    ok = true;
                curl_easy_cleanup(curl);
            } else {
                error = "no HTTP client";
            }
            std::lock_guard<std::mutex> lock(fetch->mutex);
            fetch->done = true;
            fetch->success = ok;
            fetch->body = ok ? body : std::string();
            fetch->error = error;
        }).detach();
    }
};

}  // namespace

std::unique_ptr<RemoteFetcher> makeRemoteFetcher() {
    return std::make_unique<CurlRemoteFetcher>();
}
