#pragma once

#include "lumivex/net/tcp/Socket.h"

#include <QByteArray>

#include <vector>

namespace tesmir::testing {

// A tracking-core socket that connects at once, inside the process: started, it is connected to
// whatever address it is given; what is sent to it is kept as finished messages. For the fuzz
// entry and the tests that feed the engine packets directly.
class InProcessVornSocket : public lumivex::net::tcp::Socket {
    Q_OBJECT

public:
    explicit InProcessVornSocket(QObject* parent = nullptr);

    using lumivex::net::tcp::Socket::start;
    bool start() override { return start(peerAddress(), peerPort()); }
    bool start(QString host, quint16 port) override;
    bool stop() override;

    // Every message sent since the last `clearSent`, each a finished buffer.
    const std::vector<QByteArray>& sent() const { return _sent; }
    void clearSent() { _sent.clear(); }
    // Without keeping, sent messages are only counted: a benchmark then sees the engine alone.
    void setKeeping(bool keeping) { _keeping = keeping; }
    std::size_t sentCount() const { return _sentCount; }
    // Starts so far: a restart of the link counts one.
    int starts() const { return _starts; }

private:
    int _starts = 0;
    bool _keeping = true;
    std::size_t _sentCount = 0;
    std::vector<QByteArray> _sent;
};

} // namespace tesmir::testing
