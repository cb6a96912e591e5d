// "TVRN", "TMDL", "TAST", "TAGP" and "TACP" buffers read into the tracking-core settings, modules,
// actions, action groups, parameters and action scripts; what was read must survive a buffer
// round trip, and a refused buffer must change nothing. The first byte picks the class.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/SelectedBuffer.h"

#include "model/Logger.h"
#include "model/testing/ActionObjects.h"
#include "replication/Logger.h"

namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, tesmir::Logger>();
}

std::vector<Bytes> seeds()
{
    return selectedBufferSeeds(testing::ACTION_OBJECT_CLASSES, testing::makeActionObject, testing::actionObjectSamples());
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tesmir::fuzz::checkSelectedBuffer(tesmir::testing::makeActionObject, data, size);
    tesmir::fuzz::runPostedEvents();
    return 0;
}
