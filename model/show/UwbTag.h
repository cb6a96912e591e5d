#pragma once

#include "tesmir/fbs/UwbTag_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One UWB tag worn by a performer: its description (stored), its live measure and its replayed
// measure (they mark the status group but are never stored). Found by serial.
// Its properties come from the declaration table UwbTag.properties.
class UwbTag : public netrep::obj::TableObject<fbs::UwbTag, netrep::model::Object> {
    Q_OBJECT
#include "model/show/UwbTagProperties.h"

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t STATUS_GROUP = 1;
    static constexpr const char* IDENTIFIER = "TTAG";

    explicit UwbTag(QObject* parent = nullptr);

    // The whole table whatever the groups.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    // A live measure was applied (also when nothing in it changed).
    void measureAvailable();
    // A replay step reached this tag (also when the recording has no position for it).
    void measureTimecodeAvailable();

protected:
    bool flatbuffersReadTable(const fbs::UwbTag& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
