#pragma once

#include "engines/vorn/KeypointInfoModel.h"
#include "engines/vorn/KeypointJointModel.h"

#include <QObject>

namespace tesmir {

// The skeleton of one pose class of one camera: its keypoints and joints, each model owned.
class KeypointModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int classId READ classId WRITE setClassId NOTIFY classIdChanged)
    Q_PROPERTY(tesmir::KeypointInfoModel* infoModel READ infoModel CONSTANT)
    Q_PROPERTY(tesmir::KeypointJointModel* jointModel READ jointModel CONSTANT)

public:
    // Null sub-models are allowed (for the reader's sake): a class description is then refused.
    explicit KeypointModel(KeypointInfoModel* infoModel, KeypointJointModel* jointModel, QObject* parent = nullptr)
        : QObject(parent)
        , _infoModel(infoModel)
        , _jointModel(jointModel)
    {
        for (QObject* model : {static_cast<QObject*>(_infoModel), static_cast<QObject*>(_jointModel)}) {
            if (model)
                model->setParent(this);
        }
    }
    explicit KeypointModel(QObject* parent = nullptr)
        : KeypointModel(new KeypointInfoModel, new KeypointJointModel, parent)
    {
    }

    int classId() const { return _classId; }
    KeypointInfoModel* infoModel() const { return _infoModel; }
    KeypointJointModel* jointModel() const { return _jointModel; }

    bool setClassId(int value)
    {
        if (value == _classId)
            return false;
        _classId = value;
        emit classIdChanged(_classId);
        return true;
    }

signals:
    void classIdChanged(int classId);

private:
    int _classId = 0;
    KeypointInfoModel* _infoModel;
    KeypointJointModel* _jointModel;
};

} // namespace tesmir
