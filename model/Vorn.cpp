/*
 * Keeps the settings and converts them to a FlatBuffers table and back, with one sub-table per
 * attribute group. A setter hands its field, the new value, the change signal and, for a
 * replicated setting, the group number to a shared assign helper. Writing takes a mask whose bits
 * select groups, builds the chosen sub-tables and then links them into the outer table. Reading
 * sends the fields of the sub-tables it finds through the same setters, so a partial table leaves
 * the other groups as they are.
 */
#include "model/Vorn.h"

#include "model/FbsVector.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

#include <array>

namespace tesmir {

using common::assignAndNotify;
using common::assignReplicated;

Vorn::Vorn(QObject* parent)
    : TableObject(parent)
{
}

// The pattern of the setters down to setEnableUwbTags: the result is that of the assign helper,
// and the last argument names the group whose sub-table carries the field in writeGroup. The two
// must agree, or a change is filed under a sub-table that does not contain it.
bool Vorn::setThermalBackgroundSubtractorFrameHistoryCount(const quint32& value)
{
    return assignReplicated(this, _thermalBackgroundSubtractorFrameHistoryCount, value,
        &Vorn::thermalBackgroundSubtractorFrameHistoryCountChanged, THERMAL_BACKGROUND_SUBTRACTOR_GROUP);
}

// Shares its group with the maximum below, so the two areas are written together even when one has
// changed.
bool Vorn::setThermalBlobDetectorMinAreaPx(const quint32& value)
{
    return assignReplicated(this, _thermalBlobDetectorMinAreaPx, value, &Vorn::thermalBlobDetectorMinAreaPxChanged,
        THERMAL_BLOB_DETECTOR_GROUP);
}

bool Vorn::setThermalBlobDetectorMaxAreaPx(const quint32& value)
{
    return assignReplicated(this, _thermalBlobDetectorMaxAreaPx, value, &Vorn::thermalBlobDetectorMaxAreaPxChanged,
        THERMAL_BLOB_DETECTOR_GROUP);
}

// The thermal and visible detectors have the same pair of thresholds but separate groups, so they
// can be written independently of each other.
bool Vorn::setThermalCnnDetectorNmsThreshold(const double& value)
{
    return assignReplicated(this, _thermalCnnDetectorNmsThreshold, value, &Vorn::thermalCnnDetectorNmsThresholdChanged,
        THERMAL_CNN_DETECTOR_GROUP);
}

bool Vorn::setThermalCnnDetectorConfidenceThreshold(const double& value)
{
    return assignReplicated(this, _thermalCnnDetectorConfidenceThreshold, value,
        &Vorn::thermalCnnDetectorConfidenceThresholdChanged, THERMAL_CNN_DETECTOR_GROUP);
}

bool Vorn::setVisibleCnnDetectorNmsThreshold(const double& value)
{
    return assignReplicated(this, _visibleCnnDetectorNmsThreshold, value, &Vorn::visibleCnnDetectorNmsThresholdChanged,
        VISIBLE_CNN_DETECTOR_GROUP);
}

bool Vorn::setVisibleCnnDetectorConfidenceThreshold(const double& value)
{
    return assignReplicated(this, _visibleCnnDetectorConfidenceThreshold, value,
        &Vorn::visibleCnnDetectorConfidenceThresholdChanged, VISIBLE_CNN_DETECTOR_GROUP);
}

// Belongs to the merger's group, not to that of the detector whose boxes it names.
bool Vorn::setThermalMergerCnnBoxMeanBgsThreshold(const double& value)
{
    return assignReplicated(this, _thermalMergerCnnBoxMeanBgsThreshold, value,
        &Vorn::thermalMergerCnnBoxMeanBgsThresholdChanged, THERMAL_MERGER_GROUP);
}

bool Vorn::setThermalMergerCnnToBlobMinDistancePx(const quint32& value)
{
    return assignReplicated(this, _thermalMergerCnnToBlobMinDistancePx, value,
        &Vorn::thermalMergerCnnToBlobMinDistancePxChanged, THERMAL_MERGER_GROUP);
}

bool Vorn::setMatcherZOrphanProjection(const double& value)
{
    return assignReplicated(
        this, _matcherZOrphanProjection, value, &Vorn::matcherZOrphanProjectionChanged, MATCHER_GROUP);
}

bool Vorn::setMatcherDistanceToEpipolarLineThresholdPx(const quint32& value)
{
    return assignReplicated(this, _matcherDistanceToEpipolarLineThresholdPx, value,
        &Vorn::matcherDistanceToEpipolarLineThresholdPxChanged, MATCHER_GROUP);
}

// First of seven fields in the tracker engine's group; writing that group writes all seven.
bool Vorn::setTrackerEngineAssociationMaxDistance(const double& value)
{
    return assignReplicated(this, _trackerEngineAssociationMaxDistance, value,
        &Vorn::trackerEngineAssociationMaxDistanceChanged, TRACKER_ENGINE_GROUP);
}

bool Vorn::setTrackerEngineDisappearedMaxTime(const quint32& value)
{
    return assignReplicated(this, _trackerEngineDisappearedMaxTime, value, &Vorn::trackerEngineDisappearedMaxTimeChanged,
        TRACKER_ENGINE_GROUP);
}

bool Vorn::setTrackerEngineSpawningDisappearedMaxTime(const quint32& value)
{
    return assignReplicated(this, _trackerEngineSpawningDisappearedMaxTime, value,
        &Vorn::trackerEngineSpawningDisappearedMaxTimeChanged, TRACKER_ENGINE_GROUP);
}

bool Vorn::setTrackerEngineTimeToSpawn(const quint32& value)
{
    return assignReplicated(
        this, _trackerEngineTimeToSpawn, value, &Vorn::trackerEngineTimeToSpawnChanged, TRACKER_ENGINE_GROUP);
}

bool Vorn::setTrackerEngineFrequency(const double& value)
{
    return assignReplicated(
        this, _trackerEngineFrequency, value, &Vorn::trackerEngineFrequencyChanged, TRACKER_ENGINE_GROUP);
}

bool Vorn::setTrackerEngine2dMode(const bool& value)
{
    return assignReplicated(this, _trackerEngine2dMode, value, &Vorn::trackerEngine2dModeChanged, TRACKER_ENGINE_GROUP);
}

bool Vorn::setTrackerEngine2dModeZProjection(const double& value)
{
    return assignReplicated(this, _trackerEngine2dModeZProjection, value, &Vorn::trackerEngine2dModeZProjectionChanged,
        TRACKER_ENGINE_GROUP);
}

// The three world scales share one group but stay optional one by one when read.
bool Vorn::setActionAreaMatcherWorldScale(const QVector3D& value)
{
    return assignReplicated(
        this, _actionAreaMatcherWorldScale, value, &Vorn::actionAreaMatcherWorldScaleChanged, ACTION_AREA_GROUP);
}

bool Vorn::setActionAreaTrackerEngineWorldScale(const QVector3D& value)
{
    return assignReplicated(this, _actionAreaTrackerEngineWorldScale, value,
        &Vorn::actionAreaTrackerEngineWorldScaleChanged, ACTION_AREA_GROUP);
}

bool Vorn::setActionAreaKillingAreaWorldScale(const QVector3D& value)
{
    return assignReplicated(this, _actionAreaKillingAreaWorldScale, value, &Vorn::actionAreaKillingAreaWorldScaleChanged,
        ACTION_AREA_GROUP);
}

bool Vorn::setAddress(const QString& value)
{
    return assignReplicated(this, _address, value, &Vorn::addressChanged, NETWORK_GROUP);
}

bool Vorn::setPort(const quint16& value)
{
    return assignReplicated(this, _port, value, &Vorn::portChanged, NETWORK_GROUP);
}

// The sole field of its group, and the one replicated setting that reset() does not touch.
bool Vorn::setEnableUwbTags(const bool& value)
{
    return assignReplicated(this, _enableUwbTags, value, &Vorn::enableUwbTagsChanged, UWB_TAGS_GROUP);
}

// This and the two setters below use the helper without a group: the link status has no place in
// the table, so no mask bit stands for it.
bool Vorn::setConnected(const bool& value)
{
    return assignAndNotify(this, _connected, value, &Vorn::connectedChanged);
}

bool Vorn::setSimulated(const bool& value)
{
    return assignAndNotify(this, _simulated, value, &Vorn::simulatedChanged);
}

bool Vorn::setSocketError(const QString& value)
{
    return assignAndNotify(this, _socketError, value, &Vorn::socketErrorChanged);
}

// Goes through the virtual setters instead of writing the fields, so overrides and change handling
// apply as for any other assignment. The numbers repeat the member initialisers in the header;
// change both places together, or a reset object differs from a new one.
void Vorn::reset()
{
    setThermalBackgroundSubtractorFrameHistoryCount(100000);
    setThermalBlobDetectorMinAreaPx(200);
    setThermalBlobDetectorMaxAreaPx(1000);
    setThermalCnnDetectorNmsThreshold(0.3);
    setThermalCnnDetectorConfidenceThreshold(0.5);
    setVisibleCnnDetectorNmsThreshold(0.3);
    setVisibleCnnDetectorConfidenceThreshold(0.5);
    setThermalMergerCnnBoxMeanBgsThreshold(25.0);
    setThermalMergerCnnToBlobMinDistancePx(80);
    setMatcherZOrphanProjection(1.0);
    setMatcherDistanceToEpipolarLineThresholdPx(50);
    setTrackerEngineAssociationMaxDistance(20.0);
    setTrackerEngineDisappearedMaxTime(3000);
    setTrackerEngineSpawningDisappearedMaxTime(100);
    setTrackerEngineTimeToSpawn(3000);
    setTrackerEngineFrequency(60.0);
    setTrackerEngine2dMode(false);
    setTrackerEngine2dModeZProjection(0.0);
    // From here on the shared constants are used, which also initialise the members, so these
    // defaults cannot drift apart.
    setActionAreaMatcherWorldScale(DEFAULT_TRACKING_WORLD_SCALE);
    setActionAreaTrackerEngineWorldScale(DEFAULT_TRACKING_WORLD_SCALE);
    setActionAreaKillingAreaWorldScale(DEFAULT_KILLING_WORLD_SCALE);
    setAddress(DEFAULT_ADDRESS);
    setPort(DEFAULT_PORT);
}

// Builds the sub-table of one group from the current fields and returns it as an untyped offset,
// so that offsets of different table types fit one array. It must run before the outer table is
// started, because FlatBuffers does not allow one table to be built inside another.
flatbuffers::Offset<void> Vorn::writeGroup(flatbuffers::FlatBufferBuilder& builder, std::uint8_t group) const
{
    switch (group) {
    case THERMAL_BACKGROUND_SUBTRACTOR_GROUP:
        return fbs::CreateVornThermalBackgroundSubtractor(builder, _thermalBackgroundSubtractorFrameHistoryCount)
            .Union();
    case THERMAL_BLOB_DETECTOR_GROUP:
        return fbs::CreateVornThermalBlobDetector(builder, _thermalBlobDetectorMinAreaPx, _thermalBlobDetectorMaxAreaPx)
            .Union();
    case THERMAL_CNN_DETECTOR_GROUP:
        return fbs::CreateVornThermalCnnDetector(
            builder, _thermalCnnDetectorNmsThreshold, _thermalCnnDetectorConfidenceThreshold)
            .Union();
    case VISIBLE_CNN_DETECTOR_GROUP:
        return fbs::CreateVornVisibleCnnDetector(
            builder, _visibleCnnDetectorNmsThreshold, _visibleCnnDetectorConfidenceThreshold)
            .Union();
    case THERMAL_MERGER_GROUP:
        return fbs::CreateVornThermalMerger(
            builder, _thermalMergerCnnBoxMeanBgsThreshold, _thermalMergerCnnToBlobMinDistancePx)
            .Union();
    case MATCHER_GROUP:
        return fbs::CreateVornMatcher(builder, _matcherZOrphanProjection, _matcherDistanceToEpipolarLineThresholdPx)
            .Union();
    case TRACKER_ENGINE_GROUP:
        return fbs::CreateVornTrackerEngine(builder, _trackerEngineAssociationMaxDistance,
            _trackerEngineDisappearedMaxTime, _trackerEngineSpawningDisappearedMaxTime, _trackerEngineTimeToSpawn,
            _trackerEngineFrequency, _trackerEngine2dMode, _trackerEngine2dModeZProjection)
            .Union();
    case ACTION_AREA_GROUP: {
        // The scales are structs stored inline in the sub-table. They are passed by address, so
        // these locals must live until the create call has copied them.
        const fbs::Vector3f matcher = toVector3f(_actionAreaMatcherWorldScale);
        const fbs::Vector3f trackerEngine = toVector3f(_actionAreaTrackerEngineWorldScale);
        const fbs::Vector3f killing = toVector3f(_actionAreaKillingAreaWorldScale);
        return fbs::CreateVornActionArea(builder, &matcher, &trackerEngine, &killing).Union();
    }
    case NETWORK_GROUP:
        // The string is an argument, so it is finished before the network table starts; a string
        // cannot be created while a table is open. toStdString gives UTF-8.
        return fbs::CreateVornNetwork(builder, builder.CreateString(_address.toStdString()), _port).Union();
    // Takes group 9 and any higher number too. A new group needs its own case above, or it would
    // be written as the UWB switch.
    default:
        return fbs::CreateVornUwbTags(builder, _enableUwbTags).Union();
    }
}

// Bit n of the attributes selects group n; the second set of flags is not used. A mask without any
// of these bits still gives a valid, empty table.
flatbuffers::uoffset_t Vorn::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Ten entries, 0 to 9, all starting as null offsets. The size follows UWB_TAGS_GROUP, which
    // therefore has to stay the highest group number.
    std::array<flatbuffers::Offset<void>, UWB_TAGS_GROUP + 1> groups{};
    for (std::uint8_t group = 0; group < groups.size(); ++group) {
        // With attributes 257, bits 0 and 8 are set: the background subtractor and the network
        // group are built, and the other eight entries stay null.
        if (attributes & (netrep::Flags{1} << group))
            groups[group] = writeGroup(builder, group);
    }
    // A second pass, since the sub-tables had to be complete before this table could be opened.
    const auto start = builder.StartTable();
    for (std::uint8_t group = 0; group < groups.size(); ++group) {
        if (!groups[group].IsNull())
            builder.AddOffset(flatbuffers::FieldIndexToOffset(group), groups[group]);
    }
    // Closes the table and returns its offset; the buffer itself is not finished here.
    return builder.EndTable(start);
}

