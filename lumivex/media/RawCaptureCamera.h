#pragma once

#include "common/recycler/Circular.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/fbs/Camera_generated.h"

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>

namespace lumivex {

// One camera of a raw capture with its frame file: a plain sequence of chunks, each an 8-byte
// little-endian timestamp in ms (0 is invalid) followed by the frame's pixels row by row; bytes
// after the last whole chunk are ignored. Reads one chunk at a time, never the whole file.
class RawCaptureCamera {
public:
    // Frames whose pixel buffers are reused once no consumer holds them; the owner's thread
    // alone calls it (see recycler::Circular).
    using FramePool = recycler::Circular<net::RecycledFrame, 16>;

    // `fileName` only names the file in error texts.
    RawCaptureCamera(std::unique_ptr<QIODevice> file, QString fileName, net::fbs::CameraT camera);

    // width × height × whole bytes per pixel, in 64 bits; 0 without a resolution.
    static std::uint64_t frameSize(const net::fbs::CameraT& camera);

    const net::fbs::CameraT& camera() const { return _camera; }
    QString name() const { return QString::fromStdString(_camera.name); }
    const QString& fileName() const { return _fileName; }
    std::uint64_t fileSize() const;

    std::uint64_t frameSize() const { return _frameSize; }
    std::uint64_t chunkSize() const { return _frameSize + TIMESTAMP_SIZE; }
    std::uint64_t timestampOffset() const { return _frameIndex * chunkSize(); }
    std::uint64_t frameOffset() const { return timestampOffset() + TIMESTAMP_SIZE; }

    std::uint64_t frameIndex() const { return _frameIndex; }
    void setFrameIndex(std::uint64_t index) { _frameIndex = index; }

    // The timestamp of the current chunk; 0 when it cannot be read.
    std::uint64_t readTimestamp();
    // The timestamp at a byte offset, into `timestamp` only when read; says whether the file
    // could be positioned there and held 8 bytes from it.
    enum class ReadResult {
        Read,
        SeekFailed,
        ShortRead,
    };
    ReadResult readTimestampAt(std::uint64_t offset, std::uint64_t& timestamp);

    bool hasNext() const;
    bool nextFrame();
    bool hasPrev() const { return _frameIndex != 0; }
    bool prevFrame();

    // The current chunk's pixels in a pool frame stamped with `timestamp` and the camera's uid,
    // size and format; null when the file does not hold the whole chunk.
    std::shared_ptr<net::RecycledFrame> readFrame(FramePool& pool, std::uint64_t timestamp);

    static constexpr std::uint64_t TIMESTAMP_SIZE = 8;

private:
    std::unique_ptr<QIODevice> _file;
    QString _fileName;
    net::fbs::CameraT _camera;
    std::uint64_t _frameSize;
    std::uint64_t _frameIndex = 0;
};

} // namespace lumivex
