#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace common::testing {

// A peer on a thread of its own that connects to 127.0.0.1 at `port` and writes `chunk` again
// and again, as fast as the connection takes it, until `enough` holds (asked on its thread
// before each chunk), the connection ends or it is stopped: what a flood does to the thread
// that receives it shows while the flood goes on.
class FloodingTcpPeer {
public:
    FloodingTcpPeer(quint16 port, QByteArray chunk, std::function<bool()> enough);
    ~FloodingTcpPeer();
    FloodingTcpPeer(const FloodingTcpPeer&) = delete;
    FloodingTcpPeer& operator=(const FloodingTcpPeer&) = delete;

    // Whether the connection was made.
    bool connected() const { return _fd >= 0; }
    // False once the flood has ended, for whatever reason.
    bool flooding() const { return _flooding; }
    std::uint64_t chunksWritten() const { return _chunks; }
    // Ends the flood, waits for its thread and closes the connection.
    void stop();

private:
    void run();

    const QByteArray _chunk;
    const std::function<bool()> _enough;
    int _fd = -1;
    std::atomic<bool> _stopping {false};
    std::atomic<bool> _flooding {true};
    std::atomic<std::uint64_t> _chunks {0};
    std::thread _thread;
};

} // namespace common::testing
