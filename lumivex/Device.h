#pragma once

#include "lumivex/CalibrationLayout.h"
#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CameraList.h"
#include "lumivex/FundamentalStereoMatrixList.h"
#include "lumivex/IDevice.h"
#include "lumivex/SignalMerger.h"
#include "lumivex/fbs/DeviceHierarchy_generated.h"

#include <QJsonObject>

#include <functional>

namespace lumivex::net::fbs {
struct Device;
struct DeviceT;
} // namespace lumivex::net::fbs

namespace bapi::lumivexio::v1 {
struct Device;
struct DeviceT;
} // namespace bapi::lumivexio::v1

namespace lumivex {

// One capture rig: the state of IDevice plus its cameras, calibration markers and layout and the
// stereo pairs of its cameras. It keeps its cameras in step with itself (running, playback and
// remote state, flip, markers, left-to-right order), assembles a device frame at each frame of
// its master camera, folds the configuration changes of its cameras and pairs into one
// `configurationChanged` per event-loop turn, and places its cameras through its own pose.
// Main thread only.
class Device : public IDevice {
    Q_OBJECT
    Q_PROPERTY(lumivex::CameraList* cameras READ cameras CONSTANT)
    Q_PROPERTY(lumivex::CalibrationMarkerList* markers READ markers CONSTANT)
    Q_PROPERTY(lumivex::CalibrationLayout* calibrationLayout READ calibrationLayout CONSTANT)
    Q_PROPERTY(lumivex::FundamentalStereoMatrixList* fundamentalStereoMatrices READ fundamentalStereoMatrices CONSTANT)
    Q_PROPERTY(bool isSuperUser READ isSuperUser WRITE setIsSuperUser RESET resetIsSuperUser NOTIFY isSuperUserChanged)
    Q_PROPERTY(QString lastError READ lastError WRITE setLastError RESET resetLastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool exclusiveConnection READ exclusiveConnection WRITE setExclusiveConnection RESET
            resetExclusiveConnection NOTIFY exclusiveConnectionChanged)

public:
    // Local uids of the persistent children.
    static constexpr std::uint32_t CAMERAS_UID = 1;
    static constexpr std::uint32_t MARKERS_UID = 2;
    static constexpr std::uint32_t CALIBRATION_LAYOUT_UID = 3;
    static constexpr std::uint32_t STEREO_MATRICES_UID = 4;
    static constexpr const char* HIERARCHY_IDENTIFIER = "TDHI";

    using CameraPredicate = std::function<bool(const Camera&)>;

    explicit Device(QObject* parent = nullptr);
    ~Device() override;

    // The roles the device's camera list shows to QML.
    static QList<QByteArray> cameraRoles();

    CameraList* cameras() const { return _cameras; }
    CalibrationMarkerList* markers() const { return _markers; }
    CalibrationLayout* calibrationLayout() const { return _calibrationLayout; }
    FundamentalStereoMatrixList* fundamentalStereoMatrices() const { return _stereoMatrices; }
    bool isSuperUser() const { return _isSuperUser; }
    void resetIsSuperUser() { setIsSuperUser(false); }
    QString lastError() const { return _lastError; }
    void resetLastError() { setLastError({}); }
    bool exclusiveConnection() const { return _exclusiveConnection; }
    void resetExclusiveConnection() { setExclusiveConnection(true); }

    using IDevice::start;

    // Cameras.
    void connectToCamera(Camera* camera);
    void disconnectFromCamera(Camera* camera);
    void replicateStateToCamera(Camera* camera) const;
    void replicateStateToCameras() const;
    // How many other cameras stand strictly further left (smaller intrinsic x).
    unsigned getCameraXPositionIndex(const Camera* camera) const;
    // The first pair, by local uid, with exactly these left and right camera ids; null when none.
    FundamentalStereoMatrix* getFundamentalStereoMatrix(std::uint32_t leftId, std::uint32_t rightId) const;

