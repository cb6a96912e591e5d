#pragma once

#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CalibrationPointList.h"
#include "lumivex/ICamera.h"
#include "lumivex/IDevice.h"
#include "lumivex/SignalMerger.h"

#include <QVector>

#include <opencv2/core/mat.hpp>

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

    explicit Camera(QObject* parent = nullptr);
    ~Camera() override;

    net::SharedFrame frame() const override { return _frame; }
    bool setFrame(const net::SharedFrame& frame) override;
    bool setDepthMap(const net::SharedFrame& depthMap) override;
    // Stamp the uids and complete what the frame lacks; advance the camera's counters.
    void sanitizeFrame(net::Frame& frame) const;
    void sanitizeDepthMap(net::Frame& frame) const;

    bool alwaysPatchFrame() const { return _alwaysPatchFrame; }
    void resetAlwaysPatchFrame() { setAlwaysPatchFrame(true); }
    IDevice* device() const { return _device; }
    int xPositionIndex() const { return _xPositionIndex; }
    CalibrationPointList* calibrationPoints() const { return _calibrationPoints; }
    CalibrationMarkerList* calibrationMarkers() const { return _calibrationMarkers; }
    void resetCalibrationMarkers() { setCalibrationMarkers(nullptr); }
    // The camera centre in the world: -Rᵀ·t.
    QVector3D worldExtrinsicPosition() const;

public Q_SLOTS:
    bool start() override;
    bool stop() override;
    virtual bool setAlwaysPatchFrame(bool value);
    virtual bool setDevice(lumivex::IDevice* device);
    virtual bool setXPositionIndex(int value);
    // Sets the device's marker list (not owned) and keeps one calibration point per marker.
    bool setCalibrationMarkers(lumivex::CalibrationMarkerList* markers);
    void replicateCalibrationMarkersList();

Q_SIGNALS:
    void alwaysPatchFrameChanged(bool alwaysPatchFrame);
    void deviceChanged(lumivex::IDevice* device);
    void xPositionIndexChanged(int xPositionIndex);
    void calibrationMarkersChanged(lumivex::CalibrationMarkerList* calibrationMarkers);
    void worldExtrinsicPositionChanged();
    void calibrated();
    void configurationChanged();

private:
    void stamp(net::Frame& frame, std::uint32_t& counter) const;
    void connectConfigurationSignals();

    net::SharedFrame _frame;
    bool _alwaysPatchFrame = true;
    mutable std::uint32_t _frameCounter = 0;
    mutable std::uint32_t _depthMapCounter = 0;
    SignalMerger* _merger = nullptr;
    IDevice* _device = nullptr;
    int _xPositionIndex = 0;
    CalibrationPointList* _calibrationPoints = nullptr;
    CalibrationMarkerList* _calibrationMarkers = nullptr;
};

} // namespace lumivex
