#pragma once

#include "ui/Box2DUndistortModel.h"
#include "ui/Track2DEntryModel.h"

namespace tesmir {

// The box of one `Track2DEntryModel` as the camera view draws it.
class Track2DUndistortModel : public Box2DUndistortModel {
    Q_OBJECT
    Q_PROPERTY(tesmir::Track2DEntryModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    using Box2DUndistortModel::Box2DUndistortModel;

    Track2DEntryModel* model() const { return static_cast<Track2DEntryModel*>(entry()); }
    bool setModel(tesmir::Track2DEntryModel* model) { return setEntry(model); }
};

} // namespace tesmir
