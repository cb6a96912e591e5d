#pragma once

#include "common/recycler/Circular.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace recycler {

// Reusable shared objects without the ring's order, for bursts that keep more in flight than a
// ring holds: any object the pool alone holds is reused, looking first after the one taken
// last, as objects mostly come back in the order they went. Up to `limit` objects are kept;
// beyond, made objects are not. Used from its owner's thread only, like the ring (`isFree`).
template <class T>
class Pool {
public:
    explicit Pool(std::size_t limit)
        : _limit(limit)
    {
    }

    template <class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        if (auto object = reuse(args...))
            return object;
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        keep(object);
        return object;
    }

    // Like make(), but null rather than an object the pool would not keep: when none is free
    // and the pool holds `limit` objects already.
    template <class... Args>
    std::shared_ptr<T> tryMake(Args&&... args)
    {
        if (auto object = reuse(args...))
            return object;
        if (_objects.size() >= _limit)
            return nullptr;
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        keep(object);
        return object;
    }

    std::size_t size() const { return _objects.size(); }

    // Lets every object go; those still held elsewhere live on.
    void clear()
    {
        _objects.clear();
        _next = 0;
    }

    // Keeps only the objects nobody else holds.
    void compact()
    {
        std::vector<std::shared_ptr<T>> kept;
        for (auto& object : _objects) {
            if (isFree(object))
                kept.push_back(std::move(object));
        }
        _objects = std::move(kept);
        _next = 0;
    }

private:
    template <class... Args>
    std::shared_ptr<T> reuse(Args&&... args)
    {
        const std::size_t count = _objects.size();
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t i = (_next + step) % count;
            if (isFree(_objects[i])) {
                _next = i + 1;
                _objects[i]->reset(std::forward<Args>(args)...);
                return _objects[i];
            }
        }
        return nullptr;
    }

    void keep(const std::shared_ptr<T>& object)
    {
        if (_objects.size() < _limit) {
            _objects.push_back(object);
            _next = _objects.size();
        }
    }

    std::vector<std::shared_ptr<T>> _objects;
    std::size_t _limit;
    std::size_t _next = 0;
};

} // namespace recycler
