// LTC audio as an audio input may deliver it, in batches of sizes the first byte picks: whatever
// the samples, the decoded digits are those of a timecode frame (two BCD digits each) and the
// show's timecode receives exactly what the engine decoded.
#include "fuzz/support/Fuzz.h"

#include "engines/sensors/TimecodeEngine.h"
#include "engines/sensors/testing/Samples.h"

#include "model/Logger.h"
#include "model/show/Timecode.h"

#include <algorithm>
#include <memory>

namespace tesmir::fuzz {
namespace {

// No audio device: the samples come from the fuzzer only.
class NoInputs : public ITimecodeAudioInputFactory {
public:
    QStringList deviceNames() const override { return {}; }
    std::unique_ptr<TimecodeAudioInput> open(const QString&, const QAudioFormat&) override { return nullptr; }
};

Bytes bytesOf(const QByteArray& audio) { return Bytes(audio.begin(), audio.end()); }

bool isTwoDigits(int value) { return value >= 0 && value <= 99; }

} // namespace

void setUp() { routeLoggers<Logger>(); }

std::vector<Bytes> seeds()
{
    Bytes twoFrames {0};
    const QByteArray audio = testing::ltcAudio(23, 59, 59, 23, 2);
    twoFrames.insert(twoFrames.end(), audio.begin(), audio.end());
    Bytes oneFrame {100};
    const QByteArray single = testing::ltcAudio(1, 2, 3, 4, 1);
    oneFrame.insert(oneFrame.end(), single.begin(), single.end());
    return {twoFrames, oneFrame, bytesOf(testing::ltcAudio(0, 0, 0, 0, 1))};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    // 0 hands the samples over at once; n, batches of 16 * n samples.
    const std::size_t batch = data[0] == 0 ? size : std::size_t(data[0]) * 16;
    tesmir::Timecode timecode;
    tesmir::TimecodeEngine engine(nullptr, std::make_shared<NoInputs>());
    engine.setTimecode(&timecode);
    for (std::size_t at = 1; at < size; at += batch)
        engine.handleTc(data + at, std::min(batch, size - at));
    require(isTwoDigits(engine.hours()) && isTwoDigits(engine.minutes()) && isTwoDigits(engine.seconds())
            && isTwoDigits(engine.frames()),
        "decoded digits are BCD pairs");
    if (timecode.connected()) {
        require(timecode.hours() == engine.hours() && timecode.minutes() == engine.minutes()
                && timecode.seconds() == engine.seconds() && timecode.frames() == engine.frames(),
            "the show's timecode holds the decoded digits");
    }
    runPostedEvents();
    return 0;
}
