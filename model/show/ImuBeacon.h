#pragma once

#include "tesmir/fbs/ImuBeacon_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QDateTime>
#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One inertial sensor carried on stage: its name, MAC identifier and origin (stored), and its latest
// reading with the local time it came (marks its group, never stored).
// Its properties come from the declaration table ImuBeacon.properties.
class ImuBeacon : public netrep::obj::TableObject<fbs::ImuBeacon, netrep::model::Object> {
    Q_OBJECT
#include "model/show/ImuBeaconProperties.h"

public:
    static constexpr std::uint8_t IDENTITY_GROUP = 0;
    static constexpr std::uint8_t MEASURE_GROUP = 1;
    static constexpr const char* IDENTIFIER = "TIMB";

    explicit ImuBeacon(QObject* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    // Stores one reading and the local time, then always announces it with the monotonic time.
    void newMeasure(const QVector3D& accelerometer, const QVector3D& gravity, const QVector3D& gyroscope,
        const QVector3D& linearAcceleration, const QVector3D& rotationVector);

signals:
    void measureAvailable(quint64 timestamp);

protected:
    bool flatbuffersReadTable(const fbs::ImuBeacon& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
