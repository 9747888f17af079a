/*
 * Serves one TCP connection on the loopback interface from a background thread. The constructor
 * binds and listens before it starts the thread, so url() holds a usable port as soon as the
 * object exists. The thread gathers bytes into m_request until the blank line that ends the
 * headers, then sends the response or idles. Each wait is a short poll that rechecks m_stop, which
 * lets the destructor end the thread at any stage.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cfgtest {

LoopbackHttpServer::LoopbackHttpServer(const std::string& response) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free port, which getsockname reads back below.
    addr.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listen, 4);
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this, response] {
        pollfd p{m_listen, POLLIN, 0};
        while (!m_stop && ::poll(&p, 1, 20) == 0) {
        }
        if (m_stop) return;
        int conn = ::accept(m_listen, nullptr, nullptr);
        if (conn < 0) return;
        char buf[2048];
        pollfd c{conn, POLLIN, 0};
        // The blank line may arrive split over two reads, so the search covers the whole collected
        // text and not only the last chunk.
        while (!m_stop && m_request.find("\r\n\r\n") == std::string::npos) {
            if (::poll(&c, 1, 20) <= 0) continue;
            ssize_t n = ::recv(conn, buf, sizeof buf, 0);
            if (n <= 0) break;
            m_request.append(buf, static_cast<size_t>(n));
        }
        if (!response.empty()) {
            (void)!::send(conn, response.data(), response.size(), MSG_NOSIGNAL);
        } else {
            while (!m_stop) ::poll(&c, 0, 20);  // hold the connection open without a word
        }
        ::close(conn);
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_stop = true;
    // The join comes before the close, because the thread polls and accepts on m_listen.
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) ::close(m_listen);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string LoopbackHttpServer::request() const {
    return m_request;
}

std::string LoopbackHttpServer::okResponse(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace cfgtest
