#pragma once

#include <QByteArray>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace crashreport {

// The last CAPACITY breadcrumbs, each kept as its JSON text in a fixed slot, so that a fatal
// signal handler can still write them without allocating. Adding and reading under the
// reporter's mutex; writeTo, from the signal handler, skips any slot being rewritten meanwhile
// (each slot carries a sequence number that is odd while its bytes change).
class BreadcrumbRing {
public:
    static constexpr std::size_t CAPACITY = 100;
    static constexpr std::size_t SLOT_BYTES = 2048;

    void clear();
    // False, with nothing kept, when `json` is longer than a slot.
    bool add(const QByteArray& json);
    // The breadcrumbs, oldest first, separated by commas.
    QByteArray joined() const;
    // The same, written to `fd`; async-signal-safe, for one caller at a time.
    void writeTo(int fd) const;

private:
    struct Slot {
        std::atomic<std::uint32_t> sequence{0};
        std::uint32_t size = 0;
        char bytes[SLOT_BYTES];
    };

    std::uint64_t firstKept(std::uint64_t count) const { return count > CAPACITY ? count - CAPACITY : 0; }

    std::array<Slot, CAPACITY> _slots;
    std::atomic<std::uint64_t> _count{0};
    mutable char _scratch[SLOT_BYTES];
};

} // namespace crashreport
