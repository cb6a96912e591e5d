#pragma once

#include <algorithm>

namespace psn::compare {

// Both present and equal by `equal`, or both absent.
template <class T, class Equal>
bool bothOrNeither(const T* mine, const T* theirs, Equal equal)
{
    return mine && theirs ? equal(*mine, *theirs) : mine == theirs;
}

// The same number of children, equal pairwise in ascending id order by their value comparison;
// the ids themselves are not compared.
template <class List>
bool sameChildren(const List* mine, const List* theirs)
{
    return bothOrNeither(mine, theirs, [](const List& a, const List& b) {
        const auto& x = a.index();
        const auto& y = b.index();
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const auto& p, const auto& q) {
            return p.second->isEquals(q.second.get(), false);
        });
    });
}

} // namespace psn::compare
