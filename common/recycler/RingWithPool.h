#pragma once

#include "common/recycler/Circular.h"
#include "common/recycler/Pool.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace recycler {

// A ring of N reusable shared objects (Circular) and, when neither slot the ring looks at is
// free (objects held out of order, or more in flight than the ring holds), a pool of up to
// `poolLimit` more (Pool), so that a stream of objects whose holders let go of them in any order
// allocates nothing once warm. Never replaces an object still held elsewhere. Used from its
// owner's thread only; other threads may hold and release what it handed out (`isFree`).
template <class T, std::size_t N>
class RingWithPool {
public:
    explicit RingWithPool(std::size_t poolLimit)
        : _pool(poolLimit)
    {
    }

    template <class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        if (auto object = _ring.tryMake(args...))
            return object;
        return _pool.make(std::forward<Args>(args)...);
    }

    // Null rather than an object neither the ring nor the pool would keep.
    template <class... Args>
    std::shared_ptr<T> tryMake(Args&&... args)
    {
        if (auto object = _ring.tryMake(args...))
            return object;
        return _pool.tryMake(std::forward<Args>(args)...);
    }

    // Drops every object; those others hold live on.
    void clear()
    {
        _ring.clear();
        _pool.clear();
    }

    // Keeps only the objects nobody else holds.
    void compact()
    {
        _ring.compact();
        _pool.compact();
    }

    Circular<T, N>& ring() { return _ring; }
    const Circular<T, N>& ring() const { return _ring; }
    const Pool<T>& pool() const { return _pool; }

private:
    Circular<T, N> _ring;
    Pool<T> _pool;
};

} // namespace recycler
