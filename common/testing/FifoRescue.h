#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace common::testing {

// Opens the FIFO for writing if a reader still waits on it after a generous while, so that a
// reader that waits for a writer comes back (and its test fails) rather than hanging.
class FifoRescue {
public:
    explicit FifoRescue(const QString& path)
        : _thread([this, name = QFile::encodeName(path)] {
            std::unique_lock<std::mutex> lock(_mutex);
            if (_ended.wait_for(lock, std::chrono::seconds(30), [this] { return _done; }))
                return;
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }
    ~FifoRescue()
    {
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _done = true;
        }
        _ended.notify_all();
        _thread.join();
    }

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _done = false;
    std::thread _thread;
};

} // namespace common::testing
