#pragma once

#include "lumivex/Device.h"
#include "lumivex/Timestamp.h"
#include "lumivex/fbs/Camera_generated.h"
#include "lumivex/fbs/ConnectionRequest_generated.h"
#include "lumivex/fbs/Device_generated.h"
#include "lumivex/fbs/FundamentalStereoMatrix_generated.h"
#include "lumivex/fbs/StreamingMessages_generated.h"
#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/Frame.h"
#include "lumivex/net/TFbbPacket.h"
#include "lumivex/streaming/StreamingPacket.h"

#include "replication/Flags.h"

#include "net/tcp/Socket.h"

#include "common/qt/RateLimitedLogger.h"
#include "common/qt/TInbox.h"
#include "common/recycler/RingWithPool.h"

#include <QPointer>

#include <cstdint>

namespace lumivex {

class StreamingDeviceObserver;

// One end of the camera streaming link over TCP (the device side's ServerStreamingSocket, the
// application side's ClientStreamingSocket): every received packet is verified in place and
// routed by type to its handler; every sent packet is built in a recycled builder. The socket
// keeps its peer's model of the local device in step through its observer. A protocol error ends
// the connection: an application side reconnects, a device side stays closed. Lives in the main
// thread; its worker (StreamingSocketWorker) may run in a thread of its own and only exchanges
// shared packets with it, through two inboxes (TInbox), one in each thread, in order with the
// queued calls between them, so a steady stream allocates nothing; the side that pushes a packet
// no longer touches it.
class StreamingSocket : public ::net::tcp::Socket {
    Q_OBJECT

public:
    static constexpr std::size_t SEND_RING_SIZE = 8;
    // Packets kept for reuse beyond the ring, for frames the worker still holds while it writes
    // them (several cameras' frames in flight).
    static constexpr std::size_t SEND_POOL_LIMIT = 64;
    // Camera uids travel in 8-bit fields of some messages.
    static constexpr std::uint32_t MAX_CAMERA_UID = 255;

    using OutgoingPacket = net::TFbbPacket<StreamingPacket>;
    using SendRing = recycler::RingWithPool<OutgoingPacket, SEND_RING_SIZE>;

    StreamingSocket(Device* device, bool isServer, QObject* parent = nullptr);
    ~StreamingSocket() override;

    Device* device() const { return _device; }
    bool isServer() const { return _isServer; }
    StreamingDeviceObserver* observer() const { return _observer; }
    const SendRing& sendRing() const { return _sendRing; }

    // A packet of that type from the ring, its builder cleared.
    std::shared_ptr<OutgoingPacket> get(StreamingType type);

    // Packet factories: null when nothing could be written.
    SharedStreamingPacket createDevicePacket(netrep::Flags groups);
    SharedStreamingPacket createCameraPacket(std::uint32_t cameraUid, netrep::Flags groups);
    SharedStreamingPacket createEraseCameraPacket(std::uint32_t cameraUid);
    SharedStreamingPacket createDeviceFramePacket(const net::DeviceFrame& deviceFrame);
    SharedStreamingPacket createFramePacket(const net::Frame& frame);
    SharedStreamingPacket createDepthMapPacket(const net::Frame& frame);
    SharedStreamingPacket createFundamentalStereoMatrix(std::uint32_t leftUid, std::uint32_t rightUid,
        netrep::Flags groups = ~netrep::Flags(0));
    SharedStreamingPacket createEraseFundamentalStereoMatrix(std::uint32_t leftUid, std::uint32_t rightUid);
    SharedStreamingPacket createDeviceSetIRDimmer(std::int32_t level);
    SharedStreamingPacket createDeviceSetShutter(bool open);

signals:
    void received(lumivex::SharedStreamingPacket packet);
    void sendToWorker(lumivex::SharedStreamingPacket packet);
    void setUseCrcToWorker(bool useCrc);

public slots:
    bool stop() override;
    ::net::tcp::SocketWorker* createWorker() override;

    // Drops the packet unless running and connected.
    virtual void send(lumivex::SharedStreamingPacket packet);
    void onPacketReceived(lumivex::SharedStreamingPacket packet);

    void sendDevicePacket(netrep::Flags groups);
    void sendCameraPacket(std::uint32_t cameraUid, netrep::Flags groups);
    void sendEraseCameraPacket(std::uint32_t cameraUid);
    void sendFundamentalStereoMatrix(std::uint32_t leftUid, std::uint32_t rightUid);
    void sendEraseFundamentalStereoMatrix(std::uint32_t leftUid, std::uint32_t rightUid);
    void sendDeviceSetIRDimmer(std::int32_t level);
    void sendDeviceSetShutter(bool open);

protected:
    virtual void onMessage(const fbs::ConnectionRequest* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::Device* table, const SharedStreamingPacket& packet);
    virtual void onMessage(const fbs::Camera* table, const SharedStreamingPacket& packet);
    virtual void onMessage(const fbs::EraseCameraRequest* table, const SharedStreamingPacket& packet);
    virtual void onMessage(const net::fbs::DeviceFrame* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const net::fbs::Frame* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::DeviceFrameAck* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::FrameAck* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::ErrorReport* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::CameraConfig* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::DeviceConfig* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::FundamentalStereoMatrix* table, const SharedStreamingPacket& packet);
    virtual void onMessage(const fbs::ConnectionDone* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessageDepthMap(const net::fbs::Frame* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessageDepthMap(const fbs::FrameAck* table, const SharedStreamingPacket& packet) = 0;
    virtual void onMessage(const fbs::DeviceSetIRDimmer* table, const SharedStreamingPacket& packet);
    virtual void onMessage(const fbs::DeviceSetShutter* table, const SharedStreamingPacket& packet);
    virtual void onConnectionDone() = 0;
    // Whether the observer's model changes go out now.
    virtual bool mirroring() const { return true; }

    // Whether a camera uid fits the 8-bit fields; logs the refusal when not.
    bool acceptsCameraUid(std::uint32_t cameraUid, const char* what) const;
    // Finishes a packet at `root` with the type's identifier, or drops it for offset 0.
    SharedStreamingPacket finish(const std::shared_ptr<OutgoingPacket>& packet, flatbuffers::uoffset_t root);
    void forgetWorker() override { _outbox = nullptr; }

private:
    template <class Table>
    bool dispatch(const SharedStreamingPacket& packet, bool depthMap = false);
    // The verified root of the payload, or null.
    template <class Table>
    const Table* verified(const StreamingPacket& packet) const;
    void refuseUnverified();

    QPointer<Device> _device;
    const bool _isServer;
    StreamingDeviceObserver* _observer = nullptr;
    // Used in the socket's thread; the worker holds a packet until the system took it, and a
    // packet is built into again only once nobody else holds it.
    SendRing _sendRing {SEND_POOL_LIMIT};
    // A child of the socket: the current worker's packets wait there for the socket's thread.
    common::qt::TInbox<StreamingPacket>* _inbox;
    // A child of the current worker thread's worker: packets to send wait there for that thread;
    // null without a worker thread, where they go straight to the worker.
    common::qt::TInbox<StreamingPacket>* _outbox = nullptr;
    // Packets the peer should not send: a flood of them must not bury the log.
    common::qt::RateLimitedLogger<Timestamp> _refusals;
};

} // namespace lumivex
