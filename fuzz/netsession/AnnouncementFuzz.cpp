// A datagram on the announcement port, taken as it came and with a correct CRC trailer
// appended (so that the bytes reach the verifier and the reader). Every station the session
// lists must announce back exactly as it was heard.
#include "fuzz/netsession/Stations.h"
#include "fuzz/support/Fuzz.h"

#include "net/session/Announcement.h"
#include "net/session/Logger.h"
#include "net/session/Session.h"
#include "net/session/tests/FakeClocks.h"
#include "netsession/fbs/Notify_generated.h"

namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netsession::Logger>();
    // Admission of new senders depends on the clock: one fixed time for every input.
    static netsession::testing::FakeClocks clocks;
}

// Announcements of stations in each election state, without their trailer.
std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    for (int state = 0; state < 4; ++state) {
        netsession::Application station;
        station.readSystem();
        describeStation(station, state + 1);
        station.setState(state);
        station.setPriority(std::uint8_t(state * 80));
        station.setMetaData(QStringLiteral("{\"room\":%1}").arg(state));
        const auto buffer = netsession::Announcement::build(station, 1700000000000 + std::uint64_t(state));
        seeds.emplace_back(buffer.data(), buffer.data() + buffer.size());
    }
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    {
        netsession::Session session;
        session.setAppName(QString::fromLatin1(APP_NAME));
        session.receiveDatagram(data, size);
        const Bytes datagram = sealed(data, size);
        session.receiveDatagram(datagram.data(), datagram.size());
        for (const auto* station : session.applications()->toList()) {
            const Bytes again = announcementOf(*station, station->lastRemoteTimestamp());
            require(netsession::Announcement::check(again.data(), again.size()) == netsession::Announcement::Verdict::Valid,
                "a listed station announces validly");
            netsession::Application heard;
            heard.read(netsession::Announcement::root(again.data())->application());
            require(sameRecord(*station, heard), "a listed station announces what was heard of it");
        }
    }
    runPostedEvents();
    return 0;
}
