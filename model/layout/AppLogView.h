#pragma once

#include "tesmir/fbs/AppLogView_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The application log view's settings in one area: the columns shown, scrolling, and a
// category filter kept for the view.
class AppLogView : public netrep::obj::TableObject<fbs::AppLogView, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/AppLogViewProperties.h"

public:
    static constexpr std::uint8_t SETTINGS_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TALV";

    explicit AppLogView(QObject* parent = nullptr) : TableObject(parent) {}

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

protected:
    bool flatbuffersReadTable(const fbs::AppLogView& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
