#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace recycler {

// True when `object` is held by this reference alone, so its owner may reuse it. Every other
// holder's last access ends with the release decrement of its reference; copying and dropping
// the pointer here reads that count with acquire order, so the reuse happens after those
// accesses (visibly to ThreadSanitizer too, which does not model a lone fence).
template <class T>
bool isFree(const std::shared_ptr<T>& object)
{
    if (!object || object.use_count() != 1)
        return false;
    const std::shared_ptr<T> probe(object);
    return true;
}

// A ring of reusable shared objects, N slots at first. Only the owner's thread calls it; other
// threads may hold and release what it handed out, which is why a slot counts as free only
// through `isFree`. Only slot 0 and the slot after the last one used are looked at for reuse.
// `make(args...)` hands back an object only the ring still holds, prepared with
// `reset(args...)`, or constructs `T(args...)` into the next slot, whose previous object lives
// on while others hold it.
template <class T, std::size_t N>
class Circular {
    static_assert(N > 0, "a ring needs a slot");

public:
    template <class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        if (auto object = tryMake(args...))
            return object;
        return place(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // Like make(), but never replaces an object that is still held: null when every slot is
    // filled and neither slot that reuse looks at is free.
    template <class... Args>
    std::shared_ptr<T> tryMake(Args&&... args)
    {
        if (_filled > 0) {
            if (isFree(_slots[0]))
                return take(0, std::forward<Args>(args)...);
            const auto next = _cursor + 1;
            if (next < _filled && isFree(_slots[next]))
                return take(next, std::forward<Args>(args)...);
        }
        if (_filled == _slots.size())
            return nullptr;
        return place(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // Keeps only the objects nobody else holds, moved to the front in slot order; drops the
    // ring's references to the others.
    void compact()
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (isFree(_slots[i])) {
                if (i != kept)
                    _slots[kept] = std::move(_slots[i]);
                ++kept;
            } else {
                _slots[i].reset();
            }
        }
        for (std::size_t i = kept; i < _slots.size(); ++i)
            _slots[i].reset();
        _filled = kept;
        _cursor = 0;
    }

    // Drops every object; those others hold live on.
    void clear()
    {
        for (auto& slot : _slots)
            slot.reset();
        _filled = 0;
        _cursor = 0;
    }

    // Empty slots of that number in place of the ring; false, and nothing changed, for 0.
    bool resize(std::size_t capacity)
    {
        if (capacity == 0)
            return false;
        _slots.assign(capacity, nullptr);
        _filled = 0;
        _cursor = 0;
        return true;
    }

    std::size_t filled() const { return _filled; }
    std::size_t cursor() const { return _cursor; }
    std::size_t capacity() const { return _slots.size(); }
    const std::shared_ptr<T>& slot(std::size_t index) const { return _slots[index]; }

private:
    template <class... Args>
    std::shared_ptr<T> take(std::size_t slot, Args&&... args)
    {
        _cursor = slot;
        _slots[slot]->reset(std::forward<Args>(args)...);
        return _slots[slot];
    }

    std::shared_ptr<T> place(std::shared_ptr<T> object)
    {
        if (_filled < _slots.size())
            ++_filled;
        _cursor = _cursor + 1 < _filled ? _cursor + 1 : 0;
        _slots[_cursor] = object;
        return object;
    }

    std::vector<std::shared_ptr<T>> _slots = std::vector<std::shared_ptr<T>>(N);
    std::size_t _cursor = 0;
    std::size_t _filled = 0;
};

} // namespace recycler
