#pragma once

#include "sensors/nettcpjson/BudgetShares.h"
#include "sensors/nettcpjson/Extractor.h"
#include "sensors/nettcpjson/ReadBudget.h"

#include "net/tcp/SocketWorker.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace common::qt {
class OneShotTimer;
}

namespace nettcpjson {

// Reads the connection into the extractor and emits each complete object text; writes texts
// to the peer as they are. A framing error closes the connection, after the objects completed
// before it were emitted. What a peer may cost the worker's thread is held to its ReadBudget:
// once an interval's bytes are read, the connection rests until the transport's clock says the
// interval is over, and the extractor goes on where it stopped. A server's worker holds its part
// of the server's budget as long as it lives, and spends it in the server's intervals.
class SocketWorker : public net::tcp::SocketWorker {
    Q_OBJECT

public:
    static constexpr std::size_t DEFAULT_BUFFER_SIZE = 4096;

    explicit SocketWorker(QObject* parent = nullptr);
    ~SocketWorker() override;

    // Most bytes one read takes from the connection.
    std::size_t bufferSize() const { return _readBuffer.size(); }
    // Before the worker starts: it lives in its thread afterwards. With `shares`, the worker is
    // one of the connections that share the budget's server amounts.
    void setReadBudget(const ReadBudget& budget, std::shared_ptr<BudgetShares> shares = nullptr);

signals:
    void jsonAvailable(QString s);

public slots:
    void onConnected() override;
    void onDataAvailable() override;
    void sendJson(QString s);
    // 0 is ignored.
    void setBufferSize(uint bufferSize);

private:
    // A new interval of the budget once the current one is over at `now`.
    void beginIntervalIfDue(std::uint64_t now);
    // What the next read may take: the buffer, or less near the end of the interval's bytes,
    // taken from the server's when the worker shares them.
    std::uint64_t takeReadable();
    void emitAvailable();
    bool withinBudget(std::size_t size);
    // The least of this connection's `own` amount and its part of the server's.
    std::uint64_t limit(std::uint64_t own, std::uint64_t server) const;
    // The next pass, once the thread's other events had their turn.
    void resumeLater();
    // The next pass when the interval of `now` is over.
    void resumeAtNextInterval(std::uint64_t now);

    std::vector<std::uint8_t> _readBuffer;
    Extractor _extractor;
    ReadBudget _budget;
    std::shared_ptr<BudgetShares> _shares;
    BudgetShares::Member _member = 0;
    bool _resumeQueued = false;
    // Made at the first rest, in the worker's thread.
    common::qt::OneShotTimer* _intervalEnd = nullptr;
    // The current interval of the budget: what was read in it and what went to the receiver.
    std::uint64_t _intervalStart = 0;
    std::uint64_t _intervalRead = 0;
    std::uint32_t _intervalTexts = 0;
    std::uint64_t _intervalBytes = 0;
};

} // namespace nettcpjson
