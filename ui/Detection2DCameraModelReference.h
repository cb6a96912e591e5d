#pragma once

#include "ui/AbstractCameraModelReference.h"
#include "ui/Detection2DModel.h"

namespace tesmir {

// The camera model of one camera inside a `Detection2DModel`; `ref` is null until that camera
// reports, and again once its camera model leaves or the model is unset.
class Detection2DCameraModelReference : public AbstractCameraModelReference {
    Q_OBJECT
    Q_PROPERTY(tesmir::Detection2DModel* model READ model WRITE setModel RESET resetModel NOTIFY modelChanged)

public:
    using AbstractCameraModelReference::AbstractCameraModelReference;

    Detection2DModel* model() const { return static_cast<Detection2DModel*>(listModel()); }
    virtual bool setModel(tesmir::Detection2DModel* model) { return replaceModel(model); }
    void resetModel() { setModel(nullptr); }
};

} // namespace tesmir
