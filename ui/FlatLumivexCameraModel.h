#pragma once

#include "ui/FlatLumivexCameraModelEntry.h"

#include "listmodel/Ivra.h"
#include "lumivex/DeviceList.h"

#include <QPointer>

namespace tesmir {

// One row per (device, camera) pair of a followed device list: after a fill, devices in
// ascending uid with their cameras in ascending uid; a camera or device added later goes to the
// end. Rows follow insertions and removals of devices and cameras, not renames. GUI thread only.
class FlatLumivexCameraModel : public ivra::Ivra<FlatLumivexCameraModelEntry> {
    Q_OBJECT
    Q_PROPERTY(lumivex::DeviceList* devices READ devices WRITE setDevices NOTIFY devicesChanged)

public:
    explicit FlatLumivexCameraModel(QObject* parent = nullptr);

    lumivex::DeviceList* devices() const { return _devices; }
    void setDevices(lumivex::DeviceList* devices);

public slots:
    void onDeviceInserted(lumivex::Device* device);
    void onDeviceRemoved(uint deviceUid);
    void onCameraInserted(lumivex::Device* device, lumivex::Camera* camera);
    void onCameraRemoved(uint deviceUid, uint cameraUid);

signals:
    void devicesChanged();

private:
    void removeMatching(uint deviceUid, const uint* cameraUid);

    QPointer<lumivex::DeviceList> _devices;
};

} // namespace tesmir
