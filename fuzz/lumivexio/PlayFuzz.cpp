// Record files through the player: opened, dates and record-wide lists read, every entry read
// plainly and completed, once with the checks on and once with them off. Opening and walking
// do not depend on the checks, since the index is always read with them.
#include "fuzz/support/Fuzz.h"

#include "lumivexio/Recorder.h"
#include "lumivexio/fuzz/PlayRecordBytes.h"

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

namespace tesmir::fuzz {
namespace {

namespace v1 = lumivexio::v1;

v1::CameraFrameT frame(std::uint32_t device, std::uint32_t camera, std::uint64_t timestamp)
{
    v1::CameraFrameT f;
    f.timestamp = timestamp;
    f.data.assign(16, std::uint8_t(camera));
    f.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    f.configuration->resolution = std::make_unique<v1::ImageResolution>(4u, 4u);
    f.uid = std::make_unique<v1::FrameUid>(0u, camera, device);
    return f;
}

v1::DeviceT device()
{
    v1::DeviceT d;
    d.uid = 3;
    d.name = "device";
    for (const std::uint8_t uid : {1, 2}) {
        d.cameras.push_back(std::make_unique<v1::CameraT>());
        d.cameras.back()->uid = uid;
    }
    return d;
}

// A record the recorder writes: a device, the descriptions, frames that a complete read
// borrows, and one measure of each other timed kind.
Bytes recorded(const QTemporaryDir& folder, bool deviceFrames)
{
    const auto path = folder.filePath(QStringLiteral("seed.lumivex")).toStdString();
    {
        lumivexio::Recorder recorder(path, false);
        recorder.setWriteFrameAsCameraFrame(!deviceFrames);
        recorder.forceCreatedAtDate("2023-11-14T22:13:20Z");
        recorder.write(device());
        v1::AnnotatedTrackerMetaT tracker;
        tracker.uid = 1;
        tracker.lifetime.emplace_back(1000, true);
        recorder.write(tracker);
        v1::UwbTagMetaT tag;
        tag.uid = 1;
        tag.serial = "T1";
        recorder.write(tag);
        recorder.write(frame(3, 1, 1000));
        recorder.write(frame(3, 2, 1000));
        recorder.write(frame(3, 2, 1040));
        recorder.write(frame(3, 1, 1080));
        v1::AnnotatedTrackerMeasureT measure;
        measure.uid = 1;
        measure.timestamp = 1000;
        recorder.write(measure);
        v1::UwbTagMeasureT tagMeasure;
        tagMeasure.uid = 1;
        tagMeasure.timestamp = 1040;
        recorder.write(tagMeasure);
        v1::DebugReportT report;
        report.timestamp = 1080;
        report.type = "eliko-report";
        recorder.write(report);
        recorder.close();
    }
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    const QTemporaryDir folder;
    return {recorded(folder, false), recorded(folder, true)};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const auto report = lumivexio::fuzz::playRecordBytes(data, size);
    require(report.checked.opened == report.unchecked.opened, "opening does not depend on the checks");
    require(report.checked.entries == report.unchecked.entries, "walking does not depend on the checks");
    return 0;
}
