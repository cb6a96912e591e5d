#pragma once

#include "lumivex/net/Packet.h"
#include "lumivex/net/fbs/Camera_generated.h"
#include "lumivex/net/fbs/DetectionBoundingBox_generated.h"
#include "lumivex/net/fbs/Frame_generated.h"

#include <QMetaType>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lumivex::net {

class Frame;
using SharedFrame = std::shared_ptr<Frame>;

// One camera image (or depth map) with its identity, timestamps, configuration and calibration.
// The fields are plain values without lock: whoever makes a frame fills it before sharing it,
// and nobody changes a shared frame. Subclasses own the pixels.
class Frame {
public:
    // What a copying frame may be asked to hold for one received table.
    static constexpr std::uint32_t MAX_COPY_LENGTH = 10u * 1024 * 1024;

    using Factory = std::function<SharedFrame(std::uint32_t length)>;

    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    virtual ~Frame() = default;

    virtual const std::uint8_t* buffer() const = 0;
    virtual std::uint8_t* buffer() = 0;
    virtual const std::uint16_t* buffer2() const;
    virtual std::uint16_t* buffer2();
    virtual const std::uint32_t* buffer4() const;
    virtual std::uint32_t* buffer4();
    virtual std::uint32_t length() const = 0;
    virtual bool setLength(std::uint32_t length) = 0;
    std::uint32_t length2() const { return length() / 2; }
    bool setLength2(std::uint32_t count) { return setLength(2 * count); }
    std::uint32_t length4() const { return length() / 4; }
    bool setLength4(std::uint32_t count) { return setLength(4 * count); }

    // Fields only; subclasses add the pixels.
    virtual bool read(const fbs::Frame* table);
    // Takes from a camera description each group this frame lacks.
    bool read(const fbs::Camera* camera);
    // Each true when its table was present; an absent table resets its group.
    bool read(const fbs::IntrinsicParameters* table);
    bool read(const fbs::ExtrinsicParameters* table);
    bool read(const fbs::CameraAgcCalibration* table);

    // The pixels go in the vector the configuration selects, taken from the view that holds them.
    flatbuffers::Offset<fbs::Frame> write(flatbuffers::FlatBufferBuilder& builder) const;

    void copyConfiguration(Frame& target) const;

    void resetMeta();
    void resetConfiguration();
    void resetExtrinsicPosition();
    void resetExtrinsicRotation();
    void resetExtrinsic();
    void resetIntrinsicDistortion();
    void resetIntrinsicCameraInfo();
    void resetIntrinsicError();
    void resetIntrinsic();
    void resetAgc();
    void resetAll();

    // A frame of `table`: with a packet, one that points into it; without, one from `factory`
    // with the pixels copied. Null when the table has no pixels, its pixels disagree with its
    // configuration, or the copy would be empty or above MAX_COPY_LENGTH.
    static SharedFrame inflate(const fbs::Frame* table, SharedPacket packet, const Factory& factory);

    // Which vector a frame of this configuration carries its pixels in: 1, 2 or 4 bytes per
    // sample, 0 for none.
    static int sampleWidth(std::uint8_t pixelDepth, std::uint8_t format);
    // The width of the first pixel vector present in the table, 0 for none.
    static int vectorWidth(const fbs::Frame& table);
    // False when the table's pixels are not in the vector its configuration selects.
    static bool pixelsMatchConfiguration(const fbs::Frame& table);

    std::uint32_t frameUid = 0;
    std::uint32_t cameraUid = 0;
    std::uint32_t deviceUid = 0;
    std::uint64_t timestamp = 0;
    std::uint64_t deviceTimestamp = 0;
    std::uint64_t hostTimestamp = 0;

    bool hasConfiguration = false;
    bool hasIntrinsic = false;
    bool hasExtrinsic = false;
    bool hasAgc = false;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t type = static_cast<std::uint8_t>(fbs::Type::Unknown);
    std::uint8_t format = static_cast<std::uint8_t>(fbs::Format::Unknown);
    std::uint8_t pixelDepth = 8;

    double positionX = 0;
    double positionY = 0;
    double positionZ = 0;
    double rotationX = 0;
    double rotationY = 0;
    double rotationZ = 0;

    double k1 = 0;
    double k2 = 0;
    double p1 = 0;
    double p2 = 0;
    double k3 = 0;
    double k4 = 0;
    double k5 = 0;
    double k6 = 0;
    double s1 = 0;
    double s2 = 0;
    double s3 = 0;
    double s4 = 0;
    double tauX = 0;
    double tauY = 0;
    double undistortAlpha = 0;

    double focalX = 0;
    double focalY = 0;
    double centerX = 0;
    double centerY = 0;
    double rmsError = 0;
    double meanError = 0;

    double agcLowerBound = 0;
    double agcUpperBound = 1.0;
    bool agcRenderUpperBound = true;

    std::uint32_t calibrationWidth = 0;
    std::uint32_t calibrationHeight = 0;

    // Attached by the legacy record player; nothing here reads, copies or resets them.
    std::vector<std::shared_ptr<fbs::DetectionBoundingBoxT>> detectionBoundingBoxes;
};

} // namespace lumivex::net

Q_DECLARE_METATYPE(lumivex::net::SharedFrame)
