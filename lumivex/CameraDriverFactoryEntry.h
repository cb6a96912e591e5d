#pragma once

class QObject;

namespace lumivex {

class ICamera;

// Makes the local drivers of one kind.
class CameraDriverFactoryEntry {
public:
    virtual ~CameraDriverFactoryEntry() = default;
    // A new driver with `parent` as its QObject parent.
    virtual ICamera* create(QObject* parent) const = 0;
};

} // namespace lumivex
