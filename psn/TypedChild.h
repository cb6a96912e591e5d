#pragma once

#include "common/recycler/Circular.h"
#include "psn/Chunk.h"

#include <memory>
#include <utility>

namespace psn {

// One known child kind of a parent chunk: the typed member, attached to the parent under its
// own id, and a cache with the child last made for the kind, which is reused only once nobody
// else holds it (a reader keeping a child keeps it from being overwritten).
template <class T>
class TypedChild {
public:
    T* get() const { return _member.get(); }
    const std::shared_ptr<T>& shared() const { return _member; }

    // Replaces the member: the previous one leaves the parent without notification, a
    // non-empty new one is attached.
    void set(Chunk& parent, std::shared_ptr<T> child)
    {
        if (_member)
            parent.removeChunkProtected(_member.get());
        _member = std::move(child);
        if (_member)
            parent.appendChunk(_member);
    }

    // The parent's remove notification: the member is emptied when it is the removed chunk.
    void forget(const Chunk* removed)
    {
        if (_member.get() == removed)
            _member.reset();
    }

    void clear() { _member.reset(); }

    // Writes `values` into the member, which is made (or taken from the cache) when empty.
    template <class... Values>
    void create(Chunk& parent, const Values&... values)
    {
        if (_member) {
            _member->reset(values...);
            return;
        }
        if (recycler::isFree(_cache))
            _cache->reset(values...);
        else
            _cache = std::make_shared<T>(values..., T::DEFAULT_ID);
        set(parent, _cache);
    }

    // The child that receives a received sub-chunk of this kind. The first of a packet becomes
    // the member; a repeated one is offered to the parent, which refuses it, and is read and
    // dropped.
    std::shared_ptr<T> inflate(Chunk& parent, std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    {
        if (recycler::isFree(_cache))
            static_cast<Chunk&>(*_cache).reset(id, dataLen, hasSubChunk);
        else
            _cache = std::make_shared<T>(id, dataLen, hasSubChunk);
        if (_member)
            parent.appendChunk(_cache);
        else
            set(parent, _cache);
        return _cache;
    }

private:
    std::shared_ptr<T> _member;
    std::shared_ptr<T> _cache;
};

} // namespace psn
