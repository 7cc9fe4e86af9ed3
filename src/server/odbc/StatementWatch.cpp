/*
 * Finds a connection's socket by its two ports and shuts it down when a statement outlasts its
 * limit. A Running object arms the watch and later disarms it, while one background thread sleeps
 * until there is a deadline to enforce. The flags and the deadline are shared between the two
 * threads and are touched only under m_mutex.
 */
#include "StatementWatch.h"

#include <QDir>

#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace pu::server {

namespace {

// The port in host byte order; an address that is neither IPv4 nor IPv6 has none, so it matches no
// port asked for.
std::optional<std::uint16_t> portOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return std::nullopt;
}

} // namespace

int StatementWatch::socketOf(std::uint16_t localPort, std::uint16_t peerPort)
{
    int found = -1;
    // Socket entries here are links to names such as "socket:[123]" that exist nowhere in the file
    // system; QDir lists such broken links only with QDir::System.
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& name : descriptors) {
        bool number = false;
        const int fd = name.toInt(&number);
        if (!number)
            continue;
        int type = 0;
        socklen_t typeLength = sizeof type;
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM)
            continue;
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localLength = sizeof local;
        socklen_t peerLength = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0
            || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
            continue;
        if (portOf(local) != localPort || portOf(peer) != peerPort)
            continue;
        if (found >= 0)
            return -1; // two candidates: cutting either could be wrong
        found = fd;
    }
    return found;
}

// The thread starts inside the initializer list and uses the other members at once, so m_thread
// must stay the last member declared.
StatementWatch::StatementWatch(int socket, std::chrono::seconds limit)
    : m_socket(socket), m_limit(limit), m_thread([this] { watch(); })
{ }

StatementWatch::~StatementWatch()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    // Wakes the thread from either wait, idle or timed, so the join does not last until a pending
    // deadline.
    m_wake.notify_one();
    m_thread.join();
}

void StatementWatch::arm()
{
    const std::lock_guard lock(m_mutex);
    m_armed = true;
    m_cut = false;
    // With a limit of 30 seconds the cut comes after 31, as the grace is added.
    m_deadline = std::chrono::steady_clock::now() + m_limit + grace;
    // A thread waiting for an earlier deadline wakes by itself and finds this one; only an
    // idle thread needs waking, so a run of quick statements costs no wake-ups.
    if (m_idle)
        m_wake.notify_one();
}

bool StatementWatch::disarm()
{
    const std::lock_guard lock(m_mutex);
    m_armed = false;
    return m_cut;
}

// Holds the mutex except while waiting, and tests every condition again after each wake-up, so a
// spurious or outdated one does no harm.
void StatementWatch::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (!m_armed) {
            m_idle = true;
            m_wake.wait(lock);
            m_idle = false;
            continue;
        }
        if (std::chrono::steady_clock::now() < m_deadline) {
            m_wake.wait_until(lock, m_deadline);
            continue;
        }
        // Still running past its deadline: end the wait of the driver's call.
        ::shutdown(m_socket, SHUT_RDWR);
        // Set under the same lock as the shutdown, so disarm() either prevents the cut or reports
        // it. Disarming here keeps the loop from shutting the socket down again.
        m_cut = true;
        m_armed = false;
    }
}

StatementWatch::Running::Running(StatementWatch* watch) : m_watch(watch)
{
    if (m_watch)
        m_watch->arm();
}

StatementWatch::Running::~Running() { finish(); }

// Only the first call reports a cut; later ones, the destructor's included, find a null watch and
// answer false.
bool StatementWatch::Running::finish()
{
    if (!m_watch)
        return false;
    const bool cut = m_watch->disarm();
    m_watch = nullptr;
    return cut;
}

} // namespace pu::server
