#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace pu::server {

// The client's own clock over the statements of one connection, for a driver whose query
// timeout the server applies (psqlODBC sets the server's statement_timeout): a server that
// stops answering altogether, its session frozen or its machine gone, never applies it, and
// the program would wait as long as the server stays so. While a statement runs past its limit
// and a grace, a thread of this object shuts the connection's socket down, so the waiting
// driver call returns with an error at once and the statement fails as on a lost connection.
// The socket is never closed here: the driver still owns it.
class StatementWatch
{
public:
    // Time past the limit left to the server's own timeout, whose clean error is preferred.
    static constexpr std::chrono::seconds grace{1};

    // The TCP socket of this process whose local port is `localPort` and whose peer's port
    // is `peerPort`, or -1 when there is none or more than one.
    static int socketOf(std::uint16_t localPort, std::uint16_t peerPort);

    StatementWatch(int socket, std::chrono::seconds limit);
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

    // One statement, watched from its construction until finish() or its destruction. A null
    // watch watches nothing.
    class Running
    {
    public:
        explicit Running(StatementWatch* watch);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        // Ends the watch; whether it cut the connection while the statement ran.
        bool finish();

    private:
        StatementWatch* m_watch;
    };

    std::chrono::seconds limit() const { return m_limit; }

private:
    void arm();
    bool disarm(); // whether the connection was cut
    void watch();

    const int m_socket;
    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_armed = false;
    bool m_idle = false; // the thread waits for the next statement, not for a deadline
    bool m_cut = false;
    bool m_stop = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_thread;
};

} // namespace pu::server
