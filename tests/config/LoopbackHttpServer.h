// A one-shot HTTP server on 127.0.0.1 for the remote-parameter tests: it answers the first
// request with a fixed response, or, when told to stay silent, accepts and never answers.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace cfgtest {

class LoopbackHttpServer {
public:
    // `response` is sent as it is (status line, headers and body); "" keeps the server silent.
    explicit LoopbackHttpServer(const std::string& response);
    ~LoopbackHttpServer();
    std::string url(const std::string& path = "/params") const;
    // The request line and headers the server received.
    std::string request() const;

    static std::string okResponse(const std::string& body);

private:
    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::string m_request;
};

}  // namespace cfgtest
