#pragma once

#include "tesmir/fbs/Vorn_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// The settings of the tracking core and the status of the link to it. The tuning, the address
// and the UWB switch are saved, one attribute group per stage; the link status is runtime state,
// never saved. `restart` and `killTracker` are requests to the tracking-core client. The
// properties come from the declaration table Vorn.properties.
class Vorn : public netrep::obj::TableObject<fbs::Vorn, netrep::model::Object> {
    Q_OBJECT
#include "model/show/VornProperties.h"

public:
    static constexpr std::uint8_t THERMAL_BACKGROUND_SUBTRACTOR_GROUP = 0;
    static constexpr std::uint8_t THERMAL_BLOB_DETECTOR_GROUP = 1;
    static constexpr std::uint8_t THERMAL_CNN_DETECTOR_GROUP = 2;
    static constexpr std::uint8_t VISIBLE_CNN_DETECTOR_GROUP = 3;
    static constexpr std::uint8_t THERMAL_MERGER_GROUP = 4;
    static constexpr std::uint8_t MATCHER_GROUP = 5;
    static constexpr std::uint8_t TRACKER_ENGINE_GROUP = 6;
    static constexpr std::uint8_t ACTION_AREA_GROUP = 7;
    static constexpr std::uint8_t NETWORK_GROUP = 8;
    static constexpr std::uint8_t UWB_TAGS_GROUP = 9;
    static constexpr const char* IDENTIFIER = "TVRN";

    static inline const QString DEFAULT_ADDRESS = QStringLiteral("127.0.0.1");
    static constexpr quint16 DEFAULT_PORT = 9997;
    static inline const QVector3D DEFAULT_TRACKING_WORLD_SCALE{1.1f, 1.1f, 1.5f};
    static inline const QVector3D DEFAULT_KILLING_WORLD_SCALE{0.9f, 0.9f, 0.9f};

    explicit Vorn(QObject* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    // The tuning, address and port back to their defaults; the UWB switch and the status stay.
    void reset();

signals:
    void restart();
    void killTracker(quint32 trackerUid);

protected:
    bool flatbuffersReadTable(const fbs::Vorn& table, const netrep::Flags& flags) override;

private:
    flatbuffers::Offset<void> writeGroup(flatbuffers::FlatBufferBuilder& builder, std::uint8_t group) const;
};

} // namespace tesmir
