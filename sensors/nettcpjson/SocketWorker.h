#pragma once

#include "sensors/nettcpjson/Extractor.h"

#include "net/tcp/SocketWorker.h"

#include <cstdint>
#include <vector>

namespace nettcpjson {

// Reads the connection into the extractor and emits each complete object text; writes texts
// to the peer as they are. A framing error closes the connection, after the objects completed
// before it were emitted.
class SocketWorker : public net::tcp::SocketWorker {
    Q_OBJECT

public:
    static constexpr std::size_t DEFAULT_BUFFER_SIZE = 4096;

    explicit SocketWorker(QObject* parent = nullptr);

    // Most bytes one read takes from the connection.
    std::size_t bufferSize() const { return _readBuffer.size(); }

signals:
    void jsonAvailable(QString s);

public slots:
    void onConnected() override;
    void onDataAvailable() override;
    void sendJson(QString s);
    // 0 is ignored.
    void setBufferSize(uint bufferSize);

private:
    void emitAvailable();

    std::vector<std::uint8_t> _readBuffer;
    Extractor _extractor;
};

} // namespace nettcpjson
