/*
 * Merges a track's motion signals into one notification, derives its display colour from its uid,
 * and converts its state to and from a FlatBuffers table. Writing ignores the groups, while
 * reading goes through the property setters.
 */
#include "model/show/Tracker.h"

#include "model/FbsVector.h"

#include <array>

namespace tesmir {

namespace {

fbs::TrackerType storedType(int type)
{
    return type == Tracker::Human ? fbs::TrackerType::Human : fbs::TrackerType::Unknown;
}

} // namespace

Tracker::Tracker(QObject* parent)
    : TableObject(parent)
    , _merger(new SignalMerger(this))
{
    // The type is not among these triggers, so changing it alone does not reach updated() through
    // the merger.
    _merger->triggerOn(this, &Tracker::positionChanged, &Tracker::speedChanged, &Tracker::accelerationChanged,
        &Tracker::orientationChanged, &Tracker::validityChanged);
    _merger->forwardTo(this, &Tracker::updated);
}

QColor Tracker::color() const
{
    static const std::array<const char*, 32> palette = {"#F44336", "#4CAF50", "#2196F3", "#FFC107", "#AB47BC",
        "#5C6BC0", "#009688", "#E91E63", "#FFEB3B", "#00BCD4", "#795548", "#CDDC39", "#607D8B", "#9E9E9E", "#E57373",
        "#81C784", "#64B5F6", "#FFB74D", "#BA68C8", "#7986CB", "#A1887F", "#9575CD", "#4FC3F7", "#33691E", "#E65100",
        "#880E4F", "#263238", "#827717", "#BF360C", "#311B92", "#D500F9", "#76FF03"};
    const std::uint32_t uid = this->uid();
    // Uid 0 needs its own colour: subtracting 1 would wrap the unsigned value and pick the last
    // palette entry.
    if (uid == 0)
        return QColor("#CFD8DC");
    // Colours repeat every 32 uids: uid 1 and uid 33 both give index 0.
    return QColor(palette[(uid - 1) % palette.size()]);
}

flatbuffers::uoffset_t Tracker::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    // The builder takes these structs by address, so they are named locals that outlive the add
    // calls.
    const fbs::Vector3f position = toVector3f(_position);
    const fbs::Vector3f speed = toVector3f(_speed);
    const fbs::Vector3f acceleration = toVector3f(_acceleration);
    const fbs::Vector3f orientation = toVector3f(_orientation);
    fbs::TrackerBuilder table(builder);
    table.add_type(storedType(_type));
    table.add_position(&position);
    table.add_speed(&speed);
    table.add_acceleration(&acceleration);
    table.add_orientation(&orientation);
    table.add_validity(static_cast<float>(_validity));
    return table.Finish().o;
}

bool Tracker::flatbuffersReadTable(const fbs::Tracker& table, const netrep::Flags&)
{
    setType(table.type() == fbs::TrackerType::Human ? Human : Unknown);
    // An absent vector comes back as null and leaves the current value in place.
    if (const auto* v = table.position())
        setPosition(toQVector3D(*v));
    if (const auto* v = table.speed())
        setSpeed(toQVector3D(*v));
    if (const auto* v = table.acceleration())
        setAcceleration(toQVector3D(*v));
    if (const auto* v = table.orientation())
        setOrientation(toQVector3D(*v));
    // A scalar has no null case: an absent validity reads as the schema default and is still
    // applied.
    setValidity(table.validity());
    return true;
}

} // namespace tesmir
