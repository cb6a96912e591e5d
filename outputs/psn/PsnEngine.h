#pragma once

#include "scripting/BuiltInModuleEngine.h"

#include <QList>
#include <QMetaObject>
#include <QVector3D>

#include <cstdint>

namespace psn {
class MulticastServer;
class Server;
class Tracker;
class TrackerList;
} // namespace psn

namespace tesmir {

class Target;

// The PosiStageNet output module: while enabled, every target of the show is one tracker
// (tracker id = target uid) sent by a PosiStageNet server over multicast, its position remapped
// axis by axis, hidden while the target has nothing worth sending.
class PsnEngine : public BuiltInModuleEngine {
    Q_OBJECT

public:
    explicit PsnEngine(QObject* parent = nullptr);

    void onInit() override;
    void onInitFunctions() override {}
    void onInitCallbacks() override {}
    void onInitProperties() override;
    void onEnable() override;
    void onUpdate(int) override {}
    void onDisable() override;

    void setOutputName(const QVariant& value);
    void setIpAddress(const QVariant& value);
    // Out-of-range values are refused with an info error; the last valid one stays.
    void setIpPort(const QVariant& value);
    void setTtl(const QVariant& value);
    void setFrequency(const QVariant& value);
    QVector3D getRemappedXyz(const QVector3D& xyz) const;
    void updateTrackerFromTarget(const Target* target, psn::Tracker* tracker) const;

    psn::Server* server() const { return _server; }
    psn::TrackerList* trackers() const { return _trackers; }

private:
    float remapAxis(const QString& param, const QVector3D& xyz, float own) const;
    void trackTarget(Target* target);
    void untrackTarget(std::uint32_t uid);
    // Targets that do not fit in a frame are said in the module's status, not dropped silently.
    void reportLeftOut(const QString& frame, int count);
    void untrackAll();

    psn::Server* const _server;
    psn::MulticastServer* const _adapter;
    psn::TrackerList* const _trackers;
    // Made at enable, dropped at disable, so enabling again never doubles an update.
    QList<QMetaObject::Connection> _tracking;
};

} // namespace tesmir
