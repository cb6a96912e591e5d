#pragma once

#include "lumivex/streaming/StreamingSocket.h"

#include <flatbuffers/detached_buffer.h>

#include <cstdint>
#include <map>
#include <set>

namespace lumivex {

// The application end of the camera streaming link: connects to its device's `address`:`port`,
// asks for the device's model, mirrors it into the local device (its cameras and stereo pairs
// too), acknowledges every frame as soon as it is decoded and hands it to the cameras, and
// forwards the local IR dimmer and shutter commands. Frames refer into their received packet. A
// camera given another id here is no longer the device's camera of its old id: it loses the
// picture and the link state the device gave it, and what it knew of that camera is kept for the
// camera the device brings back at the old id.
class ClientStreamingSocket : public StreamingSocket {
    Q_OBJECT

public:
    explicit ClientStreamingSocket(Device* device, QObject* parent = nullptr);

    bool deviceReceived() const { return _deviceReceived; }
    bool cameraReceived() const { return _cameraReceived; }
    bool connectionDone() const { return _connectionDone; }
    bool exclusiveConnection() const { return _exclusiveConnection; }
    // The device's `isSuperUser` when the socket was made; never sent.
    bool isSuperUser() const { return _isSuperUser; }
    bool useUniqueTransactionCounterPerCamera() const { return _useUniqueTransactionCounterPerCamera; }
    bool serverOffersPerCameraCounters() const { return _serverOffersPerCameraCounters; }

    using StreamingSocket::start;

    SharedStreamingPacket createConnectionRequest();
    SharedStreamingPacket createFrameAck(const net::Frame& frame);
    SharedStreamingPacket createDepthMapAck(const net::Frame& frame);
    SharedStreamingPacket createDeviceFrameAck(const net::DeviceFrame& deviceFrame);
    SharedStreamingPacket createDeviceFrameAck(const net::Frame& frame);

public slots:
    bool start() override;
    bool setConnected(const bool& value) override;
    void setExclusiveConnection(bool value);
    void setUseUniqueTransactionCounterPerCamera(bool value);

protected:
    void onMessage(const fbs::ConnectionRequest* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::Device* table, const SharedStreamingPacket& packet) override;
    void onMessage(const fbs::Camera* table, const SharedStreamingPacket& packet) override;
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
    // Until the handshake ends the local model is the device's echo; the observer's
    // initialisation at its end sends it once.
    bool mirroring() const override { return _connectionDone; }
    using StreamingSocket::onMessage;

private:
    // Frames need the device and a camera first; false, after a restart, when they are missing.
    bool readyForFrames(const char* what);
    // A frame decoded in its packet, stamped with the reception time; null (after a restart) when
    // the table is corrupted.
    net::SharedFrame inflate(const net::fbs::Frame* table, const SharedStreamingPacket& packet, const char* corrupted);
    void refuse(const char* message);
    SharedStreamingPacket createAck(StreamingType type, const net::Frame& frame);
    void sendAck(const SharedStreamingPacket& ack, const char* failure);
    // The device still has a camera at the id a camera moved away from, and reports only what
    // changes: the camera that comes back there starts from what the moved one knew of it.
    void keepDeviceCamera(const Camera& moved, std::uint32_t formerUid);
    void bringBackDeviceCamera(std::uint32_t uid);

    bool _deviceReceived = false;
    bool _cameraReceived = false;
    bool _connectionDone = false;
    std::set<std::uint32_t> _receivedCameraUids;
    // The ids the device named in a Camera message on this connection.
    std::set<std::uint32_t> _deviceCameraUids;
    // Camera tables, all but the mask, of the device's cameras whose id was given away, by that id.
    std::map<std::uint32_t, flatbuffers::DetachedBuffer> _keptDeviceCameras;
    bool _exclusiveConnection = true;
    const bool _isSuperUser;
    bool _useUniqueTransactionCounterPerCamera = true;
    bool _serverOffersPerCameraCounters = false;
};

} // namespace lumivex
