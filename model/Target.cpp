/*
 * Moves one target's state between Qt members and FlatBuffers tables and reports its changes. A
 * setter hands its member, the matching signal and, for replicated values, a group number to the
 * assign helpers; flatbuffersWrite tests the same numbers as bits to choose which parts to
 * serialise. Reading goes back through the same virtual setters, so received data and local edits
 * change members in one way. A sub-table or motion vector missing from the buffer leaves its
 * members as they were. Nine of the change signals also feed the merger, which raises updated().
 */
#include "model/Target.h"

#include "model/ColorFlatbuffers.h"
#include "model/FbsVector.h"
#include "model/StringListFlatbuffers.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

namespace tesmir {

namespace {

// Applies an optional struct field through a setter passed as a member pointer. Calling a virtual
// setter this way still reaches an override in a subclass. The setter's result is dropped, so the
// caller doesn't learn whether the field was there.
void readVector(const fbs::Vector3f* stored, Target& target, bool (Target::*set)(const QVector3D&))
{
    // FlatBuffers returns null for a struct field that was not stored, and that means "keep the
    // current value". A stored {0, 0, 0} is non-null and does overwrite it.
    if (stored)
        (target.*set)(toQVector3D(*stored));
}

// The text counterpart of readVector. An absent string keeps the current text, while a stored
// empty string is non-null and still reaches the setter, so a cleared name can be passed on.
void readText(const flatbuffers::String* stored, Target& target, bool (Target::*set)(const QString&))
{
    if (stored)
        (target.*set)(common::qt::textOf(*stored));
}

} // namespace

// Virtual calls made in a constructor stay in this class, so a subclass that overrides one of
// these setters won't see the defaults being applied. The body runs after the in-class member
// initialisers and replaces what they gave the manual and prediction filter settings.
Target::Target(QObject* parent)
    : TableObject(parent)
    , _merger(new SignalMerger(this))
{
    setAccelerationStandardDeviationManual({50, 50, 50});
    setManualStandardDeviation({1, 1, 1});
    setAccelerationStandardDeviationPrediction({50, 50, 50});
    // Z gets twice the deviation of X and Y, 1.0 against 0.5, which is four times the variance,
    // 1.0 against 0.25.
    setPredictionStandardDeviation({0.5f, 0.5f, 1.0f});
    // Replaces the 0.0 the member starts with; the next line does the same for the upper speed,
    // giving a range of 0.6 to 2.0.
    setMinPredictedSpeed(0.6);
    setMaxPredictedSpeed(2.0);
    // Lists what counts as a new motion state. manualChanged is the one configuration signal here;
    // a change of manual position or of a filter setting alone does not lead to updated(). A new
    // member that should cause updated() has to be added to this list.
    _merger->triggerOn(this, &Target::positionChanged, &Target::predictedPositionChanged, &Target::speedChanged,
        &Target::accelerationChanged, &Target::orientationChanged, &Target::validityChanged,
        &Target::trackerReceivedOnceChanged, &Target::manualChanged, &Target::tagReceivedOnceChanged);
    // updated() carries no arguments, so listeners read the current values from the getters.
    _merger->forwardTo(this, &Target::updated);
}

// Pattern for the replicated setters: member, value, signal and group must belong together. The
// groups are all plain std::uint8_t, so a wrong one still compiles and would tie the change to
// another part of the message.
bool Target::setName(const QString& value)
{
    return common::assignReplicated(this, _name, value, &Target::nameChanged, DESCRIPTION_GROUP);
}

// Shares its group with the name and the avatar path. The three form one sub-table, so a message
// that carries the colour carries the other two as well.
bool Target::setColor(const QColor& value)
{
    return common::assignReplicated(this, _color, value, &Target::colorChanged, DESCRIPTION_GROUP);
}

bool Target::setAvatarPath(const QString& value)
{
    return common::assignReplicated(this, _avatarPath, value, &Target::avatarPathChanged, DESCRIPTION_GROUP);
}

bool Target::setEnabled(const bool& value)
{
    return common::assignReplicated(this, _enabled, value, &Target::enabledChanged, CONFIGURATION_GROUP);
}

// The value is written in two places: in the configuration table when that group is requested, and
// in the root table every time. Its signal also feeds the merger, so switching the mode leads to
// updated().
bool Target::setManual(const bool& value)
{
    return common::assignReplicated(this, _manual, value, &Target::manualChanged, CONFIGURATION_GROUP);
}

bool Target::setPendingDragged(const bool& value)
{
    return common::assignReplicated(this, _pendingDragged, value, &Target::pendingDraggedChanged, CONFIGURATION_GROUP);
}

// Grouped with the configuration but stored as a root field, so it goes out even in a message that
// doesn't request the configuration table. The same holds for the smoothing time, the manual Z
// values and the 2D mode.
bool Target::setTrackerUid(const uint& value)
{
    return common::assignReplicated(this, _trackerUid, value, &Target::trackerUidChanged, CONFIGURATION_GROUP);
}

bool Target::setUwbTagSerials(const QStringList& value)
{
    return common::assignReplicated(this, _uwbTagSerials, value, &Target::uwbTagSerialsChanged, CONFIGURATION_GROUP);
}

bool Target::setPrediction(const int& value)
{
    return common::assignReplicated(this, _prediction, value, &Target::predictionChanged, CONFIGURATION_GROUP);
}

bool Target::setUseRawPrediction(const bool& value)
{
    return common::assignReplicated(this, _useRawPrediction, value, &Target::useRawPredictionChanged, CONFIGURATION_GROUP);
}

bool Target::setPredictionSamples(const int& value)
{
    return common::assignReplicated(this, _predictionSamples, value, &Target::predictionSamplesChanged, CONFIGURATION_GROUP);
}

bool Target::setMaxPredictionDistance(const double& value)
{
    return common::assignReplicated(this, _maxPredictionDistance, value, &Target::maxPredictionDistanceChanged, CONFIGURATION_GROUP);
}

bool Target::setResetPredictionDistanceJump(const double& value)
{
    return common::assignReplicated(this, _resetPredictionDistanceJump, value, &Target::resetPredictionDistanceJumpChanged, CONFIGURATION_GROUP);
}

bool Target::setSmoothingTime(const int& value)
{
    return common::assignReplicated(this, _smoothingTime, value, &Target::smoothingTimeChanged, CONFIGURATION_GROUP);
}

bool Target::setManualZ(const double& value)
{
    return common::assignReplicated(this, _manualZ, value, &Target::manualZChanged, CONFIGURATION_GROUP);
}

bool Target::setManualZFrom(const double& value)
{
    return common::assignReplicated(this, _manualZFrom, value, &Target::manualZFromChanged, CONFIGURATION_GROUP);
}

bool Target::setManualZTo(const double& value)
{
    return common::assignReplicated(this, _manualZTo, value, &Target::manualZToChanged, CONFIGURATION_GROUP);
}

bool Target::setMode2D(const bool& value)
{
    return common::assignReplicated(this, _mode2D, value, &Target::mode2DChanged, CONFIGURATION_GROUP);
}

// Leaves _position alone: the manual position and the position are separate values with separate
// groups and signals.
bool Target::setManualPosition(const QVector3D& value)
{
    return common::assignReplicated(this, _manualPosition, value, &Target::manualPositionChanged, MANUAL_POSITION_GROUP);
}

bool Target::setPosition(const QVector3D& value)
{
    return common::assignReplicated(this, _position, value, &Target::positionChanged, POSITION_GROUP);
}

bool Target::setPredictedPosition(const QVector3D& value)
{
    return common::assignReplicated(this, _predictedPosition, value, &Target::predictedPositionChanged, PREDICTED_POSITION_GROUP);
}

bool Target::setSpeed(const QVector3D& value)
{
    return common::assignReplicated(this, _speed, value, &Target::speedChanged, SPEED_GROUP);
}

bool Target::setAcceleration(const QVector3D& value)
{
    return common::assignReplicated(this, _acceleration, value, &Target::accelerationChanged, ACCELERATION_GROUP);
}

bool Target::setOrientation(const QVector3D& value)
{
    return common::assignReplicated(this, _orientation, value, &Target::orientationChanged, ORIENTATION_GROUP);
}

// Kept as a double here but narrowed to float when written. A validity of 0.1 arrives as about
// 0.1000000015, while 0.5 and 1.0 arrive exactly, so don't compare the two sides for equality.
bool Target::setValidity(const double& value)
{
    return common::assignReplicated(this, _validity, value, &Target::validityChanged, VALIDITY_GROUP);
}

// The switch and both deviations of the manual filter share one group and one sub-table, so they
// are sent together.
bool Target::setManualSmoothingEnabled(const bool& value)
{
    return common::assignReplicated(this, _manualSmoothingEnabled, value, &Target::manualSmoothingEnabledChanged, MANUAL_SMOOTHING_GROUP);
}

bool Target::setAccelerationStandardDeviationManual(const QVector3D& value)
{
    return common::assignReplicated(this, _accelerationStandardDeviationManual, value, &Target::accelerationStandardDeviationManualChanged, MANUAL_SMOOTHING_GROUP);
}

bool Target::setManualStandardDeviation(const QVector3D& value)
{
    return common::assignReplicated(this, _manualStandardDeviation, value, &Target::manualStandardDeviationChanged, MANUAL_SMOOTHING_GROUP);
}

bool Target::setPredictionSmoothingEnabled(const bool& value)
{
    return common::assignReplicated(this, _predictionSmoothingEnabled, value, &Target::predictionSmoothingEnabledChanged, PREDICTION_SMOOTHING_GROUP);
}

bool Target::setAccelerationStandardDeviationPrediction(const QVector3D& value)
{
    return common::assignReplicated(this, _accelerationStandardDeviationPrediction, value, &Target::accelerationStandardDeviationPredictionChanged, PREDICTION_SMOOTHING_GROUP);
}

bool Target::setPredictionStandardDeviation(const QVector3D& value)
{
    return common::assignReplicated(this, _predictionStandardDeviation, value, &Target::predictionStandardDeviationChanged, PREDICTION_SMOOTHING_GROUP);
}

bool Target::setMinPredictedSpeed(const double& value)
{
    return common::assignReplicated(this, _minPredictedSpeed, value, &Target::minPredictedSpeedChanged, PREDICTION_SMOOTHING_GROUP);
}

bool Target::setMaxPredictedSpeed(const double& value)
{
    return common::assignReplicated(this, _maxPredictedSpeed, value, &Target::maxPredictedSpeedChanged, PREDICTION_SMOOTHING_GROUP);
}

// Local state: assignAndNotify takes no group, and the FlatBuffers code neither writes nor reads
// this flag. The signal still feeds the merger.
bool Target::setTrackerReceivedOnce(const bool& value)
{
    return common::assignAndNotify(this, _trackerReceivedOnce, value, &Target::trackerReceivedOnceChanged);
}

// Local in the same way as the tracker flag, and also a merger trigger.
bool Target::setTagReceivedOnce(const bool& value)
{
    return common::assignAndNotify(this, _tagReceivedOnce, value, &Target::tagReceivedOnceChanged);
}

bool Target::setTagEnabled(const bool& value)
{
    return common::assignReplicated(this, _tagEnabled, value, &Target::tagEnabledChanged, TAGS_SMOOTHING_GROUP);
}

bool Target::setTagKalmanEnabled(const bool& value)
{
    return common::assignReplicated(this, _tagKalmanEnabled, value, &Target::tagKalmanEnabledChanged, TAGS_SMOOTHING_GROUP);
}

bool Target::setTagAccelerationStandardDeviation(const QVector3D& value)
{
    return common::assignReplicated(this, _tagAccelerationStandardDeviation, value, &Target::tagAccelerationStandardDeviationChanged, TAGS_SMOOTHING_GROUP);
}

bool Target::setTagStandardDeviationOffset(const QVector3D& value)
{
    return common::assignReplicated(this, _tagStandardDeviationOffset, value, &Target::tagStandardDeviationOffsetChanged, TAGS_SMOOTHING_GROUP);
}

bool Target::setTagStandardDeviationScale(const QVector3D& value)
{
    return common::assignReplicated(this, _tagStandardDeviationScale, value, &Target::tagStandardDeviationScaleChanged, TAGS_SMOOTHING_GROUP);
}

// Holds scalars alone, so the table can be opened at once. A string or vector added later would
// have to be created before the table builder, since FlatBuffers does not allow nested
// construction.
flatbuffers::Offset<fbs::TargetConfiguration> Target::writeConfiguration(flatbuffers::FlatBufferBuilder& builder) const
{
    fbs::TargetConfigurationBuilder table(builder);
    table.add_enabled(_enabled);
    table.add_manual(_manual);
    table.add_prediction(_prediction);
    table.add_useRawPrediction(_useRawPrediction);
    table.add_predictionSamples(_predictionSamples);
    table.add_maxPredictionDistance(_maxPredictionDistance);
    table.add_resetPredictionDistanceJump(_resetPredictionDistanceJump);
    return table.Finish();
}

// Strings and the colour are built first, then the table that refers to them. An empty name is
// written as an empty string, not left out, so the reader can tell "cleared" from "not sent".
flatbuffers::Offset<fbs::TargetDescription> Target::writeDescription(flatbuffers::FlatBufferBuilder& builder) const
{
    const auto name = builder.CreateString(_name.toStdString());
    const auto color = flatbuffersWriteColor(builder, _color);
    const auto avatarPath = builder.CreateString(_avatarPath.toStdString());
    return fbs::CreateTargetDescription(builder, name, color, avatarPath);
}

// Both deviations are structs, which FlatBuffers copies inline into the table, so the locals need
// to live just until the call returns.
flatbuffers::Offset<fbs::TargetManualSmoothing> Target::writeManualSmoothing(flatbuffers::FlatBufferBuilder& builder) const
{
    const fbs::Vector3f acceleration = toVector3f(_accelerationStandardDeviationManual);
    const fbs::Vector3f measure = toVector3f(_manualStandardDeviation);
    // The two pointers have the same type, so swapping them would compile and silently exchange
    // the acceleration and measurement deviations.
    return fbs::CreateTargetManualSmoothing(builder, _manualSmoothingEnabled, &acceleration, &measure);
}

flatbuffers::Offset<fbs::TargetPredictionSmoothing> Target::writePredictionSmoothing(
    flatbuffers::FlatBufferBuilder& builder) const
{
    const fbs::Vector3f acceleration = toVector3f(_accelerationStandardDeviationPrediction);
    const fbs::Vector3f measure = toVector3f(_predictionStandardDeviation);
    fbs::TargetPredictionSmoothingBuilder table(builder);
    table.add_predictionSmoothingEnabled(_predictionSmoothingEnabled);
    table.add_accelerationStandardDeviationPrediction(&acceleration);
    table.add_predictionStandardDeviation(&measure);
    table.add_minPredictedSpeed(_minPredictedSpeed);
    table.add_maxPredictedSpeed(_maxPredictedSpeed);
    return table.Finish();
}

// The serial list travels in this table along with the tag filter settings.
flatbuffers::Offset<fbs::TargetTagsSmoothing> Target::writeTagsSmoothing(flatbuffers::FlatBufferBuilder& builder) const
{
    // Must come before the table builder: it creates strings and a vector, which can't be built
    // while a table is open.
    const auto serials = flatbuffersWriteStringList(builder, _uwbTagSerials);
    const fbs::Vector3f acceleration = toVector3f(_tagAccelerationStandardDeviation);
    const fbs::Vector3f offset = toVector3f(_tagStandardDeviationOffset);
    const fbs::Vector3f scale = toVector3f(_tagStandardDeviationScale);
    fbs::TargetTagsSmoothingBuilder table(builder);
    table.add_uwbTagSerials(serials);
    table.add_tagEnabled(_tagEnabled);
    table.add_tagKalmanEnabled(_tagKalmanEnabled);
    table.add_tagAccelerationStandardDeviation(&acceleration);
    table.add_tagStandardDeviationOffset(&offset);
    table.add_tagStandardDeviationScale(&scale);
    return table.Finish();
}

// Builds the requested sub-tables first and the root last, because a FlatBuffers table can't be
// started inside another. The builder is left unfinished, so the caller still has to use the
// returned offset to finish the buffer or refer to it.
flatbuffers::uoffset_t Target::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Groups are bit positions. With attributes = 6 (binary 110), group 1 gives 6 >> 1 = 3, lowest
    // bit 1, so the configuration is written; group 2 gives 1, so the position is too; group 0
    // gives 6, lowest bit 0, so the description is skipped.
    const auto requested = [&](std::uint8_t group) { return (attributes >> group) & 1u; };
    flatbuffers::Offset<fbs::TargetConfiguration> configuration;
    flatbuffers::Offset<fbs::TargetDescription> description;
    flatbuffers::Offset<fbs::TargetManualSmoothing> manualSmoothing;
    flatbuffers::Offset<fbs::TargetPredictionSmoothing> predictionSmoothing;
    flatbuffers::Offset<fbs::TargetTagsSmoothing> tagsSmoothing;
    if (requested(CONFIGURATION_GROUP))
        configuration = writeConfiguration(builder);
    if (requested(DESCRIPTION_GROUP))
        description = writeDescription(builder);
    if (requested(MANUAL_SMOOTHING_GROUP))
        manualSmoothing = writeManualSmoothing(builder);
    if (requested(PREDICTION_SMOOTHING_GROUP))
        predictionSmoothing = writePredictionSmoothing(builder);
    if (requested(TAGS_SMOOTHING_GROUP))
        tagsSmoothing = writeTagsSmoothing(builder);

