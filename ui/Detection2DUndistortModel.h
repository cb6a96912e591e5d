#pragma once

#include "ui/Box2DUndistortModel.h"
#include "ui/Detection2DEntryModel.h"

namespace tesmir {

// The box of one `Detection2DEntryModel` as the camera view draws it.
class Detection2DUndistortModel : public Box2DUndistortModel {
    Q_OBJECT
    Q_PROPERTY(tesmir::Detection2DEntryModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    using Box2DUndistortModel::Box2DUndistortModel;

    Detection2DEntryModel* model() const { return static_cast<Detection2DEntryModel*>(entry()); }
    bool setModel(tesmir::Detection2DEntryModel* model) { return setEntry(model); }
};

} // namespace tesmir
