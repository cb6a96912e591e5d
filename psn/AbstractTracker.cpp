/*
 * Converts a tracker's state to a FlatBuffers table and back, group by group. The setters hand a
 * new value to an assign helper together with its change signal and, for replicated values, a
 * group number. flatbuffersWrite() takes a bit mask of those numbers and writes the groups it
 * names; a group left out becomes an absent sub-table, and flatbuffersReadTable() then keeps the
 * matching members as they are. Reading and reset() go through the same virtual setters, so
 * overrides take part there too.
 */
#include "psn/AbstractTracker.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"
#include "fbsjson/TJsonParser.h"
#include "psn/fbs/TrackerRc.h"

namespace psn {

using common::qt::textOf;

using common::assignAndNotify;
using common::assignReplicated;

namespace {

using Usage = fbs::FieldUsage;

// True when flag's bit is set in bits: with bits 5, a flag of 4 gives true and a flag of 2 gives
// false.
bool has(std::uint8_t bits, Usage flag) { return (bits & std::uint8_t(flag)) != 0; }

} // namespace

AbstractTracker::AbstractTracker(QObject* parent) : TableObject(parent)
{
    // Marks the name group at construction, before any setter has run and while the name is still
    // empty.
    setReplicatedAttributeChanged(NAME_GROUP);
    // The signal's argument is ignored because trackerId() reads uid() itself, so uid() must
    // already return the new value when uidChanged fires.
    connect(this, &netrep::model::Object::uidChanged, this, [this](uint) { emit trackerIdChanged(trackerId()); });
}

// Uid 0 is tested first because 0 - 1 would wrap to the largest unsigned value. Uid 5 gives 4,
// while uids 0 and 1 both give 0, so an id of 0 alone does not tell whether a uid is assigned.
std::uint32_t AbstractTracker::trackerId() const { return uid() == 0 ? 0 : uid() - 1; }

// Uses the helper without a group: the counters are not part of the table that flatbuffersWrite()
// builds.
bool AbstractTracker::setInfoCounter(PacketCounter* const& value)
{
    return assignAndNotify(this, _infoCounter, value, &AbstractTracker::infoCounterChanged);
}
bool AbstractTracker::setDataCounter(PacketCounter* const& value)
{
    return assignAndNotify(this, _dataCounter, value, &AbstractTracker::dataCounterChanged);
}
bool AbstractTracker::setEnabled(const bool& value)
{
    return assignReplicated(this, _isEnabled, value, &AbstractTracker::isEnabledChanged, STATUS_GROUP);
}
bool AbstractTracker::setConnected(const bool& value)
{
    return assignReplicated(this, _isConnected, value, &AbstractTracker::isConnectedChanged, STATUS_GROUP);
}
bool AbstractTracker::setName(const QString& value)
{
    return assignReplicated(this, _name, value, &AbstractTracker::nameChanged, NAME_GROUP);
}

// Generates one setter definition per value, each matching a virtual declared in the header. Type
// is a parameter because the timestamp is a quint64 while the other values are floats.
#define PSN_TRACKER_SETTER(Setter, field, signal, group, Type)                                                         \
    bool AbstractTracker::Setter(const Type& value)                                                                    \
    {                                                                                                                  \
        return assignReplicated(this, field, value, &AbstractTracker::signal, group);                                  \
    }
// The three axes of a vector share a group, so they are written together: asking for bit 2 sends
// x, y and z even if just x changed.
PSN_TRACKER_SETTER(setPosX, _posX, posXChanged, POSITION_GROUP, float)
PSN_TRACKER_SETTER(setPosY, _posY, posYChanged, POSITION_GROUP, float)
PSN_TRACKER_SETTER(setPosZ, _posZ, posZChanged, POSITION_GROUP, float)
PSN_TRACKER_SETTER(setSpeedX, _speedX, speedXChanged, SPEED_GROUP, float)
PSN_TRACKER_SETTER(setSpeedY, _speedY, speedYChanged, SPEED_GROUP, float)
PSN_TRACKER_SETTER(setSpeedZ, _speedZ, speedZChanged, SPEED_GROUP, float)
PSN_TRACKER_SETTER(setOriX, _oriX, oriXChanged, ORIENTATION_GROUP, float)
PSN_TRACKER_SETTER(setOriY, _oriY, oriYChanged, ORIENTATION_GROUP, float)
PSN_TRACKER_SETTER(setOriZ, _oriZ, oriZChanged, ORIENTATION_GROUP, float)
PSN_TRACKER_SETTER(setAccelX, _accelX, accelXChanged, ACCELERATION_GROUP, float)
PSN_TRACKER_SETTER(setAccelY, _accelY, accelYChanged, ACCELERATION_GROUP, float)
PSN_TRACKER_SETTER(setAccelZ, _accelZ, accelZChanged, ACCELERATION_GROUP, float)
PSN_TRACKER_SETTER(setTrgtPosX, _trgtPosX, trgtPosXChanged, TARGET_POSITION_GROUP, float)
PSN_TRACKER_SETTER(setTrgtPosY, _trgtPosY, trgtPosYChanged, TARGET_POSITION_GROUP, float)
PSN_TRACKER_SETTER(setTrgtPosZ, _trgtPosZ, trgtPosZChanged, TARGET_POSITION_GROUP, float)
PSN_TRACKER_SETTER(setValidity, _validity, validityChanged, VALIDITY_GROUP, float)
PSN_TRACKER_SETTER(setTimestamp, _timestamp, timestampChanged, TIMESTAMP_GROUP, quint64)
#undef PSN_TRACKER_SETTER

void AbstractTracker::reset()
{
    setName(QString());
    // One list can hold these setters because they have the same signature. Calling through a
    // pointer to a virtual member still dispatches to an override.
    for (auto setter : { &AbstractTracker::setPosX, &AbstractTracker::setPosY, &AbstractTracker::setPosZ,
             &AbstractTracker::setSpeedX, &AbstractTracker::setSpeedY, &AbstractTracker::setSpeedZ,
             &AbstractTracker::setOriX, &AbstractTracker::setOriY, &AbstractTracker::setOriZ,
             &AbstractTracker::setAccelX, &AbstractTracker::setAccelY, &AbstractTracker::setAccelZ,
             &AbstractTracker::setTrgtPosX, &AbstractTracker::setTrgtPosY, &AbstractTracker::setTrgtPosZ,
             &AbstractTracker::setValidity })
        (this->*setter)(0.f);
    // Set on its own because its quint64 parameter does not fit the list of float setters.
    setTimestamp(0);
    // These are pure virtual here, so the calls land in the concrete class; reset() must not run
    // while this base is being constructed or destroyed.
    for (auto setter : { &AbstractTracker::setUsePos, &AbstractTracker::setUseSpeed, &AbstractTracker::setUseOri,
             &AbstractTracker::setUseAccel, &AbstractTracker::setUseTrgtPos, &AbstractTracker::setUseStatus,
             &AbstractTracker::setUseTimestamp })
        (this->*setter)(false);
}

// Packs the seven use flags into one byte by asking the virtual getters, so the result is taken
// fresh at each call.
std::uint8_t AbstractTracker::fieldUsageBits() const
{
    std::uint8_t bits = 0;
    const std::pair<bool, Usage> flags[] = { { usePos(), Usage::UsePos }, { useSpeed(), Usage::UseSpeed },
        { useOri(), Usage::UseOri }, { useStatus(), Usage::UseStatus }, { useAccel(), Usage::UseAccel },
        { useTrgtPos(), Usage::UseTrgtPos }, { useTimestamp(), Usage::UseTimestamp } };
    for (const auto& [used, flag] : flags)
        bits |= used ? std::uint8_t(flag) : std::uint8_t(0);
    return bits;
}

flatbuffers::uoffset_t AbstractTracker::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // A group number is a bit position: POSITION_GROUP is 2, so its mask is 4, and attributes of 6
    // selects name and position. The 1 is given the Flags type before the shift so that the shift
    // happens at that width.
    const auto wanted = [&attributes](std::uint8_t group) { return (attributes & (netrep::Flags{1} << group)) != 0; };