    // The add functions for structs take an address, so the converted values need named locals
    // that outlive the calls.
    const fbs::Vector3f position = toVector3f(_position);
    const fbs::Vector3f speed = toVector3f(_speed);
    const fbs::Vector3f acceleration = toVector3f(_acceleration);
    const fbs::Vector3f orientation = toVector3f(_orientation);
    const fbs::Vector3f manualPosition = toVector3f(_manualPosition);
    const fbs::Vector3f predictedPosition = toVector3f(_predictedPosition);
    fbs::TargetBuilder table(builder);
    // Offsets of groups that were not requested are still null here. FlatBuffers stores nothing
    // for a null offset, so the field is absent and the reader skips that sub-table.
    table.add_description(description);
    table.add_configuration(configuration);
    // Left out entirely when not requested; writing a zero vector instead would move the
    // receiver's target to the origin.
    if (requested(POSITION_GROUP))
        table.add_position(&position);
    if (requested(SPEED_GROUP))
        table.add_speed(&speed);
    if (requested(ACCELERATION_GROUP))
        table.add_acceleration(&acceleration);
    if (requested(ORIENTATION_GROUP))
        table.add_orientation(&orientation);
    table.add_validity(static_cast<float>(_validity));
    table.add_manualSmoothing(manualSmoothing);
    table.add_predictionSmoothing(predictionSmoothing);
    // Written without a group test, as are the fields below apart from the sub-table offset.
    // readRoot depends on this because it applies the scalars without asking whether they were
    // sent.
    table.add_manual(_manual);
    table.add_manualPosition(&manualPosition);
    table.add_predictedPosition(&predictedPosition);
    table.add_manualZ(_manualZ);
    table.add_smoothingTime(_smoothingTime);
    table.add_trackerUid(_trackerUid);
    table.add_tagsSmoothing(tagsSmoothing);
    table.add_mode2D(_mode2D);
    table.add_manualZFrom(_manualZFrom);
    table.add_manualZTo(_manualZTo);
    // The raw offset has meaning only within this same builder.
    return table.Finish().o;
}

