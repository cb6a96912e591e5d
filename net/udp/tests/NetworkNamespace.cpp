/*
 * Creates and deletes a named network namespace with the ip tool, and moves the calling thread in
 * and out of it with setns. The constructor records the starting namespace first, so an object has
 * to be constructed before any thread enters another one, or leave() would return to the wrong
 * place.
 */
#include "net/udp/tests/NetworkNamespace.h"

#include <QProcess>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace netudp::testing {

namespace {

// A failed start, a crash, a nonzero exit code and a run longer than ten seconds all give false.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool enterPath(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool entered = ::setns(fd, CLONE_NEWNET) == 0;
    ::close(fd);
    return entered;
}

// Opened by the first call and kept open for the whole process; a failed open stays -1, which
// leave() checks.
int& homeNamespace()
{
    static int fd = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    return fd;
}

} // namespace

NetworkNamespace::NetworkNamespace(const QString& name)
    : _name(name)
{
    homeNamespace();
    _valid = run(QStringLiteral("ip"), { QStringLiteral("netns"), QStringLiteral("add"), _name });
}

NetworkNamespace::~NetworkNamespace()
{
    if (_valid)
        run(QStringLiteral("ip"), { QStringLiteral("netns"), QStringLiteral("del"), _name });
}

bool NetworkNamespace::ip(const QString& arguments) const
{
    return run(QStringLiteral("ip"),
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

} // namespace netudp::testing
