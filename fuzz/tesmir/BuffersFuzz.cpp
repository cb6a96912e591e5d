// The show document's object tables ("TTRK", "TTGT", "TQAR", "TTMC", "TIMB", "TTAG", "TANC") read
// into fresh objects, the first byte picking the class. A refused buffer changes nothing; what
// was read writes a buffer that reads back, into a fresh object and into one that held other
// values, and writes the same bytes from then on (a colour that one byte of hue cannot hold is
// written as floating-point RGB once, then as RGB).
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/TreeState.h"

#include "model/show/ActionArea.h"
#include "model/show/ImuBeacon.h"
#include "model/Logger.h"
#include "model/show/Target.h"
#include "model/show/Timecode.h"
#include "model/show/Tracker.h"
#include "model/show/UwbAnchor.h"
#include "model/show/UwbTag.h"
#include "replication/Logger.h"

#include <memory>

namespace tesmir::fuzz {

namespace {

constexpr std::uint8_t KINDS = 7;

std::unique_ptr<netrep::model::Object> makeObject(std::uint8_t selector)
{
    switch (selector % KINDS) {
    case 0:
        return std::make_unique<Tracker>();
    case 1:
        return std::make_unique<Target>();
    case 2:
        return std::make_unique<ActionArea>();
    case 3:
        return std::make_unique<Timecode>();
    case 4:
        return std::make_unique<ImuBeacon>();
    case 5:
        return std::make_unique<UwbTag>();
    default:
        return std::make_unique<UwbAnchor>();
    }
}

void fill(netrep::model::Object& object, std::uint8_t selector)
{
    switch (selector % KINDS) {
    case 0:
        static_cast<Tracker&>(object).setType(Tracker::Human);
        static_cast<Tracker&>(object).setPosition({1, 2, 3});
        static_cast<Tracker&>(object).setValidity(0.5);
        break;
    case 1: {
        auto& target = static_cast<Target&>(object);
        target.setName("Ana");
        target.setColor(QColor::fromHsv(300, 20, 30));
        target.setUwbTagSerials({"A1", "B2"});
        target.setPredictionSamples(4);
        target.setManualZ(0.0);
        target.setPosition({1, 1, 1});
        break;
    }
    case 2:
        static_cast<ActionArea&>(object).setName("wings");
        static_cast<ActionArea&>(object).setType(2);
        static_cast<ActionArea&>(object).setEnabled(false);
        break;
    case 3:
        static_cast<Timecode&>(object).setFps(25.0);
        static_cast<Timecode&>(object).setRecorderEnabled(true);
        break;
    case 4:
        static_cast<ImuBeacon&>(object).setName("wrist");
        static_cast<ImuBeacon&>(object).setIdentifier(0xAABBCCDDEEFFu);
        break;
    case 5:
        static_cast<UwbTag&>(object).setSerial("0A1B");
        static_cast<UwbTag&>(object).setColor(QColor::fromCmyk(1, 2, 3, 4));
        static_cast<UwbTag&>(object).setBattery(0.75);
        break;
    default:
        static_cast<UwbAnchor&>(object).setName("A1");
        static_cast<UwbAnchor&>(object).setPosition({5, 0, 2});
        break;
    }
}

// An object holding +0.0 where a field's default is not 0, which reading a whole table replaces
// (a negative zero there is written), where a fresh one holds the default.
std::unique_ptr<netrep::model::Object> heldObject(std::uint8_t selector)
{
    auto object = makeObject(selector);
    if (auto* target = dynamic_cast<Target*>(object.get())) {
        target->setManualZFrom(0);
        target->setManualZTo(0);
        target->setMaxPredictionDistance(0);
        target->setResetPredictionDistanceJump(0);
    } else if (auto* timecode = dynamic_cast<Timecode*>(object.get())) {
        timecode->setFps(0);
    }
    return object;
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, Logger>();
}

std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    for (std::uint8_t selector = 0; selector < KINDS; ++selector) {
        for (const bool filled : {false, true}) {
            const auto object = makeObject(selector);
            if (filled)
                fill(*object, selector);
            const Bytes own = ownBuffer(*object);
            seeds.push_back(Bytes{selector});
            seeds.back().insert(seeds.back().end(), own.begin(), own.end());
        }
    }
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    {
        const auto object = makeObject(data[0]);
        const Bytes before = ownBuffer(*object);
        if (readOwnBuffer(*object, data + 1, size - 1)) {
            const auto settled = makeObject(data[0]);
            const Bytes once = ownBuffer(*object);
            require(readOwnBuffer(*settled, once.data(), once.size()), "a written buffer reads back");
            checkBufferRoundTrip(*settled, *makeObject(data[0]));
            checkBufferRoundTrip(*settled, *heldObject(data[0]));
        } else {
            require(ownBuffer(*object) == before, "a refused buffer changes nothing");
        }
    }
    runPostedEvents();
    return 0;
}
