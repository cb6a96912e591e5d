/*
 * Pairs a name and a switch with a replicated list of actions and exposes all three as Qt
 * properties. The two settings have virtual setters that the resets also use; the list has no
 * setter, as its content is edited through the object that actions() returns.
 */
#pragma once

#include "model/ActionList.h"
#include "tesmir/fbs/ActionGroup_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace tesmir {

// A named, switchable group of actions; its actions are its persistent child.
class ActionGroup : public netrep::obj::TableObject<fbs::ActionGroup, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QObject* actions READ actions CONSTANT)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint32_t ACTIONS_UID = 1;
    static constexpr const char* IDENTIFIER = "TAGP";

    explicit ActionGroup(QObject* parent = nullptr);
    ~ActionGroup() override;

    QString name() const { return _name; }
    bool enabled() const { return _enabled; }
    // The property is CONSTANT, so bindings never read it again: change the list's content, not
    // the pointer.
    ActionList* actions() const { return _actions; }

    virtual bool setName(const QString& value);
    virtual bool setEnabled(const bool& value);
    void resetName() { setName({}); }
    // True, as in the member initializer.
    void resetEnabled() { setEnabled(true); }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void nameChanged(QString name);
    void enabledChanged(bool enabled);

protected:
    bool flatbuffersReadTable(const fbs::ActionGroup& table, const netrep::Flags& flags) override;

private:
    QString _name;
    bool _enabled = true;
    // Has no initializer: the constructor must set it before actions() can be used.
    ActionList* _actions;
};

} // namespace tesmir