// Values take effect one after another, so a slot connected directly to an early signal still sees
// old values for later fields. updated() comes on a later turn, when the whole table has been
// applied.
bool Target::flatbuffersReadTable(const fbs::Target& table, const netrep::Flags&)
{
    readVector(table.position(), *this, &Target::setPosition);
    readVector(table.speed(), *this, &Target::setSpeed);
    readVector(table.acceleration(), *this, &Target::setAcceleration);
    readVector(table.orientation(), *this, &Target::setOrientation);
    setValidity(table.validity());
    if (const auto* configuration = table.configuration())
        readConfiguration(*configuration);
    if (const auto* description = table.description())
        readDescription(*description);
    if (const auto* manualSmoothing = table.manualSmoothing())
        readManualSmoothing(*manualSmoothing);
    if (const auto* predictionSmoothing = table.predictionSmoothing())
        readPredictionSmoothing(*predictionSmoothing);
    // Runs after readConfiguration, so where both tables carry the manual flag, the root value is
    // the last one applied.
    readRoot(table);
    if (const auto* tagsSmoothing = table.tagsSmoothing())
        readTagsSmoothing(*tagsSmoothing);
    // Partial messages are normal, so a missing part does not count as a failure.
    return true;
}

void Target::readConfiguration(const fbs::TargetConfiguration& table)
{
    setEnabled(table.enabled());
    setManual(table.manual());
    setPrediction(table.prediction());
    setUseRawPrediction(table.useRawPrediction());
    setPredictionSamples(table.predictionSamples());
    setMaxPredictionDistance(table.maxPredictionDistance());
    setResetPredictionDistanceJump(table.resetPredictionDistanceJump());
}

