#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A TCP proxy on loopback that stands for a slow network between a client and a server: it
// holds every piece of data it reads for `delay` before passing it on, in each direction, so a
// round trip costs twice the delay more than on loopback. It counts the round trips it sees: a
// piece of data from a client that follows an answer from the server (or opens the
// connection) starts one.
class DelayProxy
{
public:
    // Listens on a free port of 127.0.0.1 and connects each client to host:port.
    DelayProxy(std::string host, std::uint16_t port, std::chrono::microseconds delay);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    // 0 when it could not listen.
    std::uint16_t port() const { return m_port; }
    long roundTrips() const { return m_roundTrips.load(); }

private:
    struct Link;
    void acceptClients();
    void pass(Link& link, int from, int to, bool fromClient);

    std::string m_host;
    std::uint16_t m_targetPort;
    std::chrono::microseconds m_delay;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_roundTrips{0};
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Link>> m_links;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};
