#pragma once

#include "ui/AbstractCameraModelReference.h"
#include "ui/Track2DModel.h"

namespace tesmir {

// The camera model of one camera inside a `Track2DModel`; `ref` is null until that camera
// reports, and again once its camera model leaves or the model is unset.
class Track2DCameraModelReference : public AbstractCameraModelReference {
    Q_OBJECT
    Q_PROPERTY(tesmir::Track2DModel* model READ model WRITE setModel RESET resetModel NOTIFY modelChanged)

public:
    using AbstractCameraModelReference::AbstractCameraModelReference;

    Track2DModel* model() const { return static_cast<Track2DModel*>(listModel()); }
    virtual bool setModel(tesmir::Track2DModel* model) { return replaceModel(model); }
    void resetModel() { setModel(nullptr); }
};

} // namespace tesmir
