// A show file opened into the station's live show: a refused file leaves the live show exactly
// as it was; an accepted one gives a show that writes and opens again.
#include "fuzz/support/Fuzz.h"

#include "app/StartUp.h"
#include "app/Station.h"
#include "fuzz/app/OpenShowBytes.h"
#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "replication/Logger.h"

#include <QFile>
#include <QUuid>

#include <memory>

namespace tesmir::fuzz {
namespace {

struct Live {
    Show show;
    Station station;
    QByteArray initial;
};

std::unique_ptr<Live>& live()
{
    static std::unique_ptr<Live> instance;
    return instance;
}

Bytes toBytes(const QByteArray& bytes)
{
    return Bytes(bytes.begin(), bytes.end());
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, tesmir::Logger>();
    PasswordHasher::setCost(PasswordHasher::minimumCost());
    StartUp::initialize();
    live() = std::make_unique<Live>();
    live()->show.sanitize();
    // Its own id rather than a random one: the seed is the same bytes at every run.
    live()->show.setShowUid(QUuid(QStringLiteral("{0f0f0f0f-0000-4000-8000-00000000f0f0}")));
    live()->show.setName(QStringLiteral("live"));
    live()->station.setShow(&live()->show);
    live()->initial = live()->station.showBytes();
}

std::vector<Bytes> seeds()
{
    QFile demo(QString::fromLatin1(Station::DEMO_SHOW_PATH));
    demo.open(QIODevice::ReadOnly);
    return {toBytes(demo.readAll()), toBytes(live()->initial)};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    auto& state = *live();
    const QByteArray before = state.station.showBytes();
    if (!openShowBytes(state.station, data, size)) {
        require(state.station.showBytes() == before, "a refused show file leaves the live show as it was");
    } else {
        const QByteArray written = state.station.showBytes();
        require(!written.isEmpty(), "an opened show writes");
        require(state.station.openShowFromBytes(written, QStringLiteral("again")), "a written show opens again");
        require(state.station.openShowFromBytes(state.initial, QStringLiteral("initial")), "the initial show opens");
    }
    runPostedEvents();
    return 0;
}
