#include "lumivexio/AnnotatedTrackerLifetime.h"

#include <iterator>

namespace lumivexio {

void AnnotatedTrackerLifetime::addLifeValue(Milliseconds time, bool alive)
{
    const auto following = _points.lower_bound(time);
    const bool aliveBefore = following != _points.begin() && std::prev(following)->second;
    const auto at = _points.insert_or_assign(following, time, alive);
    // Neighbours that no longer change the value go: the next point, then this one.
    const auto next = std::next(at);
    if (next != _points.end() && next->second == alive)
        _points.erase(next);
    if (aliveBefore == alive)
        _points.erase(at);
}

bool AnnotatedTrackerLifetime::isAlive(Milliseconds time) const
{
    const auto after = _points.upper_bound(time);
    return after != _points.begin() && std::prev(after)->second;
}

} // namespace lumivexio
