#pragma once

#include "model/SignalMerger.h"
#include "tesmir/fbs/Tracker_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One track delivered by the tracking core: its kind, kinematics and confidence. Motion changes
// of one event-loop turn give one `updated()` on a later turn.
class Tracker : public netrep::obj::TableObject<fbs::Tracker, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVector3D speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QVector3D acceleration READ acceleration NOTIFY accelerationChanged)
    Q_PROPERTY(QVector3D orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(double validity READ validity NOTIFY validityChanged)
    Q_PROPERTY(bool trackerReceivedOnce READ trackerReceivedOnce WRITE setTrackerReceivedOnce RESET
            resetTrackerReceivedOnce NOTIFY trackerReceivedOnceChanged)
    Q_PROPERTY(QColor color READ color NOTIFY uidChanged)

public:
    enum Type { Unknown = 0, Human = 1 };
    Q_ENUM(Type)

    static constexpr std::uint8_t TYPE_GROUP = 0;
    static constexpr std::uint8_t POSITION_GROUP = 1;
    static constexpr std::uint8_t SPEED_GROUP = 2;
    static constexpr std::uint8_t ACCELERATION_GROUP = 3;
    static constexpr std::uint8_t ORIENTATION_GROUP = 4;
    static constexpr std::uint8_t VALIDITY_GROUP = 5;
    static constexpr const char* IDENTIFIER = "TTRK";

    explicit Tracker(QObject* parent = nullptr);

    int type() const { return _type; }
    QVector3D position() const { return _position; }
    QVector3D speed() const { return _speed; }
    QVector3D acceleration() const { return _acceleration; }
    QVector3D orientation() const { return _orientation; }
    double validity() const { return _validity; }
    bool trackerReceivedOnce() const { return _trackerReceivedOnce; }
    // A display colour picked by the local uid from a fixed table of 32.
    QColor color() const;

    virtual bool setType(const int& value);
    virtual bool setPosition(const QVector3D& value);
    virtual bool setSpeed(const QVector3D& value);
    virtual bool setAcceleration(const QVector3D& value);
    virtual bool setOrientation(const QVector3D& value);
    virtual bool setValidity(const double& value);
    virtual bool setTrackerReceivedOnce(const bool& value);
    void resetTrackerReceivedOnce() { setTrackerReceivedOnce(false); }

    // The whole table whatever the groups; any type but Human is stored as Unknown.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void typeChanged(int type);
    void positionChanged(QVector3D position);
    void speedChanged(QVector3D speed);
    void accelerationChanged(QVector3D acceleration);
    void orientationChanged(QVector3D orientation);
    void validityChanged(double validity);
    void trackerReceivedOnceChanged(bool trackerReceivedOnce);
    void updated();

protected:
    bool flatbuffersReadTable(const fbs::Tracker& table, const netrep::Flags& flags) override;

private:
    SignalMerger* _merger;
    int _type = Unknown;
    QVector3D _position;
    QVector3D _speed;
    QVector3D _acceleration;
    QVector3D _orientation;
    double _validity = 0.0;
    bool _trackerReceivedOnce = false;
};

} // namespace tesmir
