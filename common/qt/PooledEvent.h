#pragma once

#include <QEvent>

#include <cstddef>

namespace common::qt {

// An event whose memory comes from a fixed pool of slots shared by every thread, so that posting
// it allocates nothing while slots are free (the heap serves beyond). For events posted every
// turn or every burst; subclasses of up to SLOT_SIZE bytes fit a slot.
class PooledEvent : public QEvent {
public:
    static constexpr std::size_t SLOT_SIZE = 64;

    explicit PooledEvent(Type type)
        : QEvent(type)
    {
    }

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size);
};

} // namespace common::qt
