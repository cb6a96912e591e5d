// A record or annotation file replayed as UWB input, its checksums unchecked as a writer that
// forges them would have them read: loading fails with a text or leaves models whose replay, at
// times around and between the recorded ones, gives the show's tags finite vectors only.
#include "fuzz/support/Fuzz.h"

#include "engines/sensors/ElikoPlayback.h"
#include "engines/sensors/testing/Samples.h"
#include "fuzz/sensors/LoadPlaybackBytes.h"

#include "lumivex/Logger.h"
#include "model/Logger.h"
#include "replication/Logger.h"

namespace tesmir::fuzz {

void setUp() { routeLoggers<netrep::Logger, Logger, lumivex::Logger>(); }

std::vector<Bytes> seeds()
{
    const QByteArray record = testing::playbackRecording();
    return {Bytes(record.begin(), record.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    tesmir::ElikoPlayback playback;
    const auto error = tesmir::fuzz::loadPlaybackBytes(playback, data, size);
    if (error) {
        require(!error->isEmpty(), "a refused file says why");
        return 0;
    }
    require(tesmir::testing::replaysFinite(playback), "replayed vectors are finite");
    runPostedEvents();
    return 0;
}
