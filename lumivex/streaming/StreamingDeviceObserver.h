#pragma once

#include "lumivex/Device.h"
#include "replication/Flags.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>

namespace lumivex {

class Camera;
class FundamentalStereoMatrix;

// Watches one device, its cameras and its stereo pairs for a streaming socket and turns their
// changes into send requests. Each end watches what it owns: a device side its device's status
// and description, each camera's status, description and capabilities, and its pairs; an
// application side only the camera settings a user edits. Changes are gathered per attribute
// group and asked for once per event-loop turn. Main thread only.
class StreamingDeviceObserver : public QObject {
    Q_OBJECT

public:
    static constexpr netrep::Flags ALL_GROUPS = ~netrep::Flags(0);

    explicit StreamingDeviceObserver(QObject* parent = nullptr);

    Device* device() const { return _device; }
    bool isServer() const { return _isServer; }
    void setDevice(Device* device);
    void setIsServer(bool isServer);

    netrep::Flags updatedDeviceAttributes() const { return _deviceAttributes; }
    netrep::Flags updatedCameraAttributes(std::uint32_t cameraUid) const;
    void clearDeviceAttributes() { _deviceAttributes = 0; }
    void clearCameraAttributes(std::uint32_t cameraUid) { _cameraAttributes.erase(cameraUid); }

    void initializeDevice();
    void initializeCamera(const Camera* camera);
    void initializeMatrix(const FundamentalStereoMatrix* matrix);
    void asyncDeviceChanged(std::uint8_t group);
    void asyncCameraChanged(std::uint32_t cameraUid, std::uint8_t group);

public slots:
    void initialize();

signals:
    void deviceChanged();
    void isServerChanged();
    // The receiver reads the pending groups during the call.
    void sendDeviceRequest();
    void sendCameraRequest(uint cameraUid);
    void asyncSendDeviceRequest();
    void asyncSendCameraRequest(uint cameraUid);
    void sendEraseCameraRequest(uint cameraUid);
    void sendFundamentalStereoMatrixRequest(uint leftUid, uint rightUid);
    void sendEraseFundamentalStereoMatrixRequest(uint leftUid, uint rightUid);

private slots:
    void onDevicePropertyChanged();
    void onCameraPropertyChanged();
    void onAsyncSendDeviceRequest();
    void onAsyncSendCameraRequest(uint cameraUid);

private:
    void connectToDevice();
    void disconnectFromDevice();
    void connectToCamera(Camera* camera);
    void disconnectFromCamera(Camera* camera);
    void connectToMatrix(FundamentalStereoMatrix* matrix);

    QPointer<Device> _device;
    bool _isServer = true;
    netrep::Flags _deviceAttributes = 0;
    std::map<std::uint32_t, netrep::Flags> _cameraAttributes;
    // The uid each connected camera had when it was connected.
    QHash<const QObject*, std::uint32_t> _cameraUids;
};

} // namespace lumivex
