/*
 * Carries a quit request out of signal context: `handle` writes the signal's number into end 0 of
 * a process-wide socket pair, and the notifier on end 1 lets the event loop read it back and emit
 * it. The descriptors double as state: -1 means not installed, so a second call of
 * `installHandlers` changes nothing.
 */
#include "app/QuitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tesmir {
namespace {

int pairFds[2] = {-1, -1};
constexpr int QUIT_SIGNALS[] = {SIGINT, SIGTERM};

} // namespace

bool QuitSignals::installHandlers()
{
    if (pairFds[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pairFds) != 0) {
        pairFds[0] = pairFds[1] = -1;
        return false;
    }
    struct sigaction action = {};
    action.sa_handler = &QuitSignals::handle;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are restarted where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : QUIT_SIGNALS)
        ::sigaction(number, &action, nullptr);
    return true;
}

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    if (!installHandlers())
        return;
    _notifier = new QSocketNotifier(pairFds[1], QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
}

QuitSignals::~QuitSignals()
{
    if (!_notifier)
        return;
    // The default actions come back before the descriptors close, so that no late signal writes to
    // a closed or reused one.
    for (const int number : QUIT_SIGNALS)
        ::signal(number, SIG_DFL);
    delete _notifier;
    ::close(pairFds[0]);
    ::close(pairFds[1]);
    pairFds[0] = pairFds[1] = -1;
}

void QuitSignals::handle(int signalNumber)
{
    const char byte = static_cast<char>(signalNumber);
    // Nothing else is async-signal-safe here; a full pipe only drops a repeated request.
    [[maybe_unused]] const auto written = ::write(pairFds[0], &byte, 1);
}

void QuitSignals::readSignal()
{
    char byte = 0;
    if (::read(pairFds[1], &byte, 1) == 1)
        emit quitRequested(static_cast<unsigned char>(byte));
}

} // namespace tesmir
