/*
 * Moves bytes from the connection through the extractor to jsonAvailable, within the read budget.
 * A pass of onDataAvailable ends when the connection is empty, the pass amount is used or the
 * interval's bytes are gone; if bytes wait in the last two cases, it arranges its own next call,
 * queued or by timer. Texts are counted apart from read bytes, as they are emitted. With shares,
 * the worker is a member from setReadBudget until it is destroyed.
 */
#include "sensors/nettcpjson/SocketWorker.h"

#include "net/tcp/Timestamp.h"

#include "common/Timestamp.h"
#include "common/qt/OneShotTimer.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace nettcpjson {

SocketWorker::SocketWorker(QObject* parent)
    : net::tcp::SocketWorker(parent)
    , _readBuffer(DEFAULT_BUFFER_SIZE)
{
}

SocketWorker::~SocketWorker()
{
    if (_shares)
        _shares->leave(_member);
}

void SocketWorker::setReadBudget(const ReadBudget& budget, std::shared_ptr<BudgetShares> shares)
{
    _budget = budget;
    // The member number belongs to the old shares, so it leaves them before they are replaced.
    if (_shares)
        _shares->leave(_member);
    _shares = std::move(shares);
    if (_shares)
        _member = _shares->join(_budget);
}

std::uint64_t SocketWorker::limit(std::uint64_t own, std::uint64_t server) const
{
    return _shares ? std::min(own, _shares->partOf(server)) : own;
}

void SocketWorker::onConnected()
{
    net::tcp::SocketWorker::onConnected();
    // A new connection never continues the unfinished object of the one before.
    _extractor.clear();
}

void SocketWorker::onDataAvailable()
{
    const std::uint64_t now = net::tcp::Timestamp::now();
    beginIntervalIfDue(now);
    std::uint64_t taken = 0;
    while (bytesAvailable() > 0) {
        const std::uint64_t readable = takeReadable();
        if (readable == 0) {
            resumeAtNextInterval(now);
            return;
        }
        const qint64 count = read(_readBuffer.data(), qint64(readable));
        // A negative count from a failed read would be huge as unsigned; as 0 it hands back all
        // that was taken for the read. A read of 1000 out of 4096 hands back 3096.
        const auto bytes = std::uint64_t(std::max<qint64>(count, 0));
        if (_shares)
            _shares->giveBackRead(_member, readable - bytes);
        const bool framed = count > 0 && _extractor.extract(_readBuffer.data(), std::size_t(count));
        emitAvailable();
        if (!framed) {
            closeAndRestart();
            return;
        }
        _intervalRead += bytes;
        taken += bytes;
        // Checked after the read, so a pass may go past its amount by less than one buffer.
        if (taken >= _budget.passBytes) {
            if (bytesAvailable() > 0)
                resumeLater();
            return;
        }
    }
}

void SocketWorker::beginIntervalIfDue(std::uint64_t now)
{
    const std::uint64_t start = _shares ? _shares->intervalAt(now, _budget.intervalMs)
                                        : common::intervalStartAt(_intervalStart, now, _budget.intervalMs);
    // Another worker may have begun the shared interval already; the changed start tells this one
    // to reset its own counts.
    if (start == _intervalStart)
        return;
    _intervalStart = start;
    _intervalRead = 0;
    _intervalTexts = 0;
    _intervalBytes = 0;
}

std::uint64_t SocketWorker::takeReadable()
{
    const std::uint64_t readBytes = limit(_budget.readBytes, _budget.serverReadBytes);
    // The part may shrink as connections join: with 50000 bytes read and a part now of 40000, the
    // inner min leaves 0 instead of wrapping.
    const std::uint64_t left = std::min<std::uint64_t>(readBytes - std::min(readBytes, _intervalRead), _readBuffer.size());
    return _shares ? _shares->takeRead(_member, left) : left;
}

void SocketWorker::resumeLater()
{
    if (_resumeQueued)
        return;
    _resumeQueued = true;
    // Posted behind what is queued already: those events come first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the pass, which may need to queue another.
            _resumeQueued = false;
            onDataAvailable();
        },
        Qt::QueuedConnection);
}

// The bytes wait in the system meanwhile, and the socket's own buffer is bounded: the peer is
// slowed down by the connection's flow control, not read into memory.
void SocketWorker::resumeAtNextInterval(std::uint64_t now)
{
    if (!_intervalEnd) {
        _intervalEnd = new common::qt::OneShotTimer(this);
        _intervalEnd->setObjectName(QStringLiteral("intervalEnd"));
        connect(_intervalEnd, &common::qt::OneShotTimer::timeout, this, &SocketWorker::onDataAvailable);
    }
    // A timer that wakes before the clock says the interval ended only sets itself again.
    const std::uint64_t left = _budget.intervalMs - (now - _intervalStart);
    // An interval of 100 ms begun at 1000 leaves 60 at 1040. The unsigned arithmetic also holds
    // when a shared start is just ahead: 1099 against a start of 1100 leaves 101.
    if (!_intervalEnd->isActive())
        _intervalEnd->start(int(std::min<std::uint64_t>(left, std::numeric_limits<int>::max())));
}

void SocketWorker::emitAvailable()
{
    for (const auto& text : _extractor.takeAvailableStrings()) {
        if (withinBudget(text.size()))
            emit jsonAvailable(QString::fromUtf8(text.data(), int(text.size())));
        else
            lineLog().warn("[{}] Drop a message: over the budget of {} messages or {} bytes in {} ms", fmt::ptr(this),
                limit(_budget.texts, _budget.serverTexts), limit(_budget.bytes, _budget.serverBytes), _budget.intervalMs);
    }
}

bool SocketWorker::withinBudget(std::size_t size)
{
    // takeText comes last because it spends server amounts when it succeeds, and a text over the
    // connection's own limits must not cost those. Bytes are compared before the size is added: at
    // 131000 of 131072 a text of 5000 can still pass, and the next is dropped.
    if (_intervalTexts >= limit(_budget.texts, _budget.serverTexts)
        || _intervalBytes >= limit(_budget.bytes, _budget.serverBytes)
        || (_shares && !_shares->takeText(_member, size)))
        return false;
    ++_intervalTexts;
    _intervalBytes += size;
    return true;
}

void SocketWorker::sendJson(QString s)
{
    const QByteArray bytes = s.toUtf8();
    // An empty text has nothing to write; it is not a failed write.
    if (!bytes.isEmpty() && write(bytes.constData(), bytes.size()) == 0)
        closeAndRestart();
}

void SocketWorker::setBufferSize(uint bufferSize)
{
    // With an empty buffer takeReadable would return 0 each time, and nothing would be read again.
    if (bufferSize != 0)
        _readBuffer.resize(bufferSize);
}

} // namespace nettcpjson
