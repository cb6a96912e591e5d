#pragma once

#include "model/show/ActionList.h"
#include "tesmir/fbs/ActionGroup_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace tesmir {

// A named, switchable group of actions; its actions are its persistent child.
// Its properties come from the declaration table ActionGroup.properties.
class ActionGroup : public netrep::obj::TableObject<fbs::ActionGroup, netrep::model::Object> {
    Q_OBJECT
#include "model/show/ActionGroupProperties.h"
    Q_PROPERTY(QObject* actions READ actions CONSTANT)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint32_t ACTIONS_UID = 1;
    static constexpr const char* IDENTIFIER = "TAGP";

    explicit ActionGroup(QObject* parent = nullptr);
    ~ActionGroup() override;

    ActionList* actions() const { return _actions; }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

protected:
    bool flatbuffersReadTable(const fbs::ActionGroup& table, const netrep::Flags& flags) override;

private:
    ActionList* _actions;
};

} // namespace tesmir
