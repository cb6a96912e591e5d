/*
 * Stores a row's names and uids, handing each field with its own change signal to assignAndNotify
 * and returning its result.
 */
#include "ui/FlatLumivexCameraModelEntry.h"

#include "common/Assign.h"

namespace tesmir {

bool FlatLumivexCameraModelEntry::setDeviceName(const QString& deviceName)
{
    return common::assignAndNotify(this, _deviceName, deviceName, &FlatLumivexCameraModelEntry::deviceNameChanged);
}

bool FlatLumivexCameraModelEntry::setCameraName(const QString& cameraName)
{
    return common::assignAndNotify(this, _cameraName, cameraName, &FlatLumivexCameraModelEntry::cameraNameChanged);
}

// Removal and index lookup compare the two uids, so changing one on a listed row changes which
// camera that row stands for.
bool FlatLumivexCameraModelEntry::setDeviceUid(uint deviceUid)
{
    return common::assignAndNotify(this, _deviceUid, deviceUid, &FlatLumivexCameraModelEntry::deviceUidChanged);
}

bool FlatLumivexCameraModelEntry::setCameraUid(uint cameraUid)
{
    return common::assignAndNotify(this, _cameraUid, cameraUid, &FlatLumivexCameraModelEntry::cameraUidChanged);
}

} // namespace tesmir