    // Strings and sub-tables are created before the table that refers to them, since FlatBuffers
    // does not allow one to be built while another is open. An offset left at its default of 0
    // means the field is absent.
    flatbuffers::Offset<flatbuffers::String> name;
    if (wanted(NAME_GROUP))
        name = builder.CreateString(_name.toStdString());

    flatbuffers::Offset<fbs::Position> position;
    flatbuffers::Offset<fbs::Speed> speed;
    flatbuffers::Offset<fbs::Orientation> orientation;
    flatbuffers::Offset<fbs::Acceleration> acceleration;
    flatbuffers::Offset<fbs::TargetPosition> targetPosition;
    flatbuffers::Offset<fbs::Status> status;
    flatbuffers::Offset<fbs::Timestamp> timestamp;
    // Records whether a value group was written, so that a name or status update carries no empty
    // TrackerValues table.
    bool anyValue = false;
    if (wanted(POSITION_GROUP)) {
        position = fbs::CreatePosition(builder, _posX, _posY, _posZ);
        anyValue = true;
    }
    if (wanted(SPEED_GROUP)) {
        speed = fbs::CreateSpeed(builder, _speedX, _speedY, _speedZ);
        anyValue = true;
    }
    if (wanted(ORIENTATION_GROUP)) {
        orientation = fbs::CreateOrientation(builder, _oriX, _oriY, _oriZ);
        anyValue = true;
    }
    if (wanted(ACCELERATION_GROUP)) {
        acceleration = fbs::CreateAcceleration(builder, _accelX, _accelY, _accelZ);
        anyValue = true;
    }
    if (wanted(TARGET_POSITION_GROUP)) {
        targetPosition = fbs::CreateTargetPosition(builder, _trgtPosX, _trgtPosY, _trgtPosZ);
        anyValue = true;
    }
    // Validity travels in fbs::Status inside the values; it is separate from fbs::TrackerStatus
    // below, which holds enabled, connected and the use flags.
    if (wanted(VALIDITY_GROUP)) {
        status = fbs::CreateStatus(builder, _validity);
        anyValue = true;
    }
    if (wanted(TIMESTAMP_GROUP)) {
        timestamp = fbs::CreateTimestamp(builder, _timestamp);
        anyValue = true;
    }
    flatbuffers::Offset<fbs::TrackerValues> values;
    if (anyValue)
        values = fbs::CreateTrackerValues(
            builder, position, speed, orientation, acceleration, targetPosition, status, timestamp);

