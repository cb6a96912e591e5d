/*
 * Keeps breadcrumbs in fixed slots addressed by a running count, so a new entry overwrites the
 * oldest instead of moving the others. The count goes up only after a slot is filled, and both
 * readers walk from the oldest kept entry up to it.
 */
#include "platform/crashreport/BreadcrumbRing.h"

#include "platform/crashreport/SignalSafe.h"

#include <cstring>

namespace crashreport {

void BreadcrumbRing::clear()
{
    // The slots keep their bytes; a zero count alone leaves the readers nothing to walk.
    _count.store(0);
}

bool BreadcrumbRing::add(const QByteArray& json)
{
    if (static_cast<std::size_t>(json.size()) > SLOT_BYTES)
        return false;
    const std::uint64_t count = _count.load();
    // At count 130 this is slot 30, which held entry 30.
    Slot& slot = _slots[count % CAPACITY];
    slot.sequence.fetch_add(1);
    std::memcpy(slot.bytes, json.constData(), static_cast<std::size_t>(json.size()));
    slot.size = static_cast<std::uint32_t>(json.size());
    slot.sequence.fetch_add(1);
    _count.store(count + 1);
    return true;
}

QByteArray BreadcrumbRing::joined() const
{
    QByteArray all;
    const std::uint64_t count = _count.load();
    for (std::uint64_t i = firstKept(count); i < count; ++i) {
        const Slot& slot = _slots[i % CAPACITY];
        if (!all.isEmpty())
            all += ',';
        all.append(slot.bytes, static_cast<int>(slot.size));
    }
    return all;
}

void BreadcrumbRing::writeTo(int fd) const
{
    const std::uint64_t count = _count.load();
    bool first = true;
    for (std::uint64_t i = firstKept(count); i < count; ++i) {
        const Slot& slot = _slots[i % CAPACITY];
        const std::uint32_t before = slot.sequence.load();
        const std::uint32_t size = slot.size;
        if ((before & 1u) != 0 || size > SLOT_BYTES)
            continue;
        // Copied before the second sequence check, since bytes already written to `fd` could not
        // be taken back.
        std::memcpy(_scratch, slot.bytes, size);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (slot.sequence.load(std::memory_order_relaxed) != before)
            continue;
        // Not a test on `i`: the oldest slot may have been skipped.
        if (!first)
            signalsafe::writeAll(fd, ",", 1);
        signalsafe::writeAll(fd, _scratch, size);
        first = false;
    }
}

} // namespace crashreport
