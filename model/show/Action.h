#pragma once

#include "model/show/ActionParamList.h"
#include "tesmir/fbs/Action_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace tesmir {

// One scripted action: which script of the show it runs, with its own name, switch and
// parameters, and the last error its script raised. The parameters are its persistent child.
// Its properties come from the declaration table Action.properties.
class Action : public netrep::obj::TableObject<fbs::Action, netrep::model::Object> {
    Q_OBJECT
#include "model/show/ActionProperties.h"
    Q_PROPERTY(QObject* params READ params CONSTANT)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t STATUS_GROUP = 2;
    static constexpr std::uint32_t PARAMS_UID = 1;
    static constexpr const char* IDENTIFIER = "TAST";

    explicit Action(QObject* parent = nullptr);
    ~Action() override;

    ActionParamList* params() const { return _params; }

    // The engine's report: the four error properties at once, each signalled only when it
    // changed (stack, line, message, name); runtime state, so no group is marked.
    void setScriptError(const QString& name, const QString& message, int lineNumber, const QString& stack);
    // No error since the engine started: empty texts and line -1.
    void resetScriptError();
    // The parameter of lowest local uid with exactly this name, or null.
    ActionParam* getParam(const QString& name) const;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void requestReload();
    void requestClearLog();

protected:
    bool flatbuffersReadTable(const fbs::Action& table, const netrep::Flags& flags) override;

private:
    ActionParamList* _params;
};

} // namespace tesmir
