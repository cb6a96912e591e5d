// "TSEV", "TAEV", "TAAV" and "TALV" buffers read into the view states of a layout area; what
// was read must survive a buffer round trip, and a refused buffer must change nothing. The
// first byte picks the class.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/TreeState.h"

#include "model/Logger.h"
#include "model/testing/ViewStates.h"
#include "replication/Logger.h"

namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, tesmir::Logger>();
}

std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    const auto add = [&](std::uint8_t selector, const netrep::model::Object& object) {
        const Bytes own = ownBuffer(object);
        seeds.push_back(Bytes{selector});
        seeds.back().insert(seeds.back().end(), own.begin(), own.end());
    };
    for (std::uint8_t selector = 0; selector < testing::VIEW_STATE_CLASSES; ++selector)
        add(selector, *testing::makeViewState(selector));
    for (const auto& [selector, sample] : testing::viewStateSamples())
        add(selector, *sample);
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    {
        const auto object = tesmir::testing::makeViewState(data[0]);
        const Bytes before = ownBuffer(*object);
        if (readOwnBuffer(*object, data + 1, size - 1))
            checkBufferRoundTrip(*object, *tesmir::testing::makeViewState(data[0]));
        else
            require(ownBuffer(*object) == before, "a refused buffer changes nothing");
    }
    runPostedEvents();
    return 0;
}
