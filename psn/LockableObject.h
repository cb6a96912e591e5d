#pragma once

#include <mutex>

namespace psn {

// One mutex for an object shared between its owner's thread and a sender's thread; usable with
// std::lock_guard and std::unique_lock.
class LockableObject {
public:
    void lock() { _mutex.lock(); }
    void unlock() { _mutex.unlock(); }
    bool try_lock() { return _mutex.try_lock(); }

private:
    std::mutex _mutex;
};

} // namespace psn
