/*
 * Keeps one camera per device and moves that map, the current device and the overlay switch
 * through a FlatBuffers table as a single state group. The camera is derived by looking up the
 * current device in the map, so a change of either counts as a camera change.
 */
#include "model/layout/CameraVideoView.h"

namespace tesmir {

CameraVideoView::CameraVideoView(QObject* parent)
    : TableObject(parent)
{
    connect(this, &CameraVideoView::deviceUidChanged, this, &CameraVideoView::cameraUidChanged);
}

bool CameraVideoView::setCameraUid(const uint& value)
{
    // An unchanged map entry stops here, with no signal and nothing marked for replication.
    if (!_cameraUids.setValueUid(deviceUid(), value))
        return false;
    emit cameraUidChanged();
    setReplicatedAttributeChanged(STATE_GROUP);
    return true;
}

flatbuffers::uoffset_t CameraVideoView::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::CameraVideoViewState> state;
    if ((attributes >> STATE_GROUP) & 1u) {
        const auto cameras = _cameraUids.flatbuffersWrite(builder);
        state = fbs::CreateCameraVideoViewState(builder, deviceUid(), cameras, showActionAreas());
    }
    return fbs::CreateCameraVideoView(builder, state).o;
}

bool CameraVideoView::flatbuffersReadTable(const fbs::CameraVideoView& table, const netrep::Flags&)
{
    if (const auto* state = table.state()) {
        setDeviceUid(state->deviceUid());
        _cameraUids.flatbuffersRead(state->cameraUids());
        // Emitted even when the device stayed the same, since the new map may hold another camera
        // for it.
        emit cameraUidChanged();
        setShowActionAreas(state->showActionAreas());
    }
    return true;
}

} // namespace tesmir
