#pragma once

#include "sensors/nettcpjson/Extractor.h"
#include "sensors/nettcpjson/ReadBudget.h"

#include "net/tcp/SocketWorker.h"

#include <cstdint>
#include <vector>

namespace nettcpjson {

// Reads the connection into the extractor and emits each complete object text; writes texts
// to the peer as they are. A framing error closes the connection, after the objects completed
// before it were emitted. What a peer may cost the worker's thread is held to its ReadBudget.
class SocketWorker : public net::tcp::SocketWorker {
    Q_OBJECT

public:
    static constexpr std::size_t DEFAULT_BUFFER_SIZE = 4096;

    explicit SocketWorker(QObject* parent = nullptr);

    // Most bytes one read takes from the connection.
    std::size_t bufferSize() const { return _readBuffer.size(); }
    // Before the worker starts: it lives in its thread afterwards.
    void setReadBudget(const ReadBudget& budget) { _budget = budget; }

signals:
    void jsonAvailable(QString s);

public slots:
    void onConnected() override;
    void onDataAvailable() override;
    void sendJson(QString s);
    // 0 is ignored.
    void setBufferSize(uint bufferSize);

private:
    void emitAvailable(std::uint64_t now);
    bool withinBudget(std::uint64_t now, std::size_t size);
    // The next pass, once the thread's other events had their turn.
    void resumeLater();

    std::vector<std::uint8_t> _readBuffer;
    Extractor _extractor;
    ReadBudget _budget;
    bool _resumeQueued = false;
    // The current interval of the budget and what went to the receiver in it.
    std::uint64_t _intervalStart = 0;
    std::uint32_t _intervalTexts = 0;
    std::uint64_t _intervalBytes = 0;
};

} // namespace nettcpjson
