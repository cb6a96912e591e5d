/*
 * Holds the script error of an action, gives access to its parameters, and converts the action to
 * and from a FlatBuffers table. The table has three optional groups for configuration, description
 * and status. The writer fills only the groups whose bits are set, and the reader changes only
 * what is present, so a partial update leaves the rest as it was.
 */
#include "model/show/Action.h"

#include "model/show/ParamLookup.h"
#include "model/show/ScriptErrorTable.h"

#include "common/qt/FbsText.h"

#include <utility>

namespace tesmir {

Action::Action(QObject* parent)
    : TableObject(parent)
    , _params(new ActionParamList(this))
{
    registerPersistentChild(PARAMS_UID, _params);
}

// The parameters go first, while whoever hears of their removal can still read this action.
Action::~Action() { delete _params; }

void Action::setScriptError(const QString& name, const QString& message, int lineNumber, const QString& stack)
{
    // All four fields are replaced before the first signal goes out, so a slot for any one of them
    // reads the complete new error and never a mix of old and new.
    const QString oldName = std::exchange(_scriptErrorName, name);
    const QString oldMessage = std::exchange(_scriptErrorMessage, message);
    const int oldLineNumber = std::exchange(_scriptErrorLineNumber, lineNumber);
    const QString oldStack = std::exchange(_scriptErrorStack, stack);
    if (oldStack != stack)
        emit scriptErrorStackChanged(stack);
    if (oldLineNumber != lineNumber)
        emit scriptErrorLineNumberChanged(lineNumber);
    if (oldMessage != message)
        emit scriptErrorMessageChanged(message);
    // The name is announced last, after the signals for the other changed parts.
    if (oldName != name)
        emit scriptErrorNameChanged(name);
}

void Action::resetScriptError()
{
    // -1 stands for no line, as the texts are emptied.
    setScriptError({}, {}, -1, {});
}

ActionParam* Action::getParam(const QString& name) const
{
    return findParam(*_params, name);
}

flatbuffers::uoffset_t Action::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // An offset left at its default means that the group is absent from the table. With only the
    // status bit set, the reader gets null for the other two.
    flatbuffers::Offset<fbs::ActionConfiguration> configuration;
    if (attributes & (netrep::Flags{1} << CONFIGURATION_GROUP))
        configuration = fbs::CreateActionConfiguration(builder, _scriptUid, _enabled);
    flatbuffers::Offset<fbs::ActionDescription> description;
    if (attributes & (netrep::Flags{1} << DESCRIPTION_GROUP)) {
        // FlatBuffers cannot nest objects under construction, so the strings are finished before
        // the table that refers to them is begun.
        const auto name = builder.CreateString(_name.toStdString());
        const auto text = builder.CreateString(_description.toStdString());
        description = fbs::CreateActionDescription(builder, name, text);
    }
    flatbuffers::Offset<fbs::ActionStatus> status;
    if (attributes & (netrep::Flags{1} << STATUS_GROUP)) {
        const auto message = builder.CreateString(_scriptErrorMessage.toStdString());
        const auto name = builder.CreateString(_scriptErrorName.toStdString());
        const auto stack = builder.CreateString(_scriptErrorStack.toStdString());
        status = fbs::CreateActionStatus(builder, name, message, stack, _scriptErrorLineNumber);
    }
    return fbs::CreateAction(builder, description, configuration, status).o;
}

bool Action::flatbuffersReadTable(const fbs::Action& table, const netrep::Flags&)
{
    if (const auto* c = table.configuration()) {
        setEnabled(c->enabled());
        setScriptUid(c->scriptUid());
    }
    if (const auto* d = table.description()) {
        // A text missing from a present group also leaves the current value alone, while an empty
        // text that is present is passed on to the setter.
        if (const auto* text = d->name())
            setName(common::qt::textOf(*text));
        if (const auto* text = d->description())
            setDescription(common::qt::textOf(*text));
    }
    if (const auto* s = table.status())
        readScriptError(*s, *this);
    // Absent groups are not an error, so even a table without any of them is accepted.
    return true;
}

} // namespace tesmir
