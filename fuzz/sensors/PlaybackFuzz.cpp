// A record or annotation file replayed as UWB input, its checksums unchecked as a writer that
// forges them would have them read: loading fails with a text or leaves models whose replay, at
// times around and between the recorded ones, gives the show's tags finite vectors only.
#include "fuzz/support/Fuzz.h"

#include "sensors/ElikoPlayback.h"
#include "sensors/testing/Samples.h"

#include "lumivex/Logger.h"
#include "model/Logger.h"
#include "model/Show.h"
#include "model/Timecode.h"
#include "model/Uwb.h"
#include "model/UwbTagList.h"
#include "replication/Logger.h"

#include <cmath>

namespace tesmir::fuzz {
namespace {

bool isFinite(const QVector3D& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

bool tagsAreFinite(const Show& show)
{
    for (const auto& row : show.uwbObject()->tags()->rows()) {
        const UwbTag& tag = *row.item;
        if (!isFinite(tag.position()) || !isFinite(tag.standardDeviation()) || !isFinite(tag.positionTimecode())
            || !isFinite(tag.standardDeviationTimecode()))
            return false;
    }
    return true;
}

} // namespace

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
    tesmir::Show show;
    show.uwbObject()->tags()->append([](tesmir::UwbTag* tag) { tag->setSerial(QStringLiteral("T1")); });
    show.setPlayAnnotationAsTag(true);
    show.timecodeObject()->setConnected(true);
    for (const std::uint64_t t : {0ull, 999ull, 1000ull, 1400ull, 2000ull, 2001ull, 1ull << 40}) {
        playback.replay(show, [t] { return t; });
        require(tagsAreFinite(show), "replayed vectors are finite");
    }
    runPostedEvents();
    return 0;
}
