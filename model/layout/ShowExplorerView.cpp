/*
 * Carries the explorer's state to and from a FlatBuffers table in seven independent groups, so a
 * change to one section need not send the others. Writing builds just the groups flagged in the
 * attributes, and reading applies just the groups present, through the property setters. The
 * selected camera is not stored by itself: it is looked up in a map under the current device, and
 * both travel in the device group.
 */
#include "model/layout/ShowExplorerView.h"

namespace tesmir {

namespace {

// Tests one group's bit: with bits 1 and 3 set, the show and tracker groups are written and the
// other five are skipped.
bool selected(const netrep::Flags& attributes, std::uint8_t group)
{
    return (attributes >> group) & 1u;
}

} // namespace

ShowExplorerView::ShowExplorerView(QObject* parent)
    : TableObject(parent)
{
    // Choosing another device also changes which map entry is the current camera, so views bound
    // to the camera must read it again.
    connect(this, &ShowExplorerView::deviceUidChanged, this, &ShowExplorerView::cameraUidChanged);
}

bool ShowExplorerView::setCameraUid(const uint& value)
{
    // The entry is filed under the device selected now, so the device has to be set before its
    // camera.
    if (!_cameraUids.setValueUid(deviceUid(), value))
        return false;
    emit cameraUidChanged();
    // The map is written with the device uid, so this flags that whole group: every device's
    // camera is sent, not just the new one.
    setReplicatedAttributeChanged(DEVICE_GROUP);
    return true;
}

// The Vorn folds are saved with the rest, so that an operator's layout comes back whole.
flatbuffers::uoffset_t ShowExplorerView::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Offsets start out null, and a null offset leaves its field out of the finished table. The
    // reader then finds a null pointer and keeps what it has.
    flatbuffers::Offset<fbs::ShowExplorerViewCategoryState> category;
    flatbuffers::Offset<fbs::ShowExplorerViewShowState> show;
    flatbuffers::Offset<fbs::ShowExplorerViewDeviceState> device;
    flatbuffers::Offset<fbs::ShowExplorerViewTrackerState> tracker;
    flatbuffers::Offset<fbs::ShowExplorerViewTargetState> target;
    flatbuffers::Offset<fbs::ShowExplorerViewActionAreaState> actionArea;
    flatbuffers::Offset<fbs::ShowExplorerViewVornState> vorn;
    // The local offset hides the property getter of the same name, hence the explicit this.
    if (selected(attributes, CATEGORY_GROUP))
        category = fbs::CreateShowExplorerViewCategoryState(builder, this->category());
    if (selected(attributes, SHOW_GROUP))
        show = fbs::CreateShowExplorerViewShowState(
            builder, showDescriptionExpanded(), showRecorderExpanded(), showVideoExpanded(), showWayfellExpanded());
    if (selected(attributes, DEVICE_GROUP)) {
        // The map is serialised before the device state is begun, because a FlatBuffers table
        // cannot be built while another one is open.
        const auto cameras = _cameraUids.flatbuffersWrite(builder);
        device = fbs::CreateShowExplorerViewDeviceState(builder, deviceUid(), cameras);
    }
    if (selected(attributes, TRACKER_GROUP))
        tracker = fbs::CreateShowExplorerViewTrackerState(
            builder, trackerUid(), trackerDescriptionExpanded(), trackerTransformExpanded());
    if (selected(attributes, TARGET_GROUP))
        target = fbs::CreateShowExplorerViewTargetState(
            builder, targetUid(), targetDescriptionExpanded(), targetTransformExpanded());
    if (selected(attributes, ACTION_AREA_GROUP))
        actionArea = fbs::CreateShowExplorerViewActionAreaState(
            builder, actionAreaUid(), actionAreaDescriptionExpanded(), actionAreaTransformExpanded());
    if (selected(attributes, VORN_GROUP))
        vorn = fbs::CreateShowExplorerViewVornState(builder, vornThermalBackgroundSubtractorExpanded(),
            vornThermalBlobDetectorExpanded(), vornThermalCnnDetectorExpanded(), vornVisibleCnnDetectorExpanded(),
            vornThermalMergerExpanded(), vornMatcherExpanded(), vornTrackerEngineExpanded(), vornActionAreaExpanded());
    // The child tables must all be complete by now, as the root only stores offsets to them.
    return fbs::CreateShowExplorerView(builder, category, show, device, tracker, target, actionArea, vorn).o;
}

bool ShowExplorerView::flatbuffersReadTable(const fbs::ShowExplorerView& table, const netrep::Flags&)
{
    // Each group is applied on its own; an absent one resets nothing, so a partial update leaves
    // the other sections as they were.
    if (const auto* state = table.category())
        setCategory(state->category());
    if (const auto* show = table.show()) {
        setShowDescriptionExpanded(show->showDescriptionExpanded());
        setShowRecorderExpanded(show->showRecorderExpanded());
        setShowVideoExpanded(show->showVideoExpanded());
        setShowWayfellExpanded(show->showWayfellExpanded());
    }
    if (const auto* device = table.device())
        readDevice(*device);
    if (const auto* tracker = table.tracker()) {
        setTrackerUid(tracker->trackerUid());
        setTrackerDescriptionExpanded(tracker->trackerDescriptionExpanded());
        setTrackerTransformExpanded(tracker->trackerTransformExpanded());
    }
    if (const auto* target = table.target()) {
        setTargetUid(target->targetUid());
        setTargetDescriptionExpanded(target->targetDescriptionExpanded());
        setTargetTransformExpanded(target->targetTransformExpanded());
    }
    if (const auto* actionArea = table.actionArea()) {
        setActionAreaUid(actionArea->actionAreaUid());
        setActionAreaDescriptionExpanded(actionArea->actionAreaDescriptionExpanded());
        setActionAreaTransformExpanded(actionArea->actionAreaTransformExpanded());
    }
    if (const auto* vorn = table.vorn())
        readVorn(*vorn);
    // A table with no groups at all is also accepted and changes nothing.
    return true;
}

void ShowExplorerView::readDevice(const fbs::ShowExplorerViewDeviceState& device)
{
    // Changing the device may announce the camera while the old map is still in place; the signal
    // after the map is read makes listeners look again.
    setDeviceUid(device.deviceUid());
    _cameraUids.flatbuffersRead(device.cameraUids());
    // Sent without comparing old and new, so listeners may be told of a camera that is the same as
    // before.
    emit cameraUidChanged();
}

void ShowExplorerView::readVorn(const fbs::ShowExplorerViewVornState& vorn)
{
    // The eight folds form one group and are replaced together, so a flag left at its default in
    // the table is applied too.
    setVornThermalBackgroundSubtractorExpanded(vorn.vornThermalBackgroundSubtractorExpanded());
    setVornThermalBlobDetectorExpanded(vorn.vornThermalBlobDetectorExpanded());
    setVornThermalCnnDetectorExpanded(vorn.vornThermalCnnDetectorExpanded());
    setVornVisibleCnnDetectorExpanded(vorn.vornVisibleCnnDetectorExpanded());
    setVornThermalMergerExpanded(vorn.vornThermalMergerExpanded());
    setVornMatcherExpanded(vorn.vornMatcherExpanded());
    setVornTrackerEngineExpanded(vorn.vornTrackerEngineExpanded());
    setVornActionAreaExpanded(vorn.vornActionAreaExpanded());
}

} // namespace tesmir
