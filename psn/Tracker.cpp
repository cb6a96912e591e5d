/*
 * Adds bookkeeping around the attribute setters of AbstractTracker: names are cut, a changed value
 * marks its field for the sender, and the use flags are kept together in one FieldUsage. On the
 * receiving side both process overloads first renew the receive time and the connected state, then
 * count the chunk, then push the sub-chunks present through those same setters. A received value
 * therefore marks its field just as a local one does.
 */
#include "psn/Tracker.h"

#include "psn/Timestamp.h"

namespace psn {

namespace {

QString cutName(const QString& name)
{
    if (name.size() <= Tracker::MAX_NAME_LENGTH)
        return name;
    // With 40 code units, the one at index 31 decides: if it is a high surrogate, its partner sits
    // at 32 and would be lost, so 31 units are kept, otherwise 32.
    const int keep = name.at(Tracker::MAX_NAME_LENGTH - 1).isHighSurrogate() ? Tracker::MAX_NAME_LENGTH - 1
                                                                               : Tracker::MAX_NAME_LENGTH;
    return name.left(keep);
}

} // namespace

Tracker::Tracker(QObject* parent) : AbstractTracker(parent) {}

// The counters go while this tracker can still unregister them.
Tracker::~Tracker()
{
    delete infoCounter();
    delete dataCounter();
}

bool Tracker::setName(const QString& value) { return AbstractTracker::setName(cutName(value)); }

bool Tracker::setUse(Field field, bool value, void (AbstractTracker::*changed)(bool))
{
    // Returning before the signal makes a repeated value silent: process sets the same flags again
    // for each chunk.
    if (_fieldUsage.test(field) == value)
        return false;
    if (value)
        _fieldUsage.set(field);
    else
        _fieldUsage.clear(field);
    (this->*changed)(value);
    // The flag is stored in _fieldUsage and not by a base setter, so the change has to be reported
    // here.
    setReplicatedAttributeChanged(STATUS_GROUP);
    return true;
}

bool Tracker::setUsePos(const bool& value) { return setUse(Field::Position, value, &AbstractTracker::usePosChanged); }
bool Tracker::setUseSpeed(const bool& value) { return setUse(Field::Speed, value, &AbstractTracker::useSpeedChanged); }
bool Tracker::setUseOri(const bool& value) { return setUse(Field::Orientation, value, &AbstractTracker::useOriChanged); }
bool Tracker::setUseAccel(const bool& value)
{
    return setUse(Field::Acceleration, value, &AbstractTracker::useAccelChanged);
}
bool Tracker::setUseTrgtPos(const bool& value)
{
    return setUse(Field::TargetPosition, value, &AbstractTracker::useTrgtPosChanged);
}
bool Tracker::setUseStatus(const bool& value) { return setUse(Field::Status, value, &AbstractTracker::useStatusChanged); }
bool Tracker::setUseTimestamp(const bool& value)
{
    return setUse(Field::Timestamp, value, &AbstractTracker::useTimestampChanged);
}

// The base setter's result gates the mark: when it returns false the field stays unmarked. The
// axes share a field, so a change of X alone marks the whole position.
#define PSN_MARKING_SETTER(Setter, Type, field)                                                                        \
    bool Tracker::Setter(const Type& value)                                                                            \
    {                                                                                                                  \
        if (!AbstractTracker::Setter(value))                                                                           \
            return false;                                                                                              \
        markDataAsUpdated(std::uint8_t(field));                                                                        \
        return true;                                                                                                   \
    }
PSN_MARKING_SETTER(setPosX, float, Field::Position)
PSN_MARKING_SETTER(setPosY, float, Field::Position)
PSN_MARKING_SETTER(setPosZ, float, Field::Position)
PSN_MARKING_SETTER(setSpeedX, float, Field::Speed)
PSN_MARKING_SETTER(setSpeedY, float, Field::Speed)
PSN_MARKING_SETTER(setSpeedZ, float, Field::Speed)
PSN_MARKING_SETTER(setOriX, float, Field::Orientation)
PSN_MARKING_SETTER(setOriY, float, Field::Orientation)
PSN_MARKING_SETTER(setOriZ, float, Field::Orientation)
PSN_MARKING_SETTER(setAccelX, float, Field::Acceleration)
PSN_MARKING_SETTER(setAccelY, float, Field::Acceleration)
PSN_MARKING_SETTER(setAccelZ, float, Field::Acceleration)
PSN_MARKING_SETTER(setTrgtPosX, float, Field::TargetPosition)
PSN_MARKING_SETTER(setTrgtPosY, float, Field::TargetPosition)
PSN_MARKING_SETTER(setTrgtPosZ, float, Field::TargetPosition)
PSN_MARKING_SETTER(setValidity, float, Field::Status)
PSN_MARKING_SETTER(setTimestamp, quint64, Field::Timestamp)
#undef PSN_MARKING_SETTER

void Tracker::markDataAsUpdated(std::uint8_t chunkId)
{
    // Eight bits hold the ids 0 to 7; id 3, for example, sets mask 8.
    if (chunkId < 8)
        _dataUpdated = std::uint8_t(_dataUpdated | (1u << chunkId));
}

// The range test comes first because a shift by 32 or more places would be undefined.
bool Tracker::hasDataBeenUpdated(std::uint8_t chunkId) const { return chunkId < 8 && (_dataUpdated >> chunkId) & 1u; }

// The setter stores the new counter where infoCounter() or dataCounter() finds it, so the next
// chunk passes it in as current and no second one is made. The tracker is also its QObject parent.
PacketCounter* Tracker::counter(
    PacketCounter* current, std::uint32_t uid, bool (AbstractTracker::*set)(PacketCounter* const&))
{
    if (current)
        return current;
    auto* made = new PacketCounter(this);
    (this->*set)(made);
    registerPersistentChild(uid, made);
    return made;
}

void Tracker::received()
{
    // The time goes first: TrackerList::update judges a connected tracker by lastUpdate, so a
    // tracker must not become connected with an old time.
    setLastUpdate(Timestamp::now());
    setConnected(true);
}

void Tracker::process(const DataTrackerChunk& chunk, std::uint64_t fallbackTimestamp)
{
    received();
    counter(dataCounter(), DATA_COUNTER_UID, &AbstractTracker::setDataCounter)->increment();
    // A field missing from the chunk keeps its last value and flag. Where one is present its
    // values are set before the flag, so a listener of the use signal reads the new ones.
    if (const auto* pos = chunk.dataTrackerPosChunk()) {
        setPosX(pos->x());
        setPosY(pos->y());
        setPosZ(pos->z());
        setUsePos(true);
    }
    if (const auto* speed = chunk.dataTrackerSpeedChunk()) {
        setSpeedX(speed->x());
        setSpeedY(speed->y());
        setSpeedZ(speed->z());
        setUseSpeed(true);
    }
    if (const auto* ori = chunk.dataTrackerOriChunk()) {
        setOriX(ori->x());
        setOriY(ori->y());
        setOriZ(ori->z());
        setUseOri(true);
    }
    if (const auto* accel = chunk.dataTrackerAccelChunk()) {
        setAccelX(accel->x());
        setAccelY(accel->y());
        setAccelZ(accel->z());
        setUseAccel(true);
    }
    if (const auto* target = chunk.dataTrackerTrgtPosChunk()) {
        setTrgtPosX(target->x());
        setTrgtPosY(target->y());
        setTrgtPosZ(target->z());
        setUseTrgtPos(true);
    }
    if (const auto* status = chunk.dataTrackerStatusChunk()) {
        setValidity(status->value());
        setUseStatus(true);
    }
    if (const auto* timestamp = chunk.dataTrackerTimestampChunk()) {
        setTimestamp(timestamp->value());
        setUseTimestamp(true);
    } else {
        // The fallback leaves the use flag alone but goes through the marking setter, so it can
        // still mark the timestamp as updated.
        setTimestamp(fallbackTimestamp);
    }
}

void Tracker::process(const InfoTrackerChunk& chunk)
{
    received();
    counter(infoCounter(), INFO_COUNTER_UID, &AbstractTracker::setInfoCounter)->increment();
    if (const auto* name = chunk.infoTrackerNameChunk()) {
        // A string_view need not end in a zero, hence the explicit length. Decoding comes before
        // the cut, so setName counts UTF-16 units and not received bytes.
        const std::string_view kept = name->receivedName();
        setName(QString::fromUtf8(kept.data(), static_cast<int>(kept.size())));
    }
}

} // namespace psn
