#pragma once

#include "ui/AbstractCameraModelReference.h"

#include "engines/vorn/KeypointCamerasModel.h"

namespace tesmir {

// The pose classes of one camera inside a `KeypointCamerasModel`; `ref` is null until the core
// describes that camera, and again once its camera model leaves or the model is unset.
class KeypointCameraModelReference : public AbstractCameraModelReference {
    Q_OBJECT
    Q_PROPERTY(tesmir::KeypointCamerasModel* model READ model WRITE setModel RESET resetModel NOTIFY modelChanged)

public:
    using AbstractCameraModelReference::AbstractCameraModelReference;

    KeypointCamerasModel* model() const { return static_cast<KeypointCamerasModel*>(listModel()); }
    virtual bool setModel(tesmir::KeypointCamerasModel* model) { return replaceModel(model); }
    void resetModel() { setModel(nullptr); }
};

} // namespace tesmir
