#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>

namespace recycler {

// True when `object` is held by this reference alone, so its owner may reuse it. The count is
// read relaxed; the acquire fence after the test orders the reuse after every other holder's
// last access, which ends with the release decrement of its reference.
template <class T>
bool isFree(const std::shared_ptr<T>& object)
{
    if (!object || object.use_count() != 1)
        return false;
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
}

// A ring of N reusable shared objects. Only the owner's thread calls it; other threads may hold
// and release what it handed out, which is why a slot counts as free only through `isFree`.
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
        if (_filled > 0) {
            if (isFree(_slots[0]))
                return take(0, std::forward<Args>(args)...);
            const auto next = _cursor + 1;
            if (next < _filled && isFree(_slots[next]))
                return take(next, std::forward<Args>(args)...);
        }
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        if (_filled < N)
            ++_filled;
        _cursor = _cursor + 1 < _filled ? _cursor + 1 : 0;
        _slots[_cursor] = object;
        return object;
    }

    // Keeps only the objects nobody else holds, moved to the front in slot order; drops the
    // ring's references to the others.
    void compact()
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < N; ++i) {
            if (isFree(_slots[i])) {
                if (i != kept)
                    _slots[kept] = std::move(_slots[i]);
                ++kept;
            } else {
                _slots[i].reset();
            }
        }
        for (std::size_t i = kept; i < N; ++i)
            _slots[i].reset();
        _filled = kept;
        _cursor = 0;
    }

    std::size_t filled() const { return _filled; }
    std::size_t cursor() const { return _cursor; }
    static constexpr std::size_t capacity() { return N; }
    const std::shared_ptr<T>& slot(std::size_t index) const { return _slots[index]; }

private:
    template <class... Args>
    std::shared_ptr<T> take(std::size_t slot, Args&&... args)
    {
        _cursor = slot;
        _slots[slot]->reset(std::forward<Args>(args)...);
        return _slots[slot];
    }

    std::array<std::shared_ptr<T>, N> _slots;
    std::size_t _cursor = 0;
    std::size_t _filled = 0;
};

} // namespace recycler
