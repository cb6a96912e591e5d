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
// Its properties come from the declaration table Tracker.properties.
class Tracker : public netrep::obj::TableObject<fbs::Tracker, netrep::model::Object> {
    Q_OBJECT
#include "model/show/TrackerProperties.h"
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

    // A display colour picked by the local uid from a fixed table of 32.
    QColor color() const;

    // The whole table whatever the groups; any type but Human is stored as Unknown.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void updated();

protected:
    bool flatbuffersReadTable(const fbs::Tracker& table, const netrep::Flags& flags) override;

private:
    SignalMerger* _merger;
};

} // namespace tesmir
