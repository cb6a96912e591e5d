/*
 * Declares the replicated object for this view's selection, whose two values travel together as
 * one attribute group.
 */
#pragma once

#include "tesmir/fbs/ActionAreaView_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The action-area view's selection in one area: the page's while useGlobalActionAreaUid, else
// its own.
class ActionAreaView : public netrep::obj::TableObject<fbs::ActionAreaView, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/ActionAreaViewProperties.h"

public:
    // A group number is a shift count, not a mask: group 0 is tested as (attributes >> 0) & 1, so
    // a further group would take number 1 and its own nested table.
    static constexpr std::uint8_t STATE_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TAAV";

    explicit ActionAreaView(QObject* parent = nullptr) : TableObject(parent) {}

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

protected:
    bool flatbuffersReadTable(const fbs::ActionAreaView& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
