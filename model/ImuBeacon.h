/*
 * Declares an object with two kinds of state: an identity that can be edited and is written to a
 * table, and a live reading that is kept in memory. A driver feeds readings through the
 * newMeasure() slot, which fills the vectors and the date and then emits measureAvailable. The
 * single-value signals serve property bindings, while measureAvailable serves code that needs the
 * five vectors of one reading together.
 */
#pragma once

#include "tesmir/fbs/ImuBeacon_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QDateTime>
#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One inertial sensor carried on stage: its name and MAC identifier (stored), and its latest
// reading with the local time it came (local: readings arrive far too often to mark a group).
class ImuBeacon : public netrep::obj::TableObject<fbs::ImuBeacon, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(quint64 identifier READ identifier WRITE setIdentifier RESET resetIdentifier NOTIFY identifierChanged)
    Q_PROPERTY(QDateTime lastMessageDate READ lastMessageDate NOTIFY lastMessageDateChanged)
    Q_PROPERTY(QVector3D accelerometer READ accelerometer NOTIFY accelerometerChanged)
    Q_PROPERTY(QVector3D gravity READ gravity NOTIFY gravityChanged)
    Q_PROPERTY(QVector3D gyroscope READ gyroscope NOTIFY gyroscopeChanged)
    Q_PROPERTY(QVector3D linearAcceleration READ linearAcceleration NOTIFY linearAccelerationChanged)
    Q_PROPERTY(QVector3D rotationVector READ rotationVector NOTIFY rotationVectorChanged)

public:
    // The single group covers name and identifier, so a change to either marks both.
    static constexpr std::uint8_t IDENTITY_GROUP = 0;
    // Names the table type, not the sensor: the sensor's own number is identifier(). Four
    // characters is the fixed length of a FlatBuffers file identifier.
    static constexpr const char* IDENTIFIER = "TIMB";

    explicit ImuBeacon(QObject* parent = nullptr);

    QString name() const { return _name; }
    // The 48-bit MAC address, its first byte highest.
    quint64 identifier() const { return _identifier; }
    // Invalid until a date is first set, which makes it the way to tell whether a reading has
    // come.
    QDateTime lastMessageDate() const { return _lastMessageDate; }
    // All five vectors start at (0, 0, 0), so a zero vector alone does not show that the sensor
    // has reported.
    QVector3D accelerometer() const { return _accelerometer; }
    QVector3D gravity() const { return _gravity; }
    QVector3D gyroscope() const { return _gyroscope; }
    QVector3D linearAcceleration() const { return _linearAcceleration; }
    QVector3D rotationVector() const { return _rotationVector; }

    virtual bool setName(const QString& value);
    virtual bool setIdentifier(const quint64& value);
    // This and the five vector setters are public for C++, but their properties have no WRITE, so
    // QML can only read them. Calling one directly changes that value without updating the date or
    // emitting measureAvailable.
    virtual bool setLastMessageDate(const QDateTime& value);
    virtual bool setAccelerometer(const QVector3D& value);
    virtual bool setGravity(const QVector3D& value);
    virtual bool setGyroscope(const QVector3D& value);
    virtual bool setLinearAcceleration(const QVector3D& value);
    virtual bool setRotationVector(const QVector3D& value);

    // The resets use the virtual setters, so they notify and mark the group as an edit would. The
    // reading has no reset.
    void resetName() { setName({}); }
    void resetIdentifier() { setIdentifier(0); }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    // Stores one reading and the local time, then always announces it with the monotonic time.
    void newMeasure(const QVector3D& accelerometer, const QVector3D& gravity, const QVector3D& gyroscope,
        const QVector3D& linearAcceleration, const QVector3D& rotationVector);

signals:
    // Up to measureAvailable, each signal carries the new value of one property.
    void nameChanged(QString name);
    void identifierChanged(quint64 identifier);
    void lastMessageDateChanged(QDateTime lastMessageDate);
    void accelerometerChanged(QVector3D accelerometer);
    void gravityChanged(QVector3D gravity);
    void gyroscopeChanged(QVector3D gyroscope);
    void linearAccelerationChanged(QVector3D linearAcceleration);
    void rotationVectorChanged(QVector3D rotationVector);
    // Emitted by newMeasure() after the fields are stored. The argument comes from
    // Timestamp::now(), a different clock from lastMessageDate, so the two must not be subtracted
    // from each other.
    void measureAvailable(quint64 timestamp);

protected:
    // Restores name and identifier; the current reading is left alone.
    bool flatbuffersReadTable(const fbs::ImuBeacon& table, const netrep::Flags& flags) override;

private:
    QString _name;
    // Zero stands for no identifier: it is the initial value and what resetIdentifier() sets.
    quint64 _identifier = 0;
    QDateTime _lastMessageDate;
    QVector3D _accelerometer;
    QVector3D _gravity;
    QVector3D _gyroscope;
    QVector3D _linearAcceleration;
    QVector3D _rotationVector;
};

} // namespace tesmir
