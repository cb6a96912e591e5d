#include "model/show/ActionGroup.h"

#include "common/qt/FbsText.h"

namespace tesmir {

ActionGroup::ActionGroup(QObject* parent)
    : TableObject(parent)
    , _actions(new ActionList(this))
{
    registerPersistentChild(ACTIONS_UID, _actions);
}

// The actions go first, while whoever hears of their removal can still read this group.
ActionGroup::~ActionGroup() { delete _actions; }

flatbuffers::uoffset_t ActionGroup::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::ActionGroupConfiguration> configuration;
    if (attributes & (netrep::Flags{1} << CONFIGURATION_GROUP))
        configuration = fbs::CreateActionGroupConfiguration(builder, _enabled);
    flatbuffers::Offset<fbs::ActionGroupDescription> description;
    if (attributes & (netrep::Flags{1} << DESCRIPTION_GROUP))
        description = fbs::CreateActionGroupDescription(builder, builder.CreateString(_name.toStdString()));
    return fbs::CreateActionGroup(builder, description, configuration).o;
}

bool ActionGroup::flatbuffersReadTable(const fbs::ActionGroup& table, const netrep::Flags&)
{
    if (const auto* c = table.configuration())
        setEnabled(c->enabled());
    if (const auto* d = table.description(); d && d->name())
        setName(common::qt::textOf(*d->name()));
    return true;
}

} // namespace tesmir
