// "TSEV", "TAEV", "TAAV" and "TALV" buffers read into the view states of a layout area; what
// was read must survive a buffer round trip, and a refused buffer must change nothing. The
// first byte picks the class.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/SelectedBuffer.h"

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
    return selectedBufferSeeds(testing::VIEW_STATE_CLASSES, testing::makeViewState, testing::viewStateSamples());
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tesmir::fuzz::checkSelectedBuffer(tesmir::testing::makeViewState, data, size);
    tesmir::fuzz::runPostedEvents();
    return 0;
}
