#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace common::testing {

// Ends the program with an error when the GUI thread stops answering for `limit`: a test whose
// renderer hangs fails at once instead of holding its suite until CTest's timeout. Made and
// ended on the GUI thread.
class GuiWatchdog : public QObject {
public:
    explicit GuiWatchdog(std::chrono::seconds limit, QObject* parent = nullptr);
    ~GuiWatchdog() override;

private:
    void watch();

    const std::chrono::seconds _limit;
    QTimer _heartbeat;
    std::atomic<std::chrono::steady_clock::rep> _lastBeat;
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stop = false;
    std::thread _watcher;
};

} // namespace common::testing
