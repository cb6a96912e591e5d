#pragma once

#include "tesmir/fbs/UserTheme_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// One user's look and editing grid of the layout areas (pixels, and fractions of the page).
class UserTheme : public netrep::obj::TableObject<fbs::UserTheme, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/UserThemeProperties.h"

public:
    static constexpr std::uint8_t AREA_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TUST";

    explicit UserTheme(QObject* parent = nullptr) : TableObject(parent) {}

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

protected:
    bool flatbuffersReadTable(const fbs::UserTheme& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
