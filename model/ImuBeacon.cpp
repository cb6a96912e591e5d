/*
 * Implements the beacon's setters, its intake of readings and its table form. Name and identifier
 * are assigned with a group number and are the two fields in the table, while the reading and its
 * date are assigned without one and stay in this object. A reading enters through newMeasure(),
 * which runs the setters and then signals that the set is complete.
 */
#include "model/ImuBeacon.h"

#include "model/Timestamp.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

namespace tesmir {

ImuBeacon::ImuBeacon(QObject* parent) : TableObject(parent) {}

bool ImuBeacon::setName(const QString& value)
{
    return common::assignReplicated(this, _name, value, &ImuBeacon::nameChanged, IDENTITY_GROUP);
}

bool ImuBeacon::setIdentifier(const quint64& value)
{
    return common::assignReplicated(this, _identifier, value, &ImuBeacon::identifierChanged, IDENTITY_GROUP);
}

// From here on the setters pass no group, and flatbuffersWrite() leaves these fields out, so a
// reading does not travel in the buffer.
bool ImuBeacon::setLastMessageDate(const QDateTime& value)
{
    return common::assignAndNotify(this, _lastMessageDate, value, &ImuBeacon::lastMessageDateChanged);
}

bool ImuBeacon::setAccelerometer(const QVector3D& value)
{
    return common::assignAndNotify(this, _accelerometer, value, &ImuBeacon::accelerometerChanged);
}

bool ImuBeacon::setGravity(const QVector3D& value)
{
    return common::assignAndNotify(this, _gravity, value, &ImuBeacon::gravityChanged);
}

bool ImuBeacon::setGyroscope(const QVector3D& value)
{
    return common::assignAndNotify(this, _gyroscope, value, &ImuBeacon::gyroscopeChanged);
}

bool ImuBeacon::setLinearAcceleration(const QVector3D& value)
{
    return common::assignAndNotify(this, _linearAcceleration, value, &ImuBeacon::linearAccelerationChanged);
}

bool ImuBeacon::setRotationVector(const QVector3D& value)
{
    return common::assignAndNotify(this, _rotationVector, value, &ImuBeacon::rotationVectorChanged);
}

void ImuBeacon::newMeasure(const QVector3D& accelerometer, const QVector3D& gravity, const QVector3D& gyroscope,
    const QVector3D& linearAcceleration, const QVector3D& rotationVector)
{
    // Each setter can notify by itself, so a slot on accelerometerChanged may still see the
    // previous gyroscope value.
    setAccelerometer(accelerometer);
    setGravity(gravity);
    setGyroscope(gyroscope);
    setLinearAcceleration(linearAcceleration);
    setRotationVector(rotationVector);
    setLastMessageDate(QDateTime::currentDateTime());
    // Must stay last, so that listeners find all five vectors and the date updated. The setters'
    // results are ignored, so a reading equal to the last one is announced too.
    emit measureAvailable(Timestamp::now());
}

// Both flag arguments are ignored: name and identifier are written whichever groups are asked for.
flatbuffers::uoffset_t ImuBeacon::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    // The string has to exist before CreateImuBeacon opens the table, as FlatBuffers cannot build
    // a string inside an open table.
    const auto name = builder.CreateString(_name.toStdString());
    return fbs::CreateImuBeacon(builder, name, _identifier).o;
}

bool ImuBeacon::flatbuffersReadTable(const fbs::ImuBeacon& table, const netrep::Flags&)
{
    // A table without a name leaves the current name as it is. Going through the setter lets the
    // usual change signal follow a read.
    if (const auto* name = table.name())
        setName(common::qt::textOf(*name));
    // Unlike the name, a missing scalar reads as the schema's default, so the identifier is
    // assigned in every case.
    setIdentifier(table.identifier());
    return true;
}

} // namespace tesmir