    // The device with its cameras and stereo pairs; the caller finishes the buffer with "TDHI".
    flatbuffers::Offset<fbs::DeviceHierarchy> flatbuffersWriteDeviceHierarchy(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& flags) const;
    // Replaces the cameras and pairs; false (nothing changed) without a device table.
    bool flatbuffersReadDeviceHierarchy(const fbs::DeviceHierarchy* hierarchy, const netrep::Flags& flags);
    // The hierarchy of a finished buffer when it verifies; null otherwise.
    const fbs::DeviceHierarchy* verifiedDeviceHierarchy(const std::uint8_t* data, std::size_t size) const;
    static std::shared_ptr<flatbuffers::JsonParser> jsonParserDeviceHierarchy();

    // The tracking-core and record device tables, cameras and pairs in local uid order. Reading
    // creates the cameras the table lists and the device lacks, leaves the cameras it already
    // has unchanged (the show's calibration wins), erases the ones the table does not list, and
    // replaces the pairs. Readers take verified tables; null reads nothing.
    void write(net::fbs::DeviceT& table) const;
    void write(bapi::lumivexio::v1::DeviceT& table) const;
    void read(const net::fbs::Device* table);
    void read(const bapi::lumivexio::v1::Device* table);
    // A finished tracking-core or record device buffer, read only when it verifies.
    bool readNetworkBuffer(const std::uint8_t* data, std::size_t size);
    bool readRecordBuffer(const std::uint8_t* data, std::size_t size);

    // The calibration file: device pose, layout, and each camera's pose and calibration points.
    QJsonObject exportDeviceCalibrationToJson() const;
    // Applies what the object holds; mistyped members and unknown uids are skipped. A number too
    // large for the float it is stored as refuses the whole object: false, the reason in
    // `jsonError`, nothing changed.
    bool importDeviceCalibrationFromJson(const QJsonObject& json);

    // The device pose from a camera's poses in the device and in the world.
    void computeDevicePositionFromCamera(const Camera& camera);
    // The world pose of each camera passing `predicate` (every camera when empty) from the device's.
    void computeCamerasExtrinsicFromDeviceExtrinsic(const CameraPredicate& predicate);

public slots:
    bool start() override;
    bool stop() override;
    void calibrate() override;
    void generateUniqueSerial() override;
    void forceVersionFromLibraryVersion() override;
    virtual bool setIsSuperUser(bool value);
    virtual bool setLastError(const QString& value);
    virtual bool setExclusiveConnection(bool value);

    void computeDevicePosition() { calibrate(); }
    void setWorldPosition(float tx, float ty, float tz, float rx, float ry, float rz);
    void computeLinkedCamerasPositionFromCamera(quint32 cameraUid);
    void projectCalibrationPoints();

    void updateCamerasXPositionIndex();
    void evaluateFrameSynchronizedAvailable() { setFrameSynchronizedAvailable(true); }

    QString jsonWriteDeviceHierarchy();
    bool jsonReadDeviceHierarchy(const QString& json);
    QString jsonWriteCameraHierarchy(int cameraUid);
    bool jsonReadCameraHierarchy(const QString& json);

signals:
    void isSuperUserChanged(bool isSuperUser);
    void lastErrorChanged(QString lastError);
    void exclusiveConnectionChanged(bool exclusiveConnection);
    void configurationChanged();

private:
    void connectToCameras();
    template <class Table> void writeForeign(Table& table) const;
    template <class CameraTables, class MatrixTables>
    void readForeign(const flatbuffers::String* name, const flatbuffers::String* serial, const CameraTables* cameras,
        const MatrixTables* matrices);
    void assembleFrame(const Camera& camera, const net::SharedFrame& frame);
    // Logs `error` once per distinct text.
    void reportJsonError(const std::string& error, const char* what);

    CameraList* _cameras = nullptr;
    CalibrationMarkerList* _markers = nullptr;
    CalibrationLayout* _calibrationLayout = nullptr;
    FundamentalStereoMatrixList* _stereoMatrices = nullptr;
    bool _isSuperUser = false;
    QString _lastError;
    bool _exclusiveConnection = true;
    SignalMerger* _configurationMerger = nullptr;
};

} // namespace lumivex
