/*
 * Treats one camera's frame file as equal chunks found at index × chunk size, and reads timestamps
 * and pixels from them. Each read seeks first and leaves the chunk index alone, so reads may come
 * in any order. setFrameIndex does not check its value; nextFrame and prevFrame keep to the file's
 * bounds, and the reads report a position the file cannot serve.
 */
#include "lumivex/media/RawCaptureCamera.h"

#include <QtEndian>

namespace lumivex {

// The size is computed from the _camera member because the parameter has been moved from; this
// relies on _camera being declared before _frameSize.
RawCaptureCamera::RawCaptureCamera(std::unique_ptr<QIODevice> file, QString fileName, net::fbs::CameraT camera)
    : _file(std::move(file))
    , _fileName(std::move(fileName))
    , _camera(std::move(camera))
    , _frameSize(frameSize(_camera))
{
}

std::uint64_t RawCaptureCamera::frameSize(const net::fbs::CameraT& camera)
{
    if (!camera.resolution)
        return 0;
    // Widening the first factor makes the whole product 64-bit. At 16 bits, 640 × 480 gives 614400
    // bytes.
    return std::uint64_t {camera.resolution->width()} * camera.resolution->height() * (camera.pixel_depth / 8u);
}

std::uint64_t RawCaptureCamera::fileSize() const
{
    const auto size = _file->size();
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

RawCaptureCamera::ReadResult RawCaptureCamera::readTimestampAt(std::uint64_t offset, std::uint64_t& timestamp)
{
    // The bound also keeps the cast to qint64 in range. An offset equal to the file size passes it
    // and has no bytes left to read.
    if (offset > fileSize() || !_file->seek(static_cast<qint64>(offset)))
        return ReadResult::SeekFailed;
    uchar bytes[TIMESTAMP_SIZE];
    if (_file->read(reinterpret_cast<char*>(bytes), TIMESTAMP_SIZE) != static_cast<qint64>(TIMESTAMP_SIZE))
        return ReadResult::ShortRead;
    timestamp = qFromLittleEndian<quint64>(bytes);
    return ReadResult::Read;
}

std::uint64_t RawCaptureCamera::readTimestamp()
{
    std::uint64_t timestamp = 0;
    // A failed read and a stored 0 look the same to the caller, and both count as invalid.
    return readTimestampAt(timestampOffset(), timestamp) == ReadResult::Read ? timestamp : 0;
}

// The next chunk ends at (index + 2) × chunk size: with chunks of 100 in a 350-byte file, index 1
// has a next one and index 2 does not.
bool RawCaptureCamera::hasNext() const
{
    // Index and chunk size are bounded by the file, so the product stays far from overflow.
    return (_frameIndex + 2) * chunkSize() <= fileSize();
}

bool RawCaptureCamera::nextFrame()
{
    if (!hasNext())
        return false;
    ++_frameIndex;
    return true;
}

bool RawCaptureCamera::prevFrame()
{
    if (!hasPrev())
        return false;
    --_frameIndex;
    return true;
}

std::shared_ptr<net::RecycledFrame> RawCaptureCamera::readFrame(FramePool& pool, std::uint64_t timestamp)
{
    // Checked before the pool frame grows, so a short file never costs a frame's allocation.
    if (!_camera.resolution || _frameSize > UINT32_MAX || frameOffset() + _frameSize > fileSize()
        || !_file->seek(static_cast<qint64>(frameOffset())))
        return nullptr;
    auto frame = pool.make(static_cast<std::uint32_t>(_frameSize));
    const auto size = static_cast<qint64>(_frameSize);
    if (_file->read(reinterpret_cast<char*>(frame->buffer()), size) != size)
        return nullptr;
    frame->timestamp = timestamp;
    frame->cameraUid = _camera.uid;
    frame->pixelDepth = _camera.pixel_depth;
    frame->hasConfiguration = true;
    frame->width = _camera.resolution->width();
    frame->height = _camera.resolution->height();
    frame->type = static_cast<std::uint8_t>(_camera.type);
    frame->format = static_cast<std::uint8_t>(_camera.format);
    return frame;
}

} // namespace lumivex
