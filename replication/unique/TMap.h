#pragma once

#include <cstddef>

namespace unique {

// A one-to-one map kept in both directions: every pair is on both sides or on neither.
template <template <class...> class FirstMap, template <class...> class SecondMap, class A, class B>
class TMap {
public:
    using Forward = FirstMap<A, B>;
    using Backward = SecondMap<B, A>;

    virtual ~TMap() = default;

    // Enters the pair when neither `a` nor `b` is present yet.
    bool insert(const A& a, const B& b)
    {
        if (_forward.count(a) || _backward.count(b))
            return false;
        _forward.emplace(a, b);
        _backward.emplace(b, a);
        return true;
    }

    const B* findSecond(const A& a) const
    {
        const auto it = _forward.find(a);
        return it == _forward.end() ? nullptr : &it->second;
    }

    const A* findFirst(const B& b) const
    {
        const auto it = _backward.find(b);
        return it == _backward.end() ? nullptr : &it->second;
    }

    bool eraseFirst(const A& a)
    {
        const auto it = _forward.find(a);
        if (it == _forward.end())
            return false;
        _backward.erase(it->second);
        _forward.erase(it);
        return true;
    }

    void reserve(std::size_t count)
    {
        _forward.reserve(count);
        _backward.reserve(count);
    }
    std::size_t size() const { return _forward.size(); }
    bool empty() const { return _forward.empty(); }
    void clear()
    {
        _forward.clear();
        _backward.clear();
    }
    const Forward& forward() const { return _forward; }

private:
    Forward _forward;
    Backward _backward;
};

} // namespace unique