// Each of the three fields is optional on its own; an absent one keeps its current value.
void Target::readDescription(const fbs::TargetDescription& table)
{
    readText(table.name(), *this, &Target::setName);
    if (const auto* color = table.color())
        setColor(flatbuffersReadColor(color));
    readText(table.avatarPath(), *this, &Target::setAvatarPath);
}

void Target::readManualSmoothing(const fbs::TargetManualSmoothing& table)
{
    readVector(table.manualStandardDeviation(), *this, &Target::setManualStandardDeviation);
    readVector(table.accelerationStandardDeviationManual(), *this, &Target::setAccelerationStandardDeviationManual);
    setManualSmoothingEnabled(table.manualSmoothingEnabled());
}

// The deviations are applied before the switch, so by the time smoothing is turned on its new
// deviations are already in place. The speed limits follow after it.
void Target::readPredictionSmoothing(const fbs::TargetPredictionSmoothing& table)
{
    readVector(table.predictionStandardDeviation(), *this, &Target::setPredictionStandardDeviation);
    readVector(table.accelerationStandardDeviationPrediction(), *this, &Target::setAccelerationStandardDeviationPrediction);
    setPredictionSmoothingEnabled(table.predictionSmoothingEnabled());
    setMinPredictedSpeed(table.minPredictedSpeed());
    setMaxPredictedSpeed(table.maxPredictedSpeed());
}

