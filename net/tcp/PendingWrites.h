#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace net::tcp {

// Bytes accepted for writing that wait for room in the system, in order: each kept alive by its
// owner, or copied when it has none, a short one (a header) into its entry, so that it costs no
// allocation. The entries stay in one vector that keeps its capacity, so a steady backlog
// allocates nothing. Used in the worker's thread only.
class PendingWrites {
public:
    static constexpr qint64 INLINE_BYTES = 16;

    bool empty() const { return _front == _entries.size(); }
    // Bytes still waiting, all entries together.
    qint64 bytes() const { return _bytes; }
    void push(std::shared_ptr<const void> owner, const char* data, qint64 length);
    // What remains of the first entry; not for an empty queue.
    const char* frontData() const;
    qint64 frontLength() const { return _entries[_front].length; }
    // Takes `count` bytes off the first entry, and the entry once it is done.
    void consume(qint64 count);
    void clear();

private:
    struct Entry {
        std::shared_ptr<const void> owner;
        // Within the owner's bytes; null for bytes kept in the entry.
        const char* data = nullptr;
        std::array<char, INLINE_BYTES> bytes {};
        qint64 offset = 0;
        qint64 length = 0;
    };

    std::vector<Entry> _entries;
    std::size_t _front = 0;
    qint64 _bytes = 0;
};

} // namespace net::tcp
