/*
 * Mirrors the cameras of a device list into flat rows by listening to that list and to the camera
 * list of each device. setDevices drops the old connections and rows, then passes every device
 * already present to onDeviceInserted, the path a later insertion takes too, which does the same
 * with the cameras. Removals arrive as uids and end in removeMatching.
 */
#include "ui/FlatLumivexCameraModel.h"

#include "model/Logger.h"

namespace tesmir {

FlatLumivexCameraModel::FlatLumivexCameraModel(QObject* parent)
    : ivra::Ivra<FlatLumivexCameraModelEntry>(parent)
{
}

void FlatLumivexCameraModel::setDevices(lumivex::DeviceList* devices)
{
    if (devices == _devices)
        return;
    if (_devices) {
        disconnect(_devices, nullptr, this, nullptr);
        // The camera lists are senders of their own: cutting only the device list would let the
        // former devices go on adding and removing rows here.
        for (const auto& row : _devices->rows())
            disconnect(row.item->cameras(), nullptr, this, nullptr);
    }
    clear();
    _devices = devices;
    if (_devices) {
        connect(_devices, &netrep::model::BaseList::objectInserted, this,
            [this](QObject* device) { onDeviceInserted(qobject_cast<lumivex::Device*>(device)); });
        connect(_devices, &netrep::model::BaseList::objectRemoved, this,
            [this](QObject*, uint uid) { onDeviceRemoved(uid); });
        for (const auto& row : _devices->rows())
            onDeviceInserted(row.item);
    }
    emit devicesChanged();
}

void FlatLumivexCameraModel::onDeviceInserted(lumivex::Device* device)
{
    // Null also when the inserted object was not a Device, since the cast in the connection then
    // yields null.
    if (!device)
        return;
    lumivex::CameraList* cameras = device->cameras();
    connect(cameras, &netrep::model::BaseList::objectInserted, this,
        [this, device](QObject* camera) { onCameraInserted(device, qobject_cast<lumivex::Camera*>(camera)); });
    // The device owns its camera list and is whole while the list tells of its cameras leaving.
    connect(cameras, &netrep::model::BaseList::objectRemoved, this,
        [this, device](QObject*, uint uid) { onCameraRemoved(device->uid(), uid); });
    // Cameras already in the list will not be announced by a signal, so they are added here.
    for (const auto& row : cameras->rows())
        onCameraInserted(device, row.item);
}

void FlatLumivexCameraModel::onCameraInserted(lumivex::Device* device, lumivex::Camera* camera)
{
    if (!device || !camera)
        return;
    Logger::TESMIR->debug(
        "FlatLumivexCameraModel::onCameraInserted {} {}", device->name().toStdString(), camera->name().toStdString());
    // Filled before append, so the row is complete when views learn of it.
    auto* entry = new FlatLumivexCameraModelEntry(this);
    entry->setDeviceName(device->name());
    entry->setCameraName(camera->name());
    entry->setDeviceUid(device->uid());
    entry->setCameraUid(camera->uid());
    append(entry);
}

void FlatLumivexCameraModel::onDeviceRemoved(uint deviceUid)
{
    // A null camera uid stands for every camera of the device.
    removeMatching(deviceUid, nullptr);
}

void FlatLumivexCameraModel::onCameraRemoved(uint deviceUid, uint cameraUid)
{
    removeMatching(deviceUid, &cameraUid);
}

void FlatLumivexCameraModel::removeMatching(uint deviceUid, const uint* cameraUid)
{
    // Collected first and removed afterwards: removing inside the loop would shift the rows and
    // skip the one after each match.
    QList<FlatLumivexCameraModelEntry*> matching;
    for (int row = 0; row < count(); ++row) {
        FlatLumivexCameraModelEntry* entry = get(row);
        // The device uid has to match as well, so removing camera 1 of device 2 leaves camera 1 of
        // device 3 in place.
        if (entry->deviceUid() == deviceUid && (!cameraUid || entry->cameraUid() == *cameraUid))
            matching.append(entry);
    }
    if (!matching.isEmpty())
        remove(matching);
}

} // namespace tesmir
