#pragma once

#include "common/recycler/Circular.h"
#include "psn/Chunk.h"

namespace psn {

// A chunk whose sub-chunks are all of kind T, keyed by id: received ones come from a ring of N
// recycled children (N is the ring's size, not a limit: the 256 sub-chunks of any chunk are).
template <class T, std::size_t N>
class ChunkList : public Chunk {
public:
    using Index = ChunkMap<T>;
    using Chunk::Chunk;

    // The attached children, ascending by id.
    const Index& index() const { return _index; }
    T* find(std::uint16_t id) const { return _index.find(id); }

    using Chunk::reset;
    // Also drops the index and keeps in the ring only the children nobody else holds.
    void reset() override
    {
        Chunk::reset();
        _index.clear();
        _ring.compact();
    }

    // Attaches `child` under `id` (its own id, as callers make it). ALREADY_EXISTS when the
    // index holds the id, or the code of a refused attach; the index stays unchanged then.
    int insert(std::uint16_t id, std::shared_ptr<T> child)
    {
        if (_index.find(id))
            return ALREADY_EXISTS;
        const auto result = appendChunk(child);
        if (result == OK)
            _index.insert(id, std::move(child));
        return result;
    }

protected:
    // The child of `id`, taken from the ring and attached when the index lacks it; the code of
    // a refused attach otherwise (the child is then neither attached nor indexed).
    int getOrMake(std::uint16_t id, T*& child)
    {
        child = _index.find(id);
        if (child)
            return OK;
        auto made = _ring.make(id, std::uint16_t(0), false);
        const auto result = insert(id, made);
        if (result == OK)
            child = made.get();
        return result;
    }

    void onRemoveChunk(Chunk* removed) override { _index.erase(removed->id()); }

    std::shared_ptr<Chunk> inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk) override
    {
        auto child = _ring.make(id, dataLen, hasSubChunk);
        if (appendChunk(child) == OK)
            _index.insert(id, child);
        return child;
    }

private:
    recycler::Circular<T, N> _ring;
    Index _index;
};

} // namespace psn
