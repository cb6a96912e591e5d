#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <thread>

namespace common::testing {

// A peer on a thread of its own that connects to 127.0.0.1 at `port`, writes `chunk` and closes,
// again and again until it is stopped: what a peer that keeps reconnecting costs the thread that
// takes its connections, beside what it sends.
class ReconnectingTcpPeer {
public:
    ReconnectingTcpPeer(quint16 port, QByteArray chunk);
    ~ReconnectingTcpPeer();
    ReconnectingTcpPeer(const ReconnectingTcpPeer&) = delete;
    ReconnectingTcpPeer& operator=(const ReconnectingTcpPeer&) = delete;

    // Ends the loop and waits for its thread.
    void stop();

private:
    void run();

    const quint16 _port;
    const QByteArray _chunk;
    std::atomic<bool> _stopping {false};
    std::thread _thread;
};

} // namespace common::testing
