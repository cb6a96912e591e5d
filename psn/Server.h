#pragma once

#include "psn/AbstractServer.h"

#include <QTimer>

#include <cstdint>
#include <optional>

namespace psn {

class Tracker;

// The working PosiStageNet endpoint: configures its adapter (a MulticastServer) from its settings,
// sends its tracker list as INFO and DATA on two timers while the output is enabled, and hands
// received packets to its client list while the input is enabled. Nothing runs before `start`.
// The adapter and both lists are the creator's; they must outlive the server. Main thread only.
class Server : public AbstractServer {
    Q_OBJECT

public:
    // Largest MTU stored and applied: a larger packet is no PosiStageNet packet.
    static constexpr ushort MAX_MTU = 1500;
    static constexpr uchar MIN_STRING_MAX_SIZE = 8;

    explicit Server(QObject* parent = nullptr);
    ~Server() override;

    bool setInputEnabled(const bool& value) override;
    bool setOutputEnabled(const bool& value) override;
    bool setMulticastGroup(const QString& value) override;
    bool setMulticastPort(const ushort& value) override;
    bool setMulticastTxPort(const ushort& value) override;
    bool setMulticastTtl(const uchar& value) override;
    bool setMulticastMtu(const ushort& value) override;
    bool setMulticastLoopback(const bool& value) override;
    bool setIgnoreWrongPortPackets(const bool& value) override;
    bool setName(const QString& value) override;
    bool setProtocolMajorVersion(const uchar& value) override;
    bool setProtocolMinorVersion(const uchar& value) override;
    bool setInfoPacketFrequency(const double& value) override;
    bool setDataPacketFrequency(const double& value) override;
    bool setOptimizedDataPacketFrequency(const double& value) override;
    bool setOptimizeDataPackets(const bool& value) override;
    bool setOptimizedMinimalSend(const uchar& value) override;
    bool setStringMaxSize(const uchar& value) override;
    bool setAdapter(MulticastServer* const& value) override;
    bool setTrackers(TrackerList* const& value) override;
    bool setClients(ClientList* const& value) override;

    // Milliseconds between two full sends of optimised DATA; 0 makes every tick a full send.
    std::int64_t fullSendPeriod() const { return _fullSendPeriod; }
    // The timers exist only while the output is started.
    const QTimer* infoTimer() const { return _infoTimer; }
    const QTimer* dataTimer() const { return _dataTimer; }

    // Stops the timer for a frequency of 0 or below, else runs it every 1000 / frequency ms.
    static void setFrequencyToTimer(QTimer* timer, double frequency);

public slots:
    bool start() override;
    bool stop() override;
    void evaluateInfoPacketFrequency();
    void evaluateDataPacketFrequency();
    void onSendInfoPacket();
    void onSendDataPacket();

private:
    bool startMulticastServer();
    void stopMulticastServer();
    void connectToMulticastServer();
    void disconnectFromMulticastServer();
    bool startOutputServer();
    void stopOutputServer();
    void sendLater(QTimer* timer, void (Server::*send)());
    bool startInputServer();
    bool stopInputServer();
    void connectToTrackers();
    void disconnectFromTrackers();
    void connectToTracker(Tracker* tracker);
    void disconnectFromTracker(Tracker* tracker);
    void updateTrackerInMulticastServer(Tracker* tracker, bool isNew, bool full);
    bool canSend() const;
    // The socket binds to any IPv4 address for an IPv4 group, where a dual-stack bind could not
    // take the membership; else to the transport's default.
    void applyBindAddress();

    std::int64_t _fullSendPeriod = 1000;
    QTimer* _infoTimer = nullptr;
    QTimer* _dataTimer = nullptr;
    // psn::Timestamp of the last full send, while the output runs optimised.
    std::optional<std::uint64_t> _lastFullSend;
    bool _outputStarted = false;
    bool _inputStarted = false;
    QList<QMetaObject::Connection> _trackerListConnections;
    QList<QMetaObject::Connection> _inputConnections;
};

} // namespace psn
