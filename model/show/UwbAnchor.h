#pragma once

#include "tesmir/fbs/UwbAnchor_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One fixed receiver of the UWB system as its server reports it; found by name.
// Its properties come from the declaration table UwbAnchor.properties.
class UwbAnchor : public netrep::obj::TableObject<fbs::UwbAnchor, netrep::model::Object> {
    Q_OBJECT
#include "model/show/UwbAnchorProperties.h"

public:
    static constexpr std::uint8_t ANCHOR_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TANC";

    explicit UwbAnchor(QObject* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

protected:
    bool flatbuffersReadTable(const fbs::UwbAnchor& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
