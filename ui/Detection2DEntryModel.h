#pragma once

#include "ui/Box2DEntryModel.h"

namespace lumivex::net::fbs {
struct BoundingBoxDetection;
}

namespace tesmir {

// One box a detector of the tracking core found in a camera's latest frame. `detectionUid` is
// never written by the update path.
class Detection2DEntryModel : public Box2DEntryModel {
    Q_OBJECT
    Q_PROPERTY(uint detectionUid READ detectionUid WRITE setDetectionUid RESET resetDetectionUid NOTIFY detectionUidChanged)
    Q_PROPERTY(uint detectionClassUid READ detectionClassUid WRITE setDetectionClassUid RESET resetDetectionClassUid NOTIFY
            detectionClassUidChanged)

public:
    using Box2DEntryModel::Box2DEntryModel;

    uint detectionUid() const { return _detectionUid; }
    uint detectionClassUid() const { return _detectionClassUid; }

    virtual bool setDetectionUid(uint value);
    virtual bool setDetectionClassUid(uint value);
    void resetDetectionUid() { setDetectionUid(0); }
    void resetDetectionClassUid() { setDetectionClassUid(0); }

    // Confidence and class first, then the box, then the pose.
    void inflateFromBboxDetection(const lumivex::net::fbs::BoundingBoxDetection& detection);

signals:
    void detectionUidChanged(uint detectionUid);
    void detectionClassUidChanged(uint detectionClassUid);

private:
    uint _detectionUid = 0;
    uint _detectionClassUid = 0;
};

} // namespace tesmir
