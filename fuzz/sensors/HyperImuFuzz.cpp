// One HyperIMU message as a phone may send it: at most one beacon appears, a known identifier
// never gets a second one, and the list never grows past the engine's cap.
#include "fuzz/support/Fuzz.h"

#include "engines/sensors/ImuEngine.h"

#include "model/show/ImuBeaconList.h"
#include "model/Logger.h"
#include "replication/Logger.h"

#include <memory>
#include <string>

namespace tesmir::fuzz {
namespace {

ImuBeaconList* beacons = nullptr;
ImuEngine* engine = nullptr;

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, Logger>();
    beacons = new ImuBeaconList;
    engine = new ImuEngine;
    engine->setBeacons(beacons);
}

std::vector<Bytes> seeds()
{
    const std::string sample = R"({"MAC address":"a0:b1:c2:d3:e4:f5","accelerometer":[1,2,3],"gravity":[0,0,9.81],)"
                               R"("BMI160 gyroscope":[0.5,0.25,0.125],"linear acceleration":[1,"x",3],)"
                               R"("rotation vector":[1,2,3]})";
    return {Bytes(sample.begin(), sample.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const QByteArray message(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int before = beacons->count();
    engine->handleHyperIMUBytes(message);
    engine->handleHyperIMUBytes(message);
    require(beacons->count() <= before + 1, "one message makes at most one beacon");
    require(beacons->count() <= tesmir::ImuEngine::MAX_BEACONS, "the cap holds");
    if (beacons->count() >= tesmir::ImuEngine::MAX_BEACONS)
        beacons->clear();
    runPostedEvents();
    return 0;
}
