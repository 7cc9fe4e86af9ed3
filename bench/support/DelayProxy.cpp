/*
 * Relays TCP connections to one target and holds back the data it reads by a fixed delay. The
 * acceptor thread pairs a client with a connection to the target in a Link; for each direction one
 * thread reads and stamps pieces into a Pipe, and a second sleeps until they are due and writes
 * them. An empty piece goes through the same queue as the data and ends the writer. The destructor
 * stops the acceptor first, so no link or thread is added while it winds up the rest.
 */
#include "DelayProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <deque>

namespace {

using Clock = std::chrono::steady_clock;

// One direction of a link: what was read, each piece with the time it may be passed on.
struct Pipe
{
    struct Piece
    {
        Clock::time_point due;
        std::vector<char> bytes; // empty: the sender closed its side
    };
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Piece> pieces;

    void put(Piece piece)
    {
        {
            std::lock_guard lock(mutex);
            pieces.push_back(std::move(piece));
        }
        ready.notify_one();
    }
    Piece take()
    {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return !pieces.empty(); });
        Piece piece = std::move(pieces.front());
        pieces.pop_front();
        return piece;
    }
};

bool writeAll(int fd, const std::vector<char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from `done`. With MSG_NOSIGNAL
        // a closed peer makes the call fail instead of raising SIGPIPE, which would end the
        // process.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Turns off Nagle's algorithm, which can hold small writes back until an acknowledgement comes and
// would add to the set delay.
void noDelay(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

} // namespace

struct DelayProxy::Link
{
    int client = -1;
    int server = -1;
    std::atomic<bool> answered{true}; // the server spoke last (or nobody yet)
    Pipe toServer;
    Pipe toClient;
    ~Link()
    {
        ::close(client);
        ::close(server);
    }
};

DelayProxy::DelayProxy(std::string host, std::uint16_t port, std::chrono::microseconds delay)
    : m_host(std::move(host)), m_targetPort(port), m_delay(delay)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in `address` is still 0, so bind picks a free one and getsockname tells which. On
    // failure m_port stays 0 and no acceptor starts.
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("delay proxy");
        return;
    }
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptClients(); });
}

DelayProxy::~DelayProxy()
{
    m_stop = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    ::close(m_listener);
    {
        std::lock_guard lock(m_mutex);
        // Shutting the sockets down ends a recv that blocks in pass(). The descriptors are closed
        // later, by ~Link, when the threads that use them have been joined.
        for (const auto& link : m_links) {
            ::shutdown(link->client, SHUT_RDWR);
            ::shutdown(link->server, SHUT_RDWR);
            link->toServer.put({Clock::now(), {}});
            link->toClient.put({Clock::now(), {}});
        }
    }
    for (std::thread& t : m_threads)
        t.join();
}

void DelayProxy::acceptClients()
{
    while (!m_stop) {
        pollfd waiting{m_listener, POLLIN, 0};
        // The wait ends after 50 ms at the latest, so that m_stop is seen when no client comes.
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(m_targetPort);
        ::inet_pton(AF_INET, m_host.c_str(), &target.sin_addr);
        if (::connect(server, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
            std::perror("delay proxy: connect");
            ::close(client);
            ::close(server);
            continue;
        }
        noDelay(client);
        noDelay(server);
        auto link = std::make_unique<Link>();
        link->client = client;
        link->server = server;
        // Stays valid while m_links grows: the vector moves the unique_ptr, not the Link it owns.
        Link& l = *link;
        std::lock_guard lock(m_mutex);
        m_links.push_back(std::move(link));
        m_threads.emplace_back([this, &l] { pass(l, l.client, l.server, true); });
        m_threads.emplace_back([this, &l] { pass(l, l.server, l.client, false); });
    }
}

// Reads from `from` on this thread and writes to `to` on a second one, each piece when due.
void DelayProxy::pass(Link& link, int from, int to, bool fromClient)
{
    Pipe& pipe = fromClient ? link.toServer : link.toClient;
    std::thread writer([&pipe, to] {
        for (;;) {
            Pipe::Piece piece = pipe.take();
            if (piece.bytes.empty()) {
                ::shutdown(to, SHUT_WR);
                return;
            }
            std::this_thread::sleep_until(piece.due);
            if (!writeAll(to, piece.bytes))
                return;
        }
    });
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::recv(from, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        if (fromClient) {
            // Only the first piece after an answer counts: a request read in two pieces finds
            // true, then false, and adds 1, not 2.
            if (link.answered.exchange(false))
                ++m_roundTrips;
        } else {
            link.answered = true;
        }
        // The delay runs from the reading, not from the previous write: with 500 us, pieces read
        // at 0 and 100 are due at 500 and 600.
        pipe.put({Clock::now() + m_delay, std::vector<char>(buffer.begin(), buffer.begin() + n)});
    }
    // The end marker is not slept on, but it queues behind the data, so the other side sees the
    // close after the last piece.
    pipe.put({Clock::now(), {}});
    writer.join();
}
