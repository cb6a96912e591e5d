// libFuzzer's start-up hook shared by every target: the application object Qt code expects,
// quiet Qt messages, the libraries' clocks held, and the seeds written on request.
#include "fuzz/support/Fuzz.h"

#include "lumivex/Timestamp.h"
#include "lumivexio/MonotonicTimestamp.h"
#include "lumivexio/Timestamp.h"
#include "model/Timestamp.h"
#include "net/iface/Timestamp.h"
#include "net/session/MonotonicTimestamp.h"
#include "net/session/Timestamp.h"
#include "net/tcp/Timestamp.h"
#include "net/udp/Timestamp.h"
#include "psn/Timestamp.h"
#include "replication/Timestamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// What an input does must not depend on when it runs (a rate limit's interval, a time-out), or
// two runs of one commit would reach other code: every library's clock stands still.
template <class Timestamp>
void holdClock()
{
    using Rep = decltype(Timestamp::now());
    struct Held : Timestamp::IProvider {
        Rep now() const override { return Rep{1'000'000}; }
    };
    Timestamp::setProvider(std::make_shared<Held>());
}

// The application's clock also gives the dates it stamps (a phone's last message).
void holdApplicationClock()
{
    struct Held : tesmir::Timestamp::IProvider {
        std::uint64_t now() const override { return 1'000'000; }
        std::uint64_t nowSystem() const override { return 1'700'000'000'000; }
    };
    tesmir::Timestamp::setProvider(std::make_shared<Held>());
}

void holdClocks()
{
    holdClock<lumivex::Timestamp>();
    holdClock<lumivexio::MonotonicTimestamp>();
    holdClock<lumivexio::Timestamp>();
    holdApplicationClock();
    holdClock<netiface::Timestamp>();
    holdClock<netsession::MonotonicTimestamp>();
    holdClock<netsession::Timestamp>();
    holdClock<net::tcp::Timestamp>();
    holdClock<netudp::Timestamp>();
    holdClock<psn::Timestamp>();
    holdClock<netrep::Timestamp>();
}

void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

// With TESMIR_FUZZ_SEEDS=<folder> the program writes its seeds there and exits.
void writeSeeds(const char* folder)
{
    QDir().mkpath(QString::fromLocal8Bit(folder));
    int index = 0;
    for (const auto& seed : tesmir::fuzz::seeds()) {
        QFile file(QStringLiteral("%1/seed-%2").arg(QString::fromLocal8Bit(folder)).arg(index++, 3, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(seed.data()), qint64(seed.size())) != qint64(seed.size())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
    std::exit(0);
}

} // namespace

extern "C" {

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    if (!std::getenv("TESMIR_FUZZ_LOG"))
        qInstallMessageHandler(dropMessage);
    holdClocks();
    tesmir::fuzz::setUp();
    if (const char* folder = std::getenv("TESMIR_FUZZ_SEEDS"))
        writeSeeds(folder);
    return 0;
}
}
