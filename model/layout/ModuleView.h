/*
 * Declares a replicated object whose two selection values travel together in one attribute group,
 * written when that group is flagged and read back through the generated property setters.
 */
#pragma once

#include "tesmir/fbs/ModuleView_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The module view's selection in one area: the page's while useGlobalModuleUid, else
// its own.
class ModuleView : public netrep::obj::TableObject<fbs::ModuleView, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/ModuleViewProperties.h"

public:
    // A bit number, not a mask: the writer shifts the attribute flags right by it and tests the
    // lowest bit.
    static constexpr std::uint8_t STATE_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TAAV";

    explicit ModuleView(QObject* parent = nullptr) : TableObject(parent) {}

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

protected:
    bool flatbuffersReadTable(const fbs::ModuleView& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
