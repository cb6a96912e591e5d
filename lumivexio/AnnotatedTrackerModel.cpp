/*
 * Stores annotated trackers by uid, each with timed measures, metadata and a lifetime, and answers
 * what a tracker's pose is at any time. Measures and metadata may arrive in either order, since
 * whichever comes first creates the entry. A pose query returns a stored measure where one fits
 * and otherwise blends the two around the requested time. Lifetime is a separate question:
 * getMeasure does not consult it, so a caller that cares must also ask isAlive.
 */
#include "lumivexio/AnnotatedTrackerModel.h"

#include "lumivexio/bezierpp/Bezier.h"

#include <Eigen/Core>

#include <algorithm>
#include <iterator>

namespace lumivexio {
namespace {

using Measures = std::map<Milliseconds, v1::AnnotatedTrackerMeasureT>;
using Vector3 = std::unique_ptr<v1::Vector3> v1::AnnotatedTrackerMeasureT::*;

// Shared by the control points on both sides of a measure, so that the curve pieces meeting there
// agree.
constexpr float TENSION = 0.5f;

// A vector missing from a measure counts as zero, so it also pulls the blend towards zero.
Eigen::Vector3d toEigen(const std::unique_ptr<v1::Vector3>& v)
{
    return v ? Eigen::Vector3d(v->x(), v->y(), v->z()) : Eigen::Vector3d::Zero();
}

std::unique_ptr<v1::Vector3> fromEigen(const Eigen::Vector3d& v) { return std::make_unique<v1::Vector3>(v.x(), v.y(), v.z()); }

// One vector at `u` between the measures a and b (iterators of `measures`, a just before b): a
// line between two measures only, else a curve that joins the neighbouring pieces smoothly.
Eigen::Vector3d between(const Measures& measures, Measures::const_iterator a, Measures::const_iterator b, double u,
    Vector3 vector)
{
    const Eigen::Vector3d pa = toEigen(a->second.*vector);
    const Eigen::Vector3d pb = toEigen(b->second.*vector);
    // With two measures there is no neighbour to bend the curve, and the lambdas below would step
    // outside the map.
    if (measures.size() == 2)
        return pa + (pb - pa) * u;
    const bool first = a == measures.begin();
    // With three or more measures, first and last cannot both be true. For measures at 0, 100, 200
    // and 300, time 50 takes the first branch, 150 the cubic one and 250 the last.
    const bool last = std::next(b) == measures.end();
    // The control point after a, from the measure before it; the one before b, from the one after.
    const auto afterA = [&] { return bezierpp::getBezierControlPoints(toEigen(std::prev(a)->second.*vector), pa, pb, TENSION).second; };
    const auto beforeB = [&] { return bezierpp::getBezierControlPoints(pa, pb, toEigen(std::next(b)->second.*vector), TENSION).first; };
    // The end pieces have a neighbour on one side only, so they use one control point. Each lambda
    // runs only where its neighbour exists.
    if (first)
        return bezierpp::quadraticBezierCurve(pa, Eigen::Vector3d(beforeB()), pb, u);
    if (last)
        return bezierpp::quadraticBezierCurve(pa, Eigen::Vector3d(afterA()), pb, u);
    return bezierpp::cubicBezierCurve(pa, Eigen::Vector3d(afterA()), Eigen::Vector3d(beforeB()), pb, u);
}

} // namespace

bool AnnotatedTrackerModel::contains(std::uint32_t uid) const { return getRef(uid).has_value(); }

// Searches the entries one by one. The reference points into the model, so it must not be used
// after its entry is removed.
std::optional<std::reference_wrapper<AnnotatedTrackerModel::Entry>> AnnotatedTrackerModel::getRef(std::uint32_t uid)
{
    const auto found = std::find_if(_entries.begin(), _entries.end(), [uid](const Entry& e) { return e.uid == uid; });
    if (found == _entries.end())
        return std::nullopt;
    return std::ref(*found);
}

std::optional<std::reference_wrapper<const AnnotatedTrackerModel::Entry>> AnnotatedTrackerModel::getRef(
    std::uint32_t uid) const
{
    const auto found = std::find_if(_entries.begin(), _entries.end(), [uid](const Entry& e) { return e.uid == uid; });
    if (found == _entries.end())
        return std::nullopt;
    return std::cref(*found);
}

// Copies the whole entry with all its measures; getRef avoids that cost.
std::optional<AnnotatedTrackerModel::Entry> AnnotatedTrackerModel::get(std::uint32_t uid) const
{
    const auto entry = getRef(uid);
    return entry ? std::optional<Entry>(entry->get()) : std::nullopt;
}

// Adds an entry only when the search finds none, which keeps uids unique.
AnnotatedTrackerModel::Entry& AnnotatedTrackerModel::getOrInsert(std::uint32_t uid)
{
    if (const auto entry = getRef(uid))
        return *entry;
    _entries.emplace_back();
    _entries.back().uid = uid;
    return _entries.back();
}

void AnnotatedTrackerModel::addMeasure(v1::AnnotatedTrackerMeasureT measure)
{
    const Milliseconds time(measure.timestamp);
    // try_emplace keeps the first measure for a timestamp; a later one with the same uid and time
    // is ignored.
    getOrInsert(measure.uid).measures.try_emplace(time, std::move(measure));
}

void AnnotatedTrackerModel::addMeta(v1::AnnotatedTrackerMetaT meta)
{
    // The uid is copied out before meta is moved from.
    const auto uid = meta.uid;
    getOrInsert(uid).readMeta(std::move(meta));
}

bool AnnotatedTrackerModel::remove(std::uint32_t uid)
{
    const auto found = std::find_if(_entries.begin(), _entries.end(), [uid](const Entry& e) { return e.uid == uid; });
    if (found == _entries.end())
        return false;
    _entries.erase(found);
    return true;
}

std::vector<std::uint32_t> AnnotatedTrackerModel::entryUids() const
{
    std::vector<std::uint32_t> uids;
    uids.reserve(_entries.size());
    for (const auto& entry : _entries)
        uids.push_back(entry.uid);
    return uids;
}

Milliseconds AnnotatedTrackerModel::minTimestamp() const
{
    std::optional<Milliseconds> least;
    for (const auto& entry : _entries) {
        // An entry without measures counts as time 0: with one tracker starting at 500 and another
        // that has only metadata, the result is 0.
        const Milliseconds first = entry.measures.empty() ? Milliseconds(0) : entry.measures.begin()->first;
        least = least ? std::min(*least, first) : first;
    }
    return least.value_or(Milliseconds(0));
}

Milliseconds AnnotatedTrackerModel::maxTimestamp() const
{
    // Starting from 0 means the result is never negative, and is 0 without measures.
    Milliseconds greatest(0);
    for (const auto& entry : _entries)
        if (!entry.measures.empty())
            greatest = std::max(greatest, entry.measures.rbegin()->first);
    return greatest;
}

bool AnnotatedTrackerModel::isAlive(std::uint32_t uid, Milliseconds time) const
{
    const auto entry = getRef(uid);
    // An unknown uid counts as dead.
    return entry && entry->get().lifetime.isAlive(time);
}

std::string AnnotatedTrackerModel::getName(std::uint32_t uid) const
{
    const auto entry = getRef(uid);
    return entry ? entry->get().name : std::string();
}

std::optional<v1::AnnotatedTrackerMeasureT> AnnotatedTrackerModel::getMeasure(std::uint32_t uid, Milliseconds time) const
{
    const auto entry = getRef(uid);
    if (!entry || entry->get().measures.empty())
        return std::nullopt;
    const Measures& measures = entry->get().measures;
    const auto b = measures.lower_bound(time);
    // lower_bound finds the first measure at or after the time, so an exact hit is returned as
    // stored, with no blending.
    if (b != measures.end() && b->first == time)
        return b->second;
    // Outside the measured range the nearest end measure is returned unchanged, so its timestamp
    // differs from the requested time.
    if (b == measures.begin())
        return b->second;
    if (b == measures.end())
        return measures.rbegin()->second;
    const auto a = std::prev(b);
    // Here a lies before the time and b after it, so u is strictly between 0 and 1: for measures
    // at 100 and 200, time 150 gives 0.5. The conversion to double avoids integer division.
    const double u = (double(time.count()) - double(a->first.count())) / (double(b->first.count()) - double(a->first.count()));
    // Only the fields set below are filled in; others keep their defaults and are not taken from a
    // or b.
    v1::AnnotatedTrackerMeasureT measure;
    measure.uid = uid;
    measure.timestamp = time.count();
    measure.position = fromEigen(between(measures, a, b, u, &v1::AnnotatedTrackerMeasureT::position));
    measure.rotation = fromEigen(between(measures, a, b, u, &v1::AnnotatedTrackerMeasureT::rotation));
    measure.scale = fromEigen(between(measures, a, b, u, &v1::AnnotatedTrackerMeasureT::scale));
    return measure;
}

} // namespace lumivexio
