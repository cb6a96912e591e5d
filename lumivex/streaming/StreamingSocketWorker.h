#pragma once

#include "lumivex/streaming/StreamingPacket.h"
#include "lumivex/streaming/StreamingPacketReader.h"

#include "net/tcp/SocketWorker.h"

namespace lumivex {

// Owns the TCP connection of one streaming socket: reads it into packets (StreamingPacketReader)
// handed up with `received`, and writes each packet it is sent as header then payload. A broken
// stream closes the connection and restarts it (a device-side connection stays closed).
class StreamingSocketWorker : public ::net::tcp::SocketWorker {
    Q_OBJECT

public:
    explicit StreamingSocketWorker(QObject* parent = nullptr);

    const StreamingPacketReader& reader() const { return _reader; }

Q_SIGNALS:
    void received(lumivex::SharedStreamingPacket packet);

public Q_SLOTS:
    void send(lumivex::SharedStreamingPacket packet);
    void setUseCrc(bool useCrc);
    void setMaxPayloadSize(qulonglong value);
    void resetCurrentBuffer();

    void onDataAvailable() override;
    void onConnected() override;
    void onDisconnected() override;

private:
    StreamingPacketReader _reader;
};

} // namespace lumivex
