#pragma once

#include "ui/Box2DEntryModel.h"

#include <QColor>

namespace lumivex::net::fbs {
struct BoundingBoxTrack;
}

namespace tesmir {

// One 2D track of a camera: it keeps its track uid, and the colour that uid gives, from frame to
// frame while the track lasts.
class Track2DEntryModel : public Box2DEntryModel {
    Q_OBJECT
    Q_PROPERTY(uint trackUid READ trackUid WRITE setTrackUid RESET resetTrackUid NOTIFY trackUidChanged)
    Q_PROPERTY(uint classUid READ classUid WRITE setClassUid RESET resetClassUid NOTIFY classUidChanged)
    Q_PROPERTY(QColor color READ color NOTIFY trackUidChanged)

public:
    using Box2DEntryModel::Box2DEntryModel;

    static constexpr int PALETTE_SIZE = 32;

    uint trackUid() const { return _trackUid; }
    uint classUid() const { return _classUid; }
    // "#CFD8DC" for uid 0; otherwise palette entry (uid − 1) modulo 32.
    QColor color() const;
    static QColor colorOf(uint trackUid);

    virtual bool setTrackUid(uint value);
    virtual bool setClassUid(uint value);
    void resetTrackUid() { setTrackUid(0); }
    void resetClassUid() { setClassUid(0); }

    // Uid, confidence and class first, then the box, then the pose.
    void inflateFromBboxTrack(const lumivex::net::fbs::BoundingBoxTrack& track);

signals:
    void trackUidChanged(uint trackUid);
    void classUidChanged(uint classUid);

private:
    uint _trackUid = 0;
    uint _classUid = 0;
};

} // namespace tesmir
