#pragma once

#include "tesmir/fbs/ActionScript_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace tesmir {

// One JavaScript source of the show's script library, kept verbatim; actions name it by its
// local uid. Nothing here runs it.
// Its properties come from the declaration table ActionScript.properties.
class ActionScript : public netrep::obj::TableObject<fbs::ActionScript, netrep::model::Object> {
    Q_OBJECT
#include "model/show/ActionScriptProperties.h"

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t SOURCE_GROUP = 1;
    static constexpr std::uint8_t LIVE_TEST_GROUP = 2;
    static constexpr const char* IDENTIFIER = "TAST";

    explicit ActionScript(QObject* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void requestTestLive();
    void requestStopLive();
    void requestReload();
    void requestClearLog();

protected:
    bool flatbuffersReadTable(const fbs::ActionScript& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
