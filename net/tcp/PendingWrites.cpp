/*
 * Keeps writes in order in one vector, with `_front` marking the first entry that still has bytes.
 * `push` appends; the caller reads `frontData` and reports through `consume` what it has dealt
 * with, and `_bytes` follows both. Finished entries stay before `_front` until a compaction or
 * until the queue runs empty.
 */
#include "net/tcp/PendingWrites.h"

#include <cstring>

namespace net::tcp {

namespace {

// Consumed entries at the front are dropped once they are at least this many and half of all.
constexpr std::size_t COMPACT_AFTER = 64;

} // namespace

void PendingWrites::push(std::shared_ptr<const void> owner, const char* data, qint64 length)
{
    Entry entry;
    entry.length = length;
    if (owner) {
        entry.owner = std::move(owner);
        entry.data = data;
    } else if (length <= INLINE_BYTES) {
        std::memcpy(entry.bytes.data(), data, std::size_t(length));
    } else {
        std::shared_ptr<char[]> copy(new char[std::size_t(length)]);
        std::memcpy(copy.get(), data, std::size_t(length));
        entry.data = copy.get();
        entry.owner = std::move(copy);
    }
    _bytes += length;
    _entries.push_back(std::move(entry));
}

const char* PendingWrites::frontData() const
{
    // Bytes kept in the entry are located here, not through a stored pointer, because entries move
    // when the vector grows or is compacted. Fetch the pointer again after each `push` or
    // `consume`.
    const Entry& front = _entries[_front];
    return front.data ? front.data : front.bytes.data() + front.offset;
}

void PendingWrites::consume(qint64 count)
{
    // `count` must not exceed `frontLength()`: one call never reaches into the next entry.
    Entry& front = _entries[_front];
    if (front.data)
        front.data += count;
    else
        front.offset += count;
    front.length -= count;
    _bytes -= count;
    if (front.length > 0)
        return;
    front.owner.reset();
    ++_front;
    if (_front == _entries.size()) {
        clear();
    } else if (_front >= COMPACT_AFTER && 2 * _front >= _entries.size()) {
        // Without further pushes, 150 entries are compacted when `_front` reaches 75, and 100
        // entries at 64.
        _entries.erase(_entries.begin(), _entries.begin() + std::ptrdiff_t(_front));
        _front = 0;
    }
}

void PendingWrites::clear()
{
    _entries.clear();
    _front = 0;
    _bytes = 0;
}

} // namespace net::tcp
