/*
 * Tracks which row of the camera list holds the wanted uid pair. The setters and the model's row
 * signals all lead to updateCurrentIndex, which scans from the top and takes the first match.
 */
#include "ui/FlatLumivexCameraModelCurrentIndex.h"

namespace tesmir {

void FlatLumivexCameraModelCurrentIndex::setDeviceUid(int deviceUid)
{
    if (deviceUid == _deviceUid)
        return;
    _deviceUid = deviceUid;
    // Runs before the signal, so a slot on deviceUidChanged already reads the new index. Going
    // from pair (1, 2) to (3, 4) looks up (3, 2) in between, and that result is announced too.
    updateCurrentIndex();
    emit deviceUidChanged(_deviceUid);
}

void FlatLumivexCameraModelCurrentIndex::setCameraUid(int cameraUid)
{
    if (cameraUid == _cameraUid)
        return;
    _cameraUid = cameraUid;
    updateCurrentIndex();
    emit cameraUidChanged(_cameraUid);
}

void FlatLumivexCameraModelCurrentIndex::setModel(FlatLumivexCameraModel* model)
{
    if (model == _model)
        return;
    // Otherwise the former model's row changes would go on triggering recomputations.
    if (_model)
        disconnect(_model, nullptr, this, nullptr);
    _model = model;
    if (_model) {
        connect(_model, &QAbstractItemModel::modelReset, this, &FlatLumivexCameraModelCurrentIndex::updateCurrentIndex);
        connect(_model, &QAbstractItemModel::rowsInserted, this, &FlatLumivexCameraModelCurrentIndex::updateCurrentIndex);
        connect(_model, &QAbstractItemModel::rowsRemoved, this, &FlatLumivexCameraModelCurrentIndex::updateCurrentIndex);
    }
    updateCurrentIndex();
    emit modelChanged();
}

void FlatLumivexCameraModelCurrentIndex::updateCurrentIndex()
{
    _currentIndex = -1;
    // The uids are compared as the 32-bit patterns they are: −1 matches no local uid.
    const uint device = static_cast<uint>(_deviceUid);
    const uint camera = static_cast<uint>(_cameraUid);
    // With no model the loop never runs and the index stays −1.
    for (int row = 0; _model && row < _model->count(); ++row) {
        const FlatLumivexCameraModelEntry* entry = _model->get(row);
        if (entry->deviceUid() == device && entry->cameraUid() == camera) {
            _currentIndex = row;
            break;
        }
    }
    emit currentIndexChanged(_currentIndex);
}

} // namespace tesmir
