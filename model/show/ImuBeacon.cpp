#include "model/show/ImuBeacon.h"

#include "model/Timestamp.h"

#include "common/qt/FbsText.h"

namespace tesmir {

ImuBeacon::ImuBeacon(QObject* parent) : TableObject(parent) {}

void ImuBeacon::newMeasure(const QVector3D& accelerometer, const QVector3D& gravity, const QVector3D& gyroscope,
    const QVector3D& linearAcceleration, const QVector3D& rotationVector)
{
    setAccelerometer(accelerometer);
    setGravity(gravity);
    setGyroscope(gyroscope);
    setLinearAcceleration(linearAcceleration);
    setRotationVector(rotationVector);
    setLastMessageDate(QDateTime::fromMSecsSinceEpoch(qint64(Timestamp::nowSystem())));
    emit measureAvailable(Timestamp::now());
}

flatbuffers::uoffset_t ImuBeacon::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    const auto name = builder.CreateString(_name.toStdString());
    return fbs::CreateImuBeacon(builder, name, _identifier, _discovered).o;
}

bool ImuBeacon::flatbuffersReadTable(const fbs::ImuBeacon& table, const netrep::Flags&)
{
    if (const auto* name = table.name())
        setName(common::qt::textOf(*name));
    setIdentifier(table.identifier());
    setDiscovered(table.discovered());
    return true;
}

} // namespace tesmir