// The scalars are applied unconditionally. FlatBuffers may omit a scalar equal to its schema
// default, and the accessor then returns that default, so absence can't be read as "keep the
// current value". The two vectors can be null and are skipped in that case.
void Target::readRoot(const fbs::Target& table)
{
    setManual(table.manual());
    readVector(table.manualPosition(), *this, &Target::setManualPosition);
    readVector(table.predictedPosition(), *this, &Target::setPredictedPosition);
    setManualZ(table.manualZ());
    setMode2D(table.mode2D());
    setSmoothingTime(table.smoothingTime());
    setTrackerUid(table.trackerUid());
    setManualZFrom(table.manualZFrom());
    setManualZTo(table.manualZTo());
}

void Target::readTagsSmoothing(const fbs::TargetTagsSmoothing& table)
{
    // Unlike the vectors below, a missing list is not skipped: it reads as an empty list and
    // clears the serials.
    setUwbTagSerials(flatbuffersReadStringList(table.uwbTagSerials()));
    setTagEnabled(table.tagEnabled());
    setTagKalmanEnabled(table.tagKalmanEnabled());
    readVector(table.tagAccelerationStandardDeviation(), *this, &Target::setTagAccelerationStandardDeviation);
    readVector(table.tagStandardDeviationOffset(), *this, &Target::setTagStandardDeviationOffset);
    readVector(table.tagStandardDeviationScale(), *this, &Target::setTagStandardDeviationScale);
}

} // namespace tesmir
