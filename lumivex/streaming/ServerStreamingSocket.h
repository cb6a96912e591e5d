#pragma once

#include "lumivex/media/FrameProcessor.h"
#include "lumivex/streaming/IFrameProcessor.h"
#include "lumivex/streaming/StreamingSocket.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace lumivex {

class Camera;

// The device end of one streaming connection: answers the application's request with the
// device's model, then streams its frames under acknowledgement-based flow control. At most 17
// device frames (and, counted per connection, camera frames) are in transfer; counted per camera,
// 3 camera frames and 2 depth maps per camera. A saturated camera keeps only its newest waiting
// frame; an acknowledgement sends the waiting frame of the camera served longest ago. Device
// frames that find the connection saturated are dropped. Camera frames go through the socket's
// frame processor first, whose entries follow the gain settings of their cameras. Main thread.
class ServerStreamingSocket : public StreamingSocket {
    Q_OBJECT

public:
    static constexpr std::uint32_t MAX_FRAMES_IN_TRANSFER = 16;
    static constexpr std::uint32_t MAX_CAMERA_FRAMES_IN_TRANSFER = 2;
    static constexpr std::uint32_t MAX_DEPTH_MAPS_IN_TRANSFER = 1;

    // Flow-control state of one camera on this connection.
    struct CameraInfo {
        bool framePending = false;
        std::uint64_t frameLastSent = 0;
        net::SharedFrame pendingFrame;
        bool depthMapPending = false;
        std::uint64_t depthMapLastSent = 0;
        net::SharedFrame pendingDepthMap;
        std::uint32_t frameInTransferCount = 0;
        std::uint32_t depthMapInTransferCount = 0;
    };

    explicit ServerStreamingSocket(Device* device, QObject* parent = nullptr);

    bool requestAccepted() const { return _requestAccepted; }
    bool frameSynchronized() const { return _frameSynchronized; }
    bool powerUser() const { return _powerUser; }
    bool perCameraCounting() const { return _perCameraRequested && _perCameraAvailable; }
    std::uint32_t frameInTransferCount() const { return _frameInTransferCount; }

    bool isUniqueTransactionCounterAvailableInServer() const { return _perCameraAvailable; }
    void setIsUniqueTransactionCounterAvailableInServer(bool value) { _perCameraAvailable = value; }
    // Peers whose request for power-user rights is granted; nobody by default.
    void setPowerUserAddresses(const QStringList& addresses) { _powerUserAddresses = addresses; }
    // In place of the socket's own frame processor.
    void setFrameProcessor(std::shared_ptr<IFrameProcessor> processor) { _processor = std::move(processor); }

    FrameProcessor* frameProcessor() const { return _frameProcessor; }
    // The processor's entry for that camera uid, or null.
    FrameProcessorSettingsEntry* getSettings(std::uint32_t uid) { return _frameProcessor->getSettings(uid); }
    void setProcessorSettings(const FrameProcessorSettings& settings);
    void addProcessorSettings(const FrameProcessorSettingsEntry& entry);
    void removeProcessorSettings(std::uint32_t uid) { _frameProcessor->removeSettings(uid); }
    // Copies the camera's gain settings into the processor's entry of its uid, if there is one.
    void injectCameraConfigToFrameSettings(Camera* camera);
    void injectConfigToFrameSettings();

    CameraInfo& getCameraInfo(Camera* camera);
    // Null when the camera has none yet.
    const CameraInfo* cameraInfo(const Camera* camera) const;

    SharedStreamingPacket createConnectionDone();

signals:
    void connectionExclusiveReceived();

public slots:
    void send(lumivex::SharedStreamingPacket packet) override;
    bool setConnected(const bool& value) override;
    bool sendDeviceFrame(const lumivex::net::SharedDeviceFrame& deviceFrame);
    void sendConnectionDone();
    void sendCameraFrame(lumivex::Camera* camera, const lumivex::net::SharedFrame& frame);
    void sendCameraDepthMap(lumivex::Camera* camera, const lumivex::net::SharedFrame& frame);
    void findAndSendOldestBottleneckFrame();

protected:
    void onMessage(const fbs::ConnectionRequest* table, const SharedStreamingPacket& packet) override;
    void onMessage(const net::fbs::DeviceFrame* table, const SharedStreamingPacket& packet) override;
    void onMessage(const net::fbs::Frame* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::DeviceFrameAck* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::FrameAck* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::ErrorReport* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::CameraConfig* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::DeviceConfig* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::FundamentalStereoMatrix* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::ConnectionDone* table, const SharedStreamingPacket& packet) override;
    void onMessageDepthMap(const net::fbs::Frame* table, const SharedStreamingPacket& packet) override;
    void onMessageDepthMap(const fbs::FrameAck* table, const SharedStreamingPacket& packet) override;
    void onConnectionDone() override;
    using StreamingSocket::onMessage;

private:
    using CameraInfos = std::vector<std::pair<Camera*, CameraInfo>>;

    void refuse(const char* message);
    void onDeviceFrame(const net::SharedDeviceFrame& deviceFrame);
    void sendProcessed(const net::SharedFrame& frame);
    // A frame the processor dropped gives its place back.
    void onFrameDropped(Camera* camera);
    CameraInfos::iterator findByUid(std::uint32_t cameraUid);
    void forget(Camera* camera);
    // Keeps the camera's entry in step with its gain settings.
    void followGainSettings(Camera* camera);

    std::uint32_t _frameInTransferCount = 0;
    bool _requestAccepted = false;
    bool _frameSynchronized = false;
    bool _powerUser = false;
    bool _perCameraRequested = false;
    bool _perCameraAvailable = true;
    QStringList _powerUserAddresses;
    // In the order cameras were first served: ties between equal times go to the earlier one.
    CameraInfos _cameraInfos;
    std::shared_ptr<IFrameProcessor> _processor;
    FrameProcessor* _frameProcessor;
};

} // namespace lumivex
