#pragma once

#include "listmodel/Ivra.h"
#include "model/Logger.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>

namespace tesmir {

// What tracking-core requests may make the camera-result models hold: the camera models of one
// top model (per device and in all) and the entries one request fills. Beyond them a request
// adds nothing: uids and counts come from the network.
struct CameraResultLimits {
    static constexpr int MAX_CAMERAS = 256;
    static constexpr int MAX_CAMERAS_PER_DEVICE = 16;
    static constexpr int MAX_ENTRIES_PER_REQUEST = 256;
};

// The first camera model of a 2D top model with that device and camera, or null.
template <class CameraModel>
CameraModel* findCameraModel(const ivra::Ivra<CameraModel>& cameras, uint deviceUid, uint cameraUid)
{
    for (int row = 0; row < cameras.count(); ++row) {
        CameraModel* camera = cameras.get(row);
        if (camera->deviceUid() == deviceUid && camera->cameraUid() == cameraUid)
            return camera;
    }
    return nullptr;
}

// Whether a top model may take one more camera model; the first refusal says so, once.
class CameraModelCap {
public:
    // The camera model of a 2D top model for that device and camera, made and appended when
    // missing and the caps allow it; else null.
    template <class CameraModel>
    CameraModel* findOrAppend(ivra::Ivra<CameraModel>& cameras, uint deviceUid, uint cameraUid)
    {
        if (CameraModel* camera = findCameraModel(cameras, deviceUid, cameraUid))
            return camera;
        if (!admits(cameras, deviceUid))
            return nullptr;
        auto* camera = new CameraModel;
        camera->setDeviceUid(deviceUid);
        camera->setCameraUid(cameraUid);
        cameras.append(camera);
        return camera;
    }

    template <class CameraModel>
    bool admits(const ivra::Ivra<CameraModel>& cameras, uint deviceUid)
    {
        int ofDevice = 0;
        for (int row = 0; row < cameras.count(); ++row)
            ofDevice += cameras.get(row)->deviceUid() == deviceUid ? 1 : 0;
        if (cameras.count() < CameraResultLimits::MAX_CAMERAS && ofDevice < CameraResultLimits::MAX_CAMERAS_PER_DEVICE)
            return true;
        if (!_warned)
            Logger::TESMIR->warn("Ignore results of cameras beyond {} per device or {} in all (first: device {})",
                CameraResultLimits::MAX_CAMERAS_PER_DEVICE, CameraResultLimits::MAX_CAMERAS, deviceUid);
        _warned = true;
        return false;
    }

private:
    bool _warned = false;
};

// How many entries of a request's vector are read (none when it is absent).
template <class Vector>
int cappedEntryCount(const Vector* entries)
{
    return entries ? int(std::min<flatbuffers::uoffset_t>(entries->size(), CameraResultLimits::MAX_ENTRIES_PER_REQUEST)) : 0;
}

// Brings a camera model's entries in line with `used` results matched by row: result i updates
// the entry of row i through `inflate(entry, i)`, or a new entry; the rows beyond are removed one
// at a time in row order, then the new entries are appended in one block.
template <class Entry, class Inflate>
void updateEntriesByRow(ivra::Ivra<Entry>& entries, int used, Inflate inflate)
{
    QList<Entry*> fresh;
    for (int row = 0; row < used; ++row) {
        Entry* entry = row < entries.count() ? entries.get(row) : nullptr;
        if (!entry) {
            entry = new Entry;
            fresh.append(entry);
        }
        inflate(*entry, flatbuffers::uoffset_t(row));
    }
    while (entries.count() > used)
        entries.remove(used, 1);
    if (!fresh.isEmpty())
        entries.append(fresh);
}

} // namespace tesmir
