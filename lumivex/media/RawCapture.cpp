/*
 * Parses a capture's description and moves its cameras' frame files through time together.
 * fetchDuration finds the common span and fetchPeriod the tolerance for seekCurrentFrame, so the
 * period and the current instant must be set before seeking; readFrames then reads the chunk each
 * camera stands on. Steps that fail return false and leave a code and reason in _failure, while
 * parseDescription, being static, fills the caller's, and readFrames returns an empty list.
 */
#include "lumivex/media/RawCapture.h"

#include "fbsjson/TJsonParser.h"
#include "lumivex/Logger.h"
#include "lumivex/net/fbs/CameraRc.h"
#include "lumivex/net/fbs/DeviceRc.h"
#include "lumivex/net/fbs/HelpersRc.h"

#include <algorithm>

namespace lumivex {

namespace {

using DeviceParser = flatbuffers::TJsonParser<net::fbs::Device, net::fbs::HelpersRc, net::fbs::CameraRc,
    net::fbs::DeviceRc>;

// These limits keep a frame at or below 16384 × 16384 × 4 bytes, or 2^30, which fits the 32-bit
// length of a pool frame.
bool hasReadableFrames(const net::fbs::CameraT& camera)
{
    const auto* resolution = camera.resolution.get();
    const auto inRange = [](std::uint32_t size) { return size >= 1 && size <= RawCapture::MAX_RESOLUTION; };
    const auto depth = camera.pixel_depth;
    return resolution && inRange(resolution->width()) && inRange(resolution->height())
        && (depth == 8 || depth == 16 || depth == 32);
}

} // namespace

RawCapture::RawCapture(const void* owner)
    : _owner(owner)
{
}

std::optional<net::fbs::DeviceT> RawCapture::parseDescription(
    const QByteArray& text, const QString& source, Failure& failure)
{
    const auto parser = DeviceParser::get();
    parser->setStrictJson(false);
    // The text stops at its first zero byte, as the parser reads it.
    if (!parser->parse(text.constData()) || !parser->isValid()) {
        failure = {4, QStringLiteral("Fail to parse json from ") + source + QStringLiteral(" :")
                + QString::fromStdString(parser->error())};
        return std::nullopt;
    }
    net::fbs::DeviceT device;
    // Unpacking copies the table into an object of its own, so the result does not depend on the
    // parser's buffer.
    static_cast<const net::fbs::Device*>(parser->root())->UnPackTo(&device);
    for (const auto& camera : device.cameras) {
        if (!camera || !hasReadableFrames(*camera)) {
            const QString name = camera ? QString::fromStdString(camera->name) : QString();
            failure = {4, QStringLiteral("Camera ") + name + QStringLiteral(" has no valid resolution or pixel depth in ")
                    + source};
            return std::nullopt;
        }
    }
    return device;
}

bool RawCapture::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

// The span, the period and the last failure keep their values; only a later fetch or failing step
// replaces them.
void RawCapture::clear()
{
    _framePool.clear();
    _cameras.clear();
    _currentTimestamp = 0;
}

bool RawCapture::fail(int code, const QString& reason)
{
    _failure = {code, reason};
    return false;
}

bool RawCapture::failNullTimestamp(const RawCaptureCamera& camera)
{
    return fail(3, QStringLiteral("Read camera ") + camera.name() + QStringLiteral(" with timestamp null"));
}

bool RawCapture::fetchDuration()
{
    if (!fetchFirstTimestamp() || !fetchLastTimestamp())
        return false;
    // The files share no stretch of time, as when the latest start is 500 and the earliest end is
    // 400.
    if (_lastTimestamp < _firstTimestamp)
        return fail(0, {});
    return true;
}

bool RawCapture::fetchFirstTimestamp()
{
    _firstTimestamp = 0;
    for (auto& camera : _cameras) {
        // Index 1 is the second chunk. The cameras are left there, so this call also moves the
        // capture back to its start.
        camera->setFrameIndex(1);
        const auto timestamp = camera->readTimestamp();
        if (timestamp == 0)
            return failNullTimestamp(*camera);
        // Starts of 100, 130 and 120 give 130, the first instant that all three cameras have
        // reached.
        _firstTimestamp = std::max(_firstTimestamp, timestamp);
    }
    return true;
}

bool RawCapture::fetchLastTimestamp()
{
    std::optional<std::uint64_t> last;
    for (auto& camera : _cameras) {
        const auto size = camera->fileSize();
        const auto chunk = camera->chunkSize();
        // A file without one whole chunk has no last timestamp and does not limit the span; the
        // subtraction below would wrap for it.
        if (size < chunk)
            continue;
        // Start of the last whole chunk: 350 bytes in chunks of 100 give 350 - 50 - 100 = 200.
        const auto offset = size - size % chunk - chunk;
        std::uint64_t timestamp = 0;
        const auto read = camera->readTimestampAt(offset, timestamp);
        if (read == RawCaptureCamera::ReadResult::SeekFailed)
            return fail(3, QStringLiteral("Fail to seek offset 0x") + QString::number(offset, 16)
                    + QStringLiteral(" in file ") + camera->fileName() + QStringLiteral(" to read last timestamp"));
        if (read == RawCaptureCamera::ReadResult::ShortRead)
            return fail(3, QStringLiteral("Fail to read in file ") + camera->fileName()
                    + QStringLiteral(" to read last timestamp"));
        if (timestamp == 0)
            return failNullTimestamp(*camera);
        // The first camera's own timestamp serves as the starting value, so no artificial maximum
        // is needed.
        last = std::min(last.value_or(timestamp), timestamp);
    }
    _lastTimestamp = last.value_or(0);
    return true;
}

bool RawCapture::fetchPeriod()
{
    const auto master = std::find_if(_cameras.begin(), _cameras.end(),
        [](const auto& camera) { return camera->camera().role == net::fbs::Role::Master; });
    if (master == _cameras.end())
        return fail(0, {});
    auto& camera = **master;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    // Measured between the second and third chunks: timestamps 1040 and 1080 give a period of 40.
    // Reading by offset leaves the camera's index alone.
    const bool read = camera.readTimestampAt(camera.chunkSize(), first) == RawCaptureCamera::ReadResult::Read
        && camera.readTimestampAt(2 * camera.chunkSize(), second) == RawCaptureCamera::ReadResult::Read;
    if (!read || first >= second)
        return fail(3, QStringLiteral("Period of master cam ") + camera.name() + QStringLiteral(" is invalid"));
    _period = second - first;
    return true;
}

bool RawCapture::seekCurrentFrame()
{
    // When a camera fails, those before it keep their new positions.
    for (auto& camera : _cameras) {
        if (!placeCamera(*camera))
            return false;
    }
    return true;
}

// Walks one chunk at a time from where the camera stands. With now at 1000 and a period of 40, a
// camera at 1120 steps to 1080 and then stops at 1040, as exactly one period away is close enough;
// one at 880 stops at 960.
bool RawCapture::placeCamera(RawCaptureCamera& camera)
{
    const auto now = _currentTimestamp;
    const auto period = _period;
    auto timestamp = camera.readTimestamp();
    if (timestamp == 0)
        return failNullTimestamp(camera);
    // Written without now ± period, which could wrap on timestamps read from a file.
    const auto tooLate = [&] { return timestamp > now && timestamp - now > period; };
    const auto tooEarly = [&] { return now >= period && timestamp < now - period; };
    // The direction is chosen once, so the walk cannot swing between two chunks: a jump from 1200
    // to 900 across the window ends it at 900.
    const bool backward = timestamp > now;
    while (backward ? tooLate() : tooEarly()) {
        if (!(backward ? camera.prevFrame() : camera.nextFrame())) {
            const char* line = backward ? "[{}] Camera {} doesn't have previous frame anymore"
                                        : "[{}] Camera {} doesn't have next frame anymore";
            Logger::MEDIA_DEVICE_PLAYER->warn(fmt::runtime(line), _owner, camera.camera().name);
            return fail(0, {});
        }
        timestamp = camera.readTimestamp();
        // A zero timestamp would otherwise pass as a very early chunk and end a backward walk as
        // if it had succeeded.
        if (timestamp == 0)
            return failNullTimestamp(camera);
    }
    return true;
}

RawCaptureFrames RawCapture::readFrames()
{
    RawCaptureFrames frames;
    frames.reserve(_cameras.size());
    for (auto& camera : _cameras) {
        // Frames are stamped with the current instant, not their own chunk's timestamp, so the
        // whole set carries one time.
        auto frame = camera->readFrame(_framePool, _currentTimestamp);
        // One unreadable camera drops the whole set, so a consumer can pair frames with cameras by
        // position.
        if (!frame)
            return {};
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace lumivex
