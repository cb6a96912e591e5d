#pragma once

#include "lumivex/media/RawCaptureCamera.h"
#include "lumivex/net/fbs/Device_generated.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lumivex {

// One frame of every camera of a raw capture at one instant. Shared across threads and never
// changed after it is emitted.
using RawCaptureFrames = std::vector<std::shared_ptr<const net::Frame>>;

// A raw camera capture: the capturing device's description (the network Device table as JSON)
// and one frame file per camera, moved together through time. The span runs from the latest of
// the cameras' second-chunk timestamps to the earliest of their last ones, so every camera has
// frames all along it; the period is that of the first master camera. Works on any QIODevice,
// so the same code reads files and bytes in memory.
class RawCapture {
public:
    // Why a step failed: code and reason for the player's error, or code 0 when the step fails
    // with its log line only.
    struct Failure {
        int code = 0;
        QString reason;
    };

    static constexpr std::uint32_t MAX_RESOLUTION = 16384;

    // `owner` begins the capture's log lines.
    explicit RawCapture(const void* owner = nullptr);

    // The description's Device table, parsed leniently (unknown fields skipped); every camera
    // must have a resolution from 1 to MAX_RESOLUTION each way and 8, 16 or 32 bits per pixel.
    // `source` names the description in the texts of a failure (code 4).
    static std::optional<net::fbs::DeviceT> parseDescription(
        const QByteArray& text, const QString& source, Failure& failure);
    // True when "<name>.raw" names a file in the description's folder and nowhere else.
    static bool isPlainFileName(const QString& name);

    void addCamera(std::unique_ptr<RawCaptureCamera> camera) { _cameras.push_back(std::move(camera)); }
    const std::vector<std::unique_ptr<RawCaptureCamera>>& cameras() const { return _cameras; }
    // Closes every frame file and forgets the cameras, their frames and the current instant.
    void clear();

    bool fetchDuration();
    bool fetchFirstTimestamp();
    bool fetchLastTimestamp();
    bool fetchPeriod();
    // Puts every camera on the first chunk met in its direction of travel within one period of
    // the current instant, on the near side.
    bool seekCurrentFrame();
    // The current frame of every camera, in camera order; empty when one cannot be read.
    RawCaptureFrames readFrames();

    std::uint64_t firstTimestamp() const { return _firstTimestamp; }
    std::uint64_t lastTimestamp() const { return _lastTimestamp; }
    std::uint64_t currentTimestamp() const { return _currentTimestamp; }
    void setCurrentTimestamp(std::uint64_t ms) { _currentTimestamp = ms; }
    std::uint64_t period() const { return _period; }
    const Failure& failure() const { return _failure; }

private:
    bool fail(int code, const QString& reason);
    bool failNullTimestamp(const RawCaptureCamera& camera);
    bool placeCamera(RawCaptureCamera& camera);

    const void* _owner;
    std::vector<std::unique_ptr<RawCaptureCamera>> _cameras;
    std::uint64_t _firstTimestamp = 0;
    std::uint64_t _lastTimestamp = 0;
    std::uint64_t _currentTimestamp = 0;
    std::uint64_t _period = 0;
    RawCaptureCamera::FramePool _framePool;
    Failure _failure;
};

} // namespace lumivex

Q_DECLARE_METATYPE(lumivex::RawCaptureFrames)
