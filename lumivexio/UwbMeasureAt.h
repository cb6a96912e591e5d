#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <map>
#include <memory>

namespace lumivexio::details {

// a + (b - a) * f, coordinate by coordinate.
inline std::unique_ptr<v1::Vector3> interpolate(const v1::Vector3& a, const v1::Vector3& b, double f)
{
    return std::make_unique<v1::Vector3>(
        a.x() + (b.x() - a.x()) * f, a.y() + (b.y() - a.y()) * f, a.z() + (b.z() - a.z()) * f);
}

// The measure stored at `time`, or the position (and what `extras` interpolates) between the
// two measures around it when both have one; nothing outside the measures. Always carries `uid`
// and `time`.
template <class Measure, class Extras>
Measure uwbMeasureAt(const std::map<Milliseconds, Measure>& measures, std::uint32_t uid, Milliseconds time,
    const Extras& extras)
{
    Measure result;
    const auto next = measures.lower_bound(time);
    if (next != measures.end()) {
        if (next->first == time) {
            result = next->second;
        } else if (next != measures.begin()) {
            const auto& [previousTime, previous] = *std::prev(next);
            const double f = double((time - previousTime).count()) / double((next->first - previousTime).count());
            if (previous.position && next->second.position)
                result.position = interpolate(*previous.position, *next->second.position, f);
            extras(previous, next->second, f, result);
        }
    }
    result.uid = uid;
    result.timestamp = time.count();
    return result;
}

} // namespace lumivexio::details
