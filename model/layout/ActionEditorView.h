#pragma once

#include "tesmir/fbs/ActionEditorView_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The script editor's state in one area: the panels shown, the script edited (the page's or its
// own), the tool tab, and whether the script runs live while edited.
class ActionEditorView : public netrep::obj::TableObject<fbs::ActionEditorView, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/ActionEditorViewProperties.h"

public:
    static constexpr std::uint8_t DISPLAY_GROUP = 0;
    static constexpr std::uint8_t SCRIPT_GROUP = 1;
    static constexpr const char* IDENTIFIER = "TAEV";

    explicit ActionEditorView(QObject* parent = nullptr) : TableObject(parent) {}

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

protected:
    bool flatbuffersReadTable(const fbs::ActionEditorView& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
