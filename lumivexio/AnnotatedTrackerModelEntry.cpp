/*
 * Carries a tracker's name and lifetime between the schema's meta and an entry; each read replaces
 * the name but adds to the lifetime, and measures take no part.
 */
#include "lumivexio/AnnotatedTrackerModelEntry.h"

#include <algorithm>

namespace lumivexio {

void AnnotatedTrackerModelEntry::readMeta(v1::AnnotatedTrackerMetaT meta)
{
    name = std::move(meta.name);
    std::stable_sort(meta.lifetime.begin(), meta.lifetime.end(),
        [](const auto& a, const auto& b) { return a.timestamp() < b.timestamp(); });
    for (const auto& point : meta.lifetime)
        lifetime.addLifeValue(Milliseconds(point.timestamp()), point.alive());
}

v1::AnnotatedTrackerMetaT AnnotatedTrackerModelEntry::getMeta() const
{
    v1::AnnotatedTrackerMetaT meta;
    meta.uid = uid;
    meta.name = name;
    for (const auto& [time, alive] : lifetime.lifetime())
        meta.lifetime.emplace_back(time.count(), alive);
    // An entry has no field for the type, so a meta read in and written back loses it.
    meta.type = v1::ObjectTrackerType::Unknown;
    return meta;
}

} // namespace lumivexio
