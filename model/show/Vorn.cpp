/*
 * Turns the tracking settings into a flatbuffers table and back, with one sub-table per attribute
 * group. Writing first builds the sub-tables the attribute mask asks for, through writeGroup, and
 * then collects their offsets in the root table. Reading goes the other way and hands the values
 * to the setters. The group number doubles as the field index in the root table, so the two
 * numberings must stay in step.
 */
#include "model/show/Vorn.h"

#include "model/FbsVector.h"

#include "common/qt/FbsText.h"

#include <array>

namespace tesmir {

Vorn::Vorn(QObject* parent)
    : TableObject(parent)
{
}

// Nothing loops over the properties here: a setting added to the class keeps its value on a reset
// until it gets a line of its own.
void Vorn::reset()
{
    resetThermalBackgroundSubtractorFrameHistoryCount();
    resetThermalBlobDetectorMinAreaPx();
    resetThermalBlobDetectorMaxAreaPx();
    resetThermalCnnDetectorNmsThreshold();
    resetThermalCnnDetectorConfidenceThreshold();
    resetVisibleCnnDetectorNmsThreshold();
    resetVisibleCnnDetectorConfidenceThreshold();
    resetThermalMergerCnnBoxMeanBgsThreshold();
    resetThermalMergerCnnToBlobMinDistancePx();
    resetMatcherZOrphanProjection();
    resetMatcherDistanceToEpipolarLineThresholdPx();
    resetTrackerEngineAssociationMaxDistance();
    resetTrackerEngineDisappearedMaxTime();
    resetTrackerEngineSpawningDisappearedMaxTime();
    resetTrackerEngineTimeToSpawn();
    resetTrackerEngineFrequency();
    resetTrackerEngine2dMode();
    resetTrackerEngine2dModeZProjection();
    resetActionAreaMatcherWorldScale();
    resetActionAreaTrackerEngineWorldScale();
    resetActionAreaKillingAreaWorldScale();
    resetAddress();
    resetPort();
}

// The groups have different table types, so each offset is erased to void with Union() and the
// caller can keep them in one array. Each call builds a complete table, so it must run while no
// other table is open in the builder.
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
        // These arguments are positional and follow the field order of the schema: two numbers
        // swapped here would still compile and be stored under each other's name.
        return fbs::CreateVornTrackerEngine(builder, _trackerEngineAssociationMaxDistance,
            _trackerEngineDisappearedMaxTime, _trackerEngineSpawningDisappearedMaxTime, _trackerEngineTimeToSpawn,
            _trackerEngineFrequency, _trackerEngine2dMode, _trackerEngine2dModeZProjection)
            .Union();
    case ACTION_AREA_GROUP: {
        // Vector3f is a struct, stored inline in the table: the create call copies it, so the
        // pointers to these locals need to last only until it returns.
        const fbs::Vector3f matcher = toVector3f(_actionAreaMatcherWorldScale);
        const fbs::Vector3f trackerEngine = toVector3f(_actionAreaTrackerEngineWorldScale);
        const fbs::Vector3f killing = toVector3f(_actionAreaKillingAreaWorldScale);
        return fbs::CreateVornActionArea(builder, &matcher, &trackerEngine, &killing).Union();
    }
    case NETWORK_GROUP:
        // The string is an object of its own in the buffer. As an argument it is finished before
        // CreateVornNetwork opens its table, which flatbuffers requires.
        return fbs::CreateVornNetwork(builder, builder.CreateString(_address.toStdString()), _port).Union();
    default:
        return fbs::CreateVornUwbTags(builder, _enableUwbTags).Union();
    }
}

flatbuffers::uoffset_t Vorn::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    std::array<flatbuffers::Offset<void>, UWB_TAGS_GROUP + 1> groups{};
    for (std::uint8_t group = 0; group < groups.size(); ++group) {
        // An attribute mask of 0x101, for example, selects groups 0 and 8: the background
        // subtractor and the network.
        if (attributes & (netrep::Flags{1} << group))
            groups[group] = writeGroup(builder, group);
    }
    // Only now may the root table be opened: flatbuffers does not allow a string or another table
    // to be started inside an unfinished one.
    const auto start = builder.StartTable();
    for (std::uint8_t group = 0; group < groups.size(); ++group) {
        // Group 0 goes to vtable offset 4 and group 9 to 22: two bytes per field after the
        // four-byte vtable header.
        if (!groups[group].IsNull())
            builder.AddOffset(flatbuffers::FieldIndexToOffset(group), groups[group]);
    }
    return builder.EndTable(start);
}

// An absent group is no error and leaves its settings as they are. In a present group the scalars
// are assigned in any case, the accessor giving the schema default for one left out of the buffer.
bool Vorn::flatbuffersReadTable(const fbs::Vorn& table, const netrep::Flags&)
{
    if (const auto* t = table.thermalBackgroundSubtractor())
        setThermalBackgroundSubtractorFrameHistoryCount(t->frameHistoryCount());
    if (const auto* t = table.thermalBlobDetector()) {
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
        setTrackerEngine2dMode(t->mode2d());
        setTrackerEngine2dModeZProjection(t->mode2dZProjection());
    }
    if (const auto* t = table.actionArea()) {
        // Structs have no schema default: a missing one is a null pointer, and the scale held so
        // far stays.
        if (const auto* v = t->matcherWorldScale())
            setActionAreaMatcherWorldScale(toQVector3D(*v));
        if (const auto* v = t->trackerEngineWorldScale())
            setActionAreaTrackerEngineWorldScale(toQVector3D(*v));
        if (const auto* v = t->killingAreaWorldScale())
            setActionAreaKillingAreaWorldScale(toQVector3D(*v));
    }
    if (const auto* t = table.network()) {
        if (const auto* text = t->address())
            setAddress(common::qt::textOf(*text));
        setPort(t->port());
    }
    if (const auto* t = table.uwbTags())
        setEnableUwbTags(t->enableUwbTags());
    return true;
}

} // namespace tesmir
