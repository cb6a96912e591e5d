/*
 * Runs tests inside Linux network namespaces by calling setns and unshare on the current thread
 * and the `ip` program for named namespaces. The constructor first pins the starting namespace
 * through homeNamespace(), so that leave() can bring a thread back after enter(). Namespace
 * membership belongs to the thread, so enter() and leave() have to run on the thread that is meant
 * to move. enterPrivate() needs no instance and no `ip`: it sets up loopback itself with ioctl
 * calls.
 */
#include "common/testing/NetworkNamespace.h"

#include <QProcess>
#include <QStringList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace common::testing {
namespace {

bool runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Needs a descriptor only for the switch itself: once setns succeeds the thread's own membership
// keeps the namespace in use.
bool enterPath(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool entered = ::setns(fd, CLONE_NEWNET) == 0;
    ::close(fd);
    return entered;
}

// The first call decides which namespace counts as home, since the descriptor is opened once and
// kept for the life of the process.
int& homeNamespace()
{
    static int fd = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    return fd;
}

// Reads errno, so it has to be called straight after the step that failed.
std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

void setIpv4(sockaddr* target, const char* address)
{
    auto* in = reinterpret_cast<sockaddr_in*>(target);
    in->sin_family = AF_INET;
    inet_pton(AF_INET, address, &in->sin_addr);
}

bool configureLoopback(int fd, std::string& why)
{
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    if (ioctl(fd, SIOCGIFFLAGS, &request) != 0) {
        why = failure("read loopback flags");
        return false;
    }
    // Adds to the flags just read, because SIOCSIFFLAGS replaces the whole set. The interface has
    // to be up before the route below, which the kernel refuses on a device that is down.
    request.ifr_flags |= IFF_UP | IFF_MULTICAST;
    if (ioctl(fd, SIOCSIFFLAGS, &request) != 0) {
        why = failure("bring loopback up");
        return false;
    }
    // Multicast sent without an outgoing interface goes to loopback too.
    rtentry route{};
    setIpv4(&route.rt_dst, "224.0.0.0");
    setIpv4(&route.rt_genmask, "240.0.0.0");
    route.rt_flags = RTF_UP;
    char device[] = "lo";
    route.rt_dev = device;
    if (ioctl(fd, SIOCADDRT, &route) != 0) {
        why = failure("add multicast route");
        return false;
    }
    return true;
}

} // namespace

NetworkNamespace::NetworkNamespace(const QString& name)
    : _name(name)
{
    homeNamespace();
    _valid = runProgram(QStringLiteral("ip"), { QStringLiteral("netns"), QStringLiteral("add"), _name });
}

NetworkNamespace::~NetworkNamespace()
{
    if (_valid)
        runProgram(QStringLiteral("ip"), { QStringLiteral("netns"), QStringLiteral("del"), _name });
}

bool NetworkNamespace::ip(const QString& arguments) const
{
    return runProgram(QStringLiteral("ip"),
        QStringList { QStringLiteral("-n"), _name } + arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool NetworkNamespace::enter() const
{
    return enterPath(QByteArrayLiteral("/var/run/netns/") + _name.toLatin1());
}

bool NetworkNamespace::leave()
{
    return homeNamespace() >= 0 && ::setns(homeNamespace(), CLONE_NEWNET) == 0;
}

bool NetworkNamespace::enterPrivate(std::string& why)
{
    if (unshare(CLONE_NEWNET) != 0) {
        why = failure("unshare(CLONE_NEWNET)");
        return false;
    }
    // Opened after unshare because a socket stays bound to the namespace it was created in; an
    // earlier one would configure the old loopback. From here on the thread has already moved,
    // even if a later step returns false.
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        why = failure("socket");
        return false;
    }
    const bool configured = configureLoopback(fd, why);
    close(fd);
    return configured;
}

} // namespace common::testing
