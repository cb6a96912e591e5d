#pragma once

#include "lumivex/net/TPacketSocketWorker.h"
#include "lumivex/streaming/StreamingPacket.h"
#include "lumivex/streaming/StreamingPacketReader.h"

namespace lumivex {

// Owns the TCP connection of one streaming socket: reads it into packets (StreamingPacketReader)
// handed up with `received`, and writes each packet it is sent as header then payload. A broken
// stream closes the connection and restarts it (a device-side connection stays closed).
class StreamingSocketWorker : public net::TPacketSocketWorker<StreamingPacketReader> {
    Q_OBJECT

public:
    explicit StreamingSocketWorker(QObject* parent = nullptr);

signals:
    void received(lumivex::SharedStreamingPacket packet);

public slots:
    void send(lumivex::SharedStreamingPacket packet);

    void onDisconnected() override;

protected:
    void deliver(const SharedStreamingPacket& packet) override;
    void reportBrokenStream(Status status) override;
};

} // namespace lumivex
