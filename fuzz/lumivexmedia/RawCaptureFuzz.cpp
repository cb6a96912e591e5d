// A raw camera capture from bytes: a description (first byte even) or the frame file of one
// master camera of 2 × 1 pixels of 8 bits (first byte odd). A description is refused with code 4
// or keeps only cameras with readable frames; a frame file is refused with code 0 or 3, or gives
// a span along which every instant, walked forward and back, yields one whole frame.
#include "fuzz/support/Fuzz.h"

#include "lumivex/media/RawCapture.h"
#include "lumivex/Logger.h"

#include <QBuffer>
#include <QtEndian>

namespace tesmir::fuzz {
namespace {

using lumivex::RawCapture;
using lumivex::RawCaptureCamera;

const QString SOURCE = QStringLiteral("capture.json");
// Bounds each walk, since the input chooses the timestamps and a long span with a short period
// could otherwise take a huge number of steps.
constexpr int MAX_STEPS = 64;

// One frame of this camera takes 2 × 1 pixels × 8 bits = 2 bytes, which is the length
// placeAndRead() expects.
lumivex::net::fbs::CameraT masterCamera()
{
    lumivex::net::fbs::CameraT camera;
    camera.uid = 1;
    camera.name = "left";
    camera.resolution = std::make_shared<lumivex::net::fbs::Resolution>(2, 1);
    camera.pixel_depth = 8;
    camera.role = lumivex::net::fbs::Role::Master;
    return camera;
}

void checkDescription(const QByteArray& text)
{
    RawCapture::Failure failure;
    const auto device = RawCapture::parseDescription(text, SOURCE, failure);
    if (!device) {
        require(failure.code == 4, "a refused description reports code 4");
        return;
    }
    for (const auto& camera : device->cameras)
        require(RawCaptureCamera::frameSize(*camera) > 0, "kept cameras have frames");
}

// Returns false when no frame is found at the instant, which ends the caller's walk without
// failing the run as long as the code is 0 or 3.
bool placeAndRead(RawCapture& capture, std::uint64_t now)
{
    capture.setCurrentTimestamp(now);
    if (!capture.seekCurrentFrame()) {
        const int code = capture.failure().code;
        require(code == 0 || code == 3, "a lost frame reports code 0 or 3");
        return false;
    }
    const auto frames = capture.readFrames();
    require(frames.size() == 1 && frames[0]->length() == 2, "one whole frame per instant");
    return true;
}

void checkFrameFile(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    // The data has to be set before opening, as QBuffer ignores setData() on an open buffer.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    RawCapture capture;
    // Ownership passes from the buffer to the camera and from the camera to the capture, so
    // nothing here may use the buffer afterwards.
    capture.addCamera(std::make_unique<RawCaptureCamera>(std::move(buffer), QStringLiteral("left.raw"), masterCamera()));
    // The period is fetched only if the duration was, and the span below is read only when both
    // succeeded.
    if (!capture.fetchDuration() || !capture.fetchPeriod()) {
        const int code = capture.failure().code;
        require(code == 0 || code == 3, "a refused frame file reports code 0 or 3");
        return;
    }
    const auto first = capture.firstTimestamp();
    const auto last = capture.lastTimestamp();
    const auto period = capture.period();
    require(first <= last && period > 0, "an ordered span and a period");
    auto now = first;
    // Comparing the remaining distance before adding keeps the walk from passing the last
    // timestamp. With a span of 1000 to 1132 and a period of 33 it visits 1000, 1033, 1066, 1099
    // and 1132, then stops because 0 is less than 33.
    for (int step = 0; step < MAX_STEPS && placeAndRead(capture, now) && last - now >= period; ++step)
        now += period;
    // Starts at the instant where the forward walk stopped, so that one is read twice. The
    // distance to the first timestamp is tested before subtracting, which keeps the unsigned value
    // from wrapping below it.
    for (int step = 0; step < MAX_STEPS && placeAndRead(capture, now) && now - first >= period; ++step)
        now -= period;
}

} // namespace

void setUp() { routeLoggers<lumivex::Logger>(); }

std::vector<Bytes> seeds()
{
    const std::string description = R"({"name": "rig", "uid": 3, "cameras": [{"uid": 1, "name": "left",)"
                                    R"( "resolution": {"width": 2, "height": 1}, "pixel_depth": 8, "role": "Master"}]})";
    Bytes text {0};
    text.insert(text.end(), description.begin(), description.end());
    Bytes frames {1};
    // Each frame is 10 bytes: an 8-byte little-endian timestamp, then the two pixels, 1 and k.
    // Five of them make 50 bytes after the selector, stamped 1000 to 1132 in steps of 33.
    for (std::uint8_t k = 0; k < 5; ++k) {
        uchar stamp[8];
        qToLittleEndian<quint64>(1000 + 33u * k, stamp);
        frames.insert(frames.end(), stamp, stamp + 8);
        frames.push_back(1);
        frames.push_back(k);
    }
    return {text, frames};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    // The selector byte is left out, so an input of one byte tests an empty description or an
    // empty frame file.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    if (data[0] % 2 == 0)
        checkDescription(bytes);
    else
        checkFrameFile(bytes);
    return 0;
}
