/*
 * Adds a class id and a row test to a list reference whose list and found row are kept by the base
 * class.
 */
#pragma once

#include "ui/AbstractListReference.h"

#include "engines/vorn/KeypointCameraModel.h"

namespace tesmir {

// The skeleton description of one detection class among a camera's: the first keypoint model
// whose `classId` is the reference's.
class KeypointModelReference : public AbstractListReference {
    Q_OBJECT
    Q_PROPERTY(tesmir::KeypointCameraModel* model READ model WRITE setModel RESET resetModel NOTIFY modelChanged)
    Q_PROPERTY(int classId READ classId WRITE setClassId RESET resetClassId NOTIFY classIdChanged)
    Q_PROPERTY(QObject* ref READ ref NOTIFY refChanged)

public:
    explicit KeypointModelReference(QObject* parent = nullptr);

    // The cast is unchecked; it relies on lists coming in through the typed `setModel`.
    KeypointCameraModel* model() const { return static_cast<KeypointCameraModel*>(listModel()); }
    int classId() const { return _classId; }
    virtual bool setModel(tesmir::KeypointCameraModel* model) { return replaceModel(model); }
    virtual bool setClassId(int value);
    void resetModel() { setModel(nullptr); }
    // 0 is compared like other ids, so a reset reference can still match a row of class 0.
    void resetClassId() { setClassId(0); }

signals:
    void classIdChanged(int classId);

protected:
    bool matches(const QObject& row) const override;

private:
    int _classId = 0;
};

} // namespace tesmir
