#pragma once

#include "common/Assign.h"
#include "listmodel/Ivra.h"

namespace tesmir {

// What every 2D camera-result model holds besides its entries: the device and camera they come
// from; rows expose only "qtObject". moc does not read templates: `Derived` is the QObject that
// declares the "deviceUid" and "cameraUid" properties and their change signals, and derives
// from its instance.
template <class Derived, class Entry>
class AbstractCamera2DModel : public ivra::Ivra<Entry> {
public:
    explicit AbstractCamera2DModel(QObject* parent = nullptr)
        : ivra::Ivra<Entry>(parent, {"qtObject"})
    {
    }

    uint deviceUid() const { return _deviceUid; }
    uint cameraUid() const { return _cameraUid; }
    virtual bool setDeviceUid(uint value)
    {
        return common::assignAndNotify(self(), _deviceUid, value, &Derived::deviceUidChanged);
    }
    virtual bool setCameraUid(uint value)
    {
        return common::assignAndNotify(self(), _cameraUid, value, &Derived::cameraUidChanged);
    }

private:
    Derived* self() { return static_cast<Derived*>(this); }

    uint _deviceUid = 0;
    uint _cameraUid = 0;
};

} // namespace tesmir
