#pragma once

#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CalibrationPointList.h"
#include "lumivex/ICamera.h"
#include "lumivex/IDevice.h"
#include "lumivex/SignalMerger.h"
#include "lumivex/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

#include <QVector>

#include <opencv2/core/matx.hpp>
#include <opencv2/core/types.hpp>

#include <array>
#include <optional>
#include <vector>

namespace lumivex {

// The camera of this program: the state of ICamera plus the current frame and depth map, its
// place on its device, its calibration points and markers, projection and calibration. Frames
// are stamped and completed in place before anyone sees them, and every change of the
// configuration is announced once per event-loop turn by `configurationChanged`. Main thread only.
class Camera : public ICamera {
    Q_OBJECT
    Q_PROPERTY(bool alwaysPatchFrame READ alwaysPatchFrame WRITE setAlwaysPatchFrame RESET resetAlwaysPatchFrame NOTIFY
            alwaysPatchFrameChanged)
    Q_PROPERTY(lumivex::IDevice* device READ device NOTIFY deviceChanged)
    Q_PROPERTY(int xPositionIndex READ xPositionIndex NOTIFY xPositionIndexChanged)
    Q_PROPERTY(lumivex::CalibrationPointList* calibrationPoints READ calibrationPoints CONSTANT)
    Q_PROPERTY(lumivex::CalibrationMarkerList* calibrationMarkers READ calibrationMarkers WRITE setCalibrationMarkers RESET
            resetCalibrationMarkers NOTIFY calibrationMarkersChanged)
    Q_PROPERTY(QVector3D worldExtrinsicPosition READ worldExtrinsicPosition NOTIFY worldExtrinsicPositionChanged)

public:
    // The calibration points' local uid under the camera.
    static constexpr std::uint32_t CALIBRATION_POINTS_UID = 3;
    // The line of a camera without a size, which every view drawing on it meets on every frame:
    // a few in full, then a count a second.
    static constexpr common::LogBudget SIZE_LINE_BUDGET {16, 1000};

    explicit Camera(QObject* parent = nullptr);
    ~Camera() override;

    net::SharedFrame frame() const override { return _frame; }
    bool setFrame(const net::SharedFrame& frame) override;
    bool setDepthMap(const net::SharedFrame& depthMap) override;
    // Stamp the uids and complete what the frame lacks; advance the camera's counters.
    void sanitizeFrame(net::Frame& frame) const;
    void sanitizeDepthMap(net::Frame& frame) const;
    // The uid a stamp uses, advancing `counter`: 1, 2, 3, ..., never 0 once the counter wraps.
    static std::uint32_t takeUid(std::uint32_t& counter);
    // What a device reported of the camera's link, forgotten: not connected, no rates, no
    // temperature, no lost frames and no picture.
    void clearLinkState();

    bool alwaysPatchFrame() const { return _alwaysPatchFrame; }
    void resetAlwaysPatchFrame() { setAlwaysPatchFrame(true); }
    IDevice* device() const { return _device; }
    int xPositionIndex() const { return _xPositionIndex; }
    CalibrationPointList* calibrationPoints() const { return _calibrationPoints; }
    CalibrationMarkerList* calibrationMarkers() const { return _calibrationMarkers; }
    void resetCalibrationMarkers() { setCalibrationMarkers(nullptr); }
    // The camera centre in the world: -Rᵀ·t.
    QVector3D worldExtrinsicPosition() const;

    // The static gain bounds of a thermal camera's frame, from its darkest and brightest pixels;
    // when the frame gives none, why (also logged), and the bounds are not to be used.
    struct StaticAgcBounds {
        float lower;
        float upper;
        QString refusal;
    };
    StaticAgcBounds measureStaticAgc() const;

public slots:
    bool start() override;
    bool stop() override;
    virtual bool setAlwaysPatchFrame(bool value);
    virtual bool setDevice(lumivex::IDevice* device);
    virtual bool setXPositionIndex(int value);
    // Sets the device's marker list (not owned) and keeps one calibration point per marker.
    bool setCalibrationMarkers(lumivex::CalibrationMarkerList* markers);
    void replicateCalibrationMarkersList();

    // Normalised image positions (0 to 1 from the top-left corner) of world points in metres; with
    // `undistort`, in the image undistorted at `undistortAlpha` (outside 0..1: the camera's own).
    // Empty when the camera has no size.
    QVector<QVector2D> getVideoPositions(
        const QVector<QVector3D>& worldPoints, bool undistort = false, double undistortAlpha = -1) const;
    // (NaN, NaN) when there is no result.
    QVector2D getVideoPosition(double x, double y, double z, bool undistort = false, double undistortAlpha = -1) const;
    // The point of the plane Z = worldZ seen at a normalised image position; NaNs when there is none.
    QVector3D getWorldPosition(
        double x, double y, double worldZ = 0, bool undistort = false, double undistortAlpha = -1) const;
    // In front of the camera and inside twice its optical centre, widened by amountOutside.
    bool isWorldPositionInSight(double x, double y, double z, double amountOutside = 0) const;
    // Each calibration point placed where the camera now sees its marker.
    void computeCalibrationPointPositionFromExtrinsic();
    // The pose from at least four coplanar markers and their calibration points; false (pose kept)
    // when it cannot be found.
    Q_INVOKABLE bool calibrate();
    // The measured bounds applied, when there are some.
    void autoCalibrateStaticAgc();

signals:
    void alwaysPatchFrameChanged(bool alwaysPatchFrame);
    void deviceChanged(lumivex::IDevice* device);
    void xPositionIndexChanged(int xPositionIndex);
    void calibrationMarkersChanged(lumivex::CalibrationMarkerList* calibrationMarkers);
    void worldExtrinsicPositionChanged();
    void calibrated();
    void configurationChanged();

private:
    friend cv::Matx33d cvGetCameraMatrix(const Camera* camera, bool undistort, std::optional<double> alpha);
    using Distortion = cv::Vec<double, 14>;

    void stamp(net::Frame& frame, std::uint32_t& counter) const;
    void connectConfigurationSignals();
    cv::Matx33d intrinsicMatrix() const;
    Distortion distortion() const;
    cv::Vec3d rotationVector() const;
    // t = (-x, -y, z) of the stored extrinsic position.
    cv::Vec3d translation() const;
    // K′, kept until one of its inputs changes.
    cv::Matx33d undistortedMatrix(double alpha) const;
    static std::optional<double> alphaArgument(double undistortAlpha);
    // Projects _worldPoints.
    QVector<QVector2D> projectWorldPoints(bool undistort, double undistortAlpha) const;

    net::SharedFrame _frame;
    bool _alwaysPatchFrame = true;
    mutable std::uint32_t _frameCounter = 0;
    mutable std::uint32_t _depthMapCounter = 0;
    SignalMerger* _merger = nullptr;
    IDevice* _device = nullptr;
    int _xPositionIndex = 0;
    CalibrationPointList* _calibrationPoints = nullptr;
    CalibrationMarkerList* _calibrationMarkers = nullptr;

    struct UndistortedMatrix {
        // K, D, the calibration size and alpha it was computed from.
        std::array<double, 21> inputs{};
        cv::Matx33d matrix;
        bool valid = false;
    };
    mutable UndistortedMatrix _undistorted;
    // Reused by every projection, so that a call allocates only its result.
    mutable std::vector<cv::Point3d> _worldPoints;
    mutable std::vector<cv::Point2d> _imagePoints;
    mutable common::qt::RateLimitedLogger<Timestamp> _sizeLines;
};

} // namespace lumivex