    // The use flags have no group of their own, so a change to one reaches the buffer when
    // STATUS_GROUP is requested.
    flatbuffers::Offset<fbs::TrackerStatus> trackerStatus;
    if (wanted(STATUS_GROUP))
        trackerStatus = fbs::CreateTrackerStatus(builder, _isEnabled, _isConnected, Usage(fieldUsageBits()));
    // Returns the raw offset of the table within the builder; the buffer is not finished here.
    return fbs::CreateTracker(builder, name, values, trackerStatus).o;
}

// Applies the sub-tables that are present through the setters and returns true in every case. An
// absent sub-table means "not sent", not "zero".
bool AbstractTracker::flatbuffersReadTable(const fbs::Tracker& table, const netrep::Flags&)
{
    if (const auto* name = table.name())
        setName(textOf(*name));
    if (const auto* values = table.values()) {
        if (const auto* p = values->position()) {
            // The axes are set one at a time, so y and z still hold their old values while
            // setPosX() runs.
            setPosX(p->x());
            setPosY(p->y());
            setPosZ(p->z());
        }
        if (const auto* s = values->speed()) {
            setSpeedX(s->x());
            setSpeedY(s->y());
            setSpeedZ(s->z());
        }
        if (const auto* a = values->acceleration()) {
            setAccelX(a->x());
            setAccelY(a->y());
            setAccelZ(a->z());
        }
        if (const auto* o = values->orientation()) {
            setOriX(o->x());
            setOriY(o->y());
            setOriZ(o->z());
        }
        if (const auto* t = values->targetPosition()) {
            setTrgtPosX(t->x());
            setTrgtPosY(t->y());
            setTrgtPosZ(t->z());
        }
        if (const auto* s = values->status())
            setValidity(s->validity());
        if (const auto* t = values->timestamp())
            setTimestamp(t->timestamp());
    }
    // When the status is present, all seven flags are assigned, so a cleared bit switches its flag
    // off. The flags go in before enabled and connected.
    if (const auto* status = table.status()) {
        const auto bits = std::uint8_t(status->fieldUsage());
        setUsePos(has(bits, Usage::UsePos));
        setUseAccel(has(bits, Usage::UseAccel));
        setUseOri(has(bits, Usage::UseOri));
        setUseSpeed(has(bits, Usage::UseSpeed));
        setUseTrgtPos(has(bits, Usage::UseTrgtPos));
        setUseStatus(has(bits, Usage::UseStatus));
        setUseTimestamp(has(bits, Usage::UseTimestamp));
        setEnabled(status->enabled());
        setConnected(status->connected());
    }
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> AbstractTracker::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::Tracker, fbs::TrackerRc>::get();
}

} // namespace psn
