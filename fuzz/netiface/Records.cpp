// The network-interface library's record fuzzers: "NTFA" and "NTFI" buffers and JSON text read
// into address and interface records. What a buffer gives must survive a buffer round trip, and
// what either gives a JSON round trip.
#include "fuzz/support/JsonRoundTrip.h"
#include "fuzz/support/RecordForms.h"
#include "fuzz/support/TreeState.h"

#include "net/iface/IAddress.h"
#include "net/iface/IInterface.h"
#include "net/iface/Logger.h"
#include "replication/Logger.h"

#include <memory>

namespace tesmir::fuzz {

namespace {

// An empty address record for an even selector, an interface record for an odd one.
std::unique_ptr<netrep::model::Object> makeRecord(std::uint8_t selector)
{
    if (selector % 2 == 0)
        return std::make_unique<netiface::IAddress>();
    return std::make_unique<netiface::IInterface>();
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

std::vector<Bytes> recordSeeds(const RecordForm& form)
{
    netiface::IAddress address;
    address.setIp(QStringLiteral("fe80::1%eth0"));
    address.setMask(64);
    address.setPresent(true);
    netiface::IInterface iface;
    iface.setType(4);
    iface.setName(QStringLiteral("wlan0"));
    iface.setHardwareAddress(QStringLiteral("02:00:00:00:00:02"));
    iface.setHumanReadableName(QStringLiteral("Wi-Fi"));
    iface.setMaximumTransmissionUnit(1500);
    iface.setIsUp(true);
    iface.setCanMulticast(true);
    iface.setPresent(true);
    std::vector<Bytes> seeds;
    addRecordSeed(seeds, 0, form, address);
    addRecordSeed(seeds, 1, form, iface);
    addRecordSeed(seeds, 0, form, netiface::IAddress());
    addRecordSeed(seeds, 1, form, netiface::IInterface());
    return seeds;
}

void readRecordJson(std::uint8_t selector, const std::uint8_t* text, std::size_t length)
{
    const auto record = makeRecord(selector);
    if (record->jsonRead(std::string(reinterpret_cast<const char*>(text), length), 0))
        checkJsonRoundTrip(*record, *makeRecord(selector));
}

void readRecordBuffer(std::uint8_t selector, const std::uint8_t* buffer, std::size_t length)
{
    const auto record = makeRecord(selector);
    if (!readOwnBuffer(*record, buffer, length))
        return;
    checkBufferRoundTrip(*record, *makeRecord(selector));
    checkJsonRoundTrip(*record, *makeRecord(selector));
}

} // namespace tesmir::fuzz