// A missing sub-table means that its group was not written, and its fields keep their values.
// Within a sub-table that is present, a missing number or flag reads as the schema's default and
// is assigned like any other.
bool Vorn::flatbuffersReadTable(const fbs::Vorn& table, const netrep::Flags&)
{
    if (const auto* t = table.thermalBackgroundSubtractor())
        setThermalBackgroundSubtractorFrameHistoryCount(t->frameHistoryCount());
    if (const auto* t = table.thermalBlobDetector()) {
        // The fields are set one call at a time, so between these two calls the object holds the
        // new minimum with the old maximum.
        setThermalBlobDetectorMinAreaPx(t->minAreaPx());
        setThermalBlobDetectorMaxAreaPx(t->maxAreaPx());
    }
    if (const auto* t = table.thermalCnnDetector()) {
        setThermalCnnDetectorNmsThreshold(t->nmsThreshold());
        setThermalCnnDetectorConfidenceThreshold(t->confidenceThreshold());
    }
    if (const auto* t = table.visibleCnnDetector()) {
        setVisibleCnnDetectorNmsThreshold(t->nmsThreshold());
        setVisibleCnnDetectorConfidenceThreshold(t->confidenceThreshold());
    }
    if (const auto* t = table.thermalMerger()) {
        setThermalMergerCnnBoxMeanBgsThreshold(t->cnnBoxMeanBgsThreshold());
        setThermalMergerCnnToBlobMinDistancePx(t->cnnToBlobMinDistancePx());
    }
    if (const auto* t = table.matcher()) {
        setMatcherZOrphanProjection(t->zOrphanProjection());
        setMatcherDistanceToEpipolarLineThresholdPx(t->distanceToEpipolarLineThresholdPx());
    }
    if (const auto* t = table.trackerEngine()) {
        setTrackerEngineAssociationMaxDistance(t->associationMaxDistance());
        setTrackerEngineDisappearedMaxTime(t->disappearedMaxTime());
        setTrackerEngineSpawningDisappearedMaxTime(t->spawningDisappearedMaxTime());
        setTrackerEngineTimeToSpawn(t->timeToSpawn());
        setTrackerEngineFrequency(t->frequency());
        // The schema calls these two mode2d and mode2dZProjection; they are the 2dMode pair of
        // this class.
        setTrackerEngine2dMode(t->mode2d());
        setTrackerEngine2dModeZProjection(t->mode2dZProjection());
    }
    if (const auto* t = table.actionArea()) {
        // A struct field has no default and reads as null when absent, so each scale is tested on
        // its own and a missing one keeps its present value.
        if (const auto* v = t->matcherWorldScale())
            setActionAreaMatcherWorldScale(toQVector3D(*v));
        if (const auto* v = t->trackerEngineWorldScale())
            setActionAreaTrackerEngineWorldScale(toQVector3D(*v));
        if (const auto* v = t->killingAreaWorldScale())
            setActionAreaKillingAreaWorldScale(toQVector3D(*v));
    }
    if (const auto* t = table.network()) {
        // The address can be absent and is then kept, while the port is assigned whenever the
        // network sub-table exists.
        if (const auto* text = t->address())
            setAddress(common::qt::textOf(*text));
        setPort(t->port());
    }
    if (const auto* t = table.uwbTags())
        setEnableUwbTags(t->enableUwbTags());
    // True even when no group was present: an empty table counts as read.
    return true;
}

} // namespace tesmir
