/*
 * Writes a module as a FlatBuffers table of optional groups and reads such a table back through
 * the property setters. Attribute flags choose the groups on the way out; on the way in, a group
 * or text absent from the table leaves the present value alone, so a partial table acts as an
 * update. Name checks run in two layers, the module's own rule and then the OSC names of the other
 * modules in a list, and return a text to show or an empty string. They change nothing themselves,
 * so a caller asks before it sets the name.
 */
#include "model/show/Module.h"

#include "model/OscName.h"
#include "model/show/OscNameOwner.h"
#include "model/show/ParamLookup.h"
#include "model/show/ScriptErrorTable.h"
#include "model/StringListFlatbuffers.h"

#include "common/qt/FbsText.h"

#include <utility>

namespace tesmir {

namespace {

// A group number is a bit position: INFO_STATUS_GROUP, 6, tests the bit of value 64.
bool wanted(const netrep::Flags& attributes, std::uint8_t group)
{
    return attributes & (netrep::Flags{1} << group);
}

// The returned function keeps a reference to `name`, so it must be used while the caller's string
// lives; listedNameRefusal calls it before returning. The text is built only when an owner is
// found. Both texts go into one arg() call, so a module name that itself contains "%2" is not
// filled in a second time.
auto inUseText(const QString& name)
{
    return [&name](const Module& owner) {
        return Module::tr("Module \"%1\" already answers to the OSC name %2").arg(owner.name(), OscName::escape(name));
    };
}

} // namespace

Module::Module(QObject* parent)
    : TableObject(parent)
    , _properties(new ActionParamList(this))
{
    _properties->setObjectName(QStringLiteral("properties"));
    registerPersistentChild(PROPERTIES_UID, _properties);
}

// The parameters go first, while whoever hears of their removal can still read this module.
Module::~Module() { delete _properties; }

void Module::setPluginUidBuiltIn(fbs::ModuleBuiltInUid uid)
{
    // Written directly, so that pluginBuiltInChanged goes out only after both the flag and the
    // kind stand. The signal and the change mark, which a setter would otherwise see to, follow
    // below, and only when the flag was false before.
    const bool wasBuiltIn = std::exchange(_pluginBuiltIn, true);
    setPluginUid(static_cast<quint32>(uid));
    if (!wasBuiltIn) {
        emit pluginBuiltInChanged(true);
        setReplicatedAttributeChanged(CONFIGURATION_GROUP);
    }
}

ActionParam* Module::getProperty(const QString& name) const
{
    return findParam(*_properties, name);
}

QString Module::nameRefusal(const QString& name)
{
    // A stored name is read up to its first zero, so one holding it would come back as another.
    if (name.contains(QChar(0)))
        return tr("U+0000 cannot be in a module name");
    return OscName::isBlank(name) ? tr("A module name needs a letter, a digit or a sign besides blanks") : QString();
}

QString Module::nameRefusal(const QString& name, const netrep::obj::ObjectList<Module>* modules, std::uint32_t uid)
{
    // The module's own rule is worked out first and wins: a blank name gets its own text and the
    // list is not searched.
    return listedNameRefusal(nameRefusal(name), modules, name, uid, inUseText(name));
}

QString Module::takenNameRefusal(const QString& name, const netrep::obj::ObjectList<Module>* modules, std::uint32_t uid)
{
    // The empty refusal leaves out the module's own rule, so only a clash with another module is
    // reported. A blank name passes, since oscNameOwner finds no owner for one.
    return listedNameRefusal(QString(), modules, name, uid, inUseText(name));
}

// Passing its own uid keeps the module from clashing with itself, so changing only the case of its
// name, "Mixer" to "mixer", is not refused on its own account. Outside a list listOf gives null,
// and only the module's own rule counts.
QString Module::renameRefusal(const QString& name) const { return nameRefusal(name, listOf(*this), uid()); }

void Module::resetStatus()
{
    // The function and callback names are not among these: they stay until they are set again.
    resetConnectionAvailable();
    resetRxAvailable();
    resetTxAvailable();
    resetScriptErrorName();
    resetScriptErrorMessage();
    resetScriptErrorLineNumber();
    resetScriptErrorStack();
    resetConnectionState();
    resetRxBytesPerSeconds();
    resetTxBytesPerSeconds();
    resetRxBytesTotal();
    resetTxBytesTotal();
    resetPacketSentCount();
    resetPacketReceivedCount();
    resetInfoType();
    resetInfoMessage();
}

flatbuffers::uoffset_t Module::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // FlatBuffers cannot build a string or table while another table is open, so all of them are
    // made before ModuleBuilder starts. An offset left at zero marks a group that was not wanted,
    // and the add_ calls leave its field out.
    flatbuffers::Offset<fbs::ModuleDescription> description;
    if (wanted(attributes, DESCRIPTION_GROUP)) {
        const auto name = builder.CreateString(_name.toStdString());
        const auto text = builder.CreateString(_description.toStdString());
        description = fbs::CreateModuleDescription(builder, name, text);
    }
    flatbuffers::Offset<fbs::ModuleConfiguration> configuration;
    if (wanted(attributes, CONFIGURATION_GROUP))
        configuration = fbs::CreateModuleConfiguration(
            builder, _pluginUid, _pluginBuiltIn, _enabled, _logIncoming, _logOutgoing);
    flatbuffers::Offset<fbs::ModuleScriptStatus> scriptStatus;
    if (wanted(attributes, SCRIPT_STATUS_GROUP)) {
        const auto name = builder.CreateString(_scriptErrorName.toStdString());
        const auto message = builder.CreateString(_scriptErrorMessage.toStdString());
        const auto stack = builder.CreateString(_scriptErrorStack.toStdString());
        scriptStatus = fbs::CreateModuleScriptStatus(builder, name, message, stack, _scriptErrorLineNumber);
    }
    flatbuffers::Offset<fbs::ModuleAvailability> availability;
    if (wanted(attributes, AVAILABILITY_GROUP))
        availability = fbs::CreateModuleAvailability(builder, _connectionAvailable, _rxAvailable, _txAvailable);
    flatbuffers::Offset<fbs::ModuleInfoStatus> infoStatus;
    if (wanted(attributes, INFO_STATUS_GROUP)) {
        const auto message = builder.CreateString(_infoMessage.toStdString());
        infoStatus = fbs::CreateModuleInfoStatus(builder, static_cast<std::uint8_t>(_infoType), message);
    }
    flatbuffers::Offset<StringVector> functionNames;
    if (wanted(attributes, FUNCTION_NAMES_GROUP))
        functionNames = flatbuffersWriteStringList(builder, _functionNames);
    flatbuffers::Offset<StringVector> callbackNames;
    if (wanted(attributes, CALLBACK_NAMES_GROUP))
        callbackNames = flatbuffersWriteStringList(builder, _callbackNames);

    // These two are structs, stored inline in the table rather than by offset. They are therefore
    // added by address while the table is open, and each needs its own condition there, having no
    // zero offset to be skipped by.
    const fbs::ModuleConnectionStatus connection(static_cast<std::uint8_t>(_connectionState), _rxBytesPerSeconds,
        _txBytesPerSeconds, _rxBytesTotal, _txBytesTotal);
    const fbs::ModulePacketStatus packets(_packetSentCount, _packetReceivedCount);
    fbs::ModuleBuilder table(builder);
    table.add_description(description);
    table.add_configuration(configuration);
    table.add_scriptStatus(scriptStatus);
    table.add_availability(availability);
    if (wanted(attributes, CONNECTION_STATUS_GROUP))
        table.add_connectionStatus(&connection);
    if (wanted(attributes, PACKET_STATUS_GROUP))
        table.add_packetStatus(&packets);
    table.add_infoStatus(infoStatus);
    table.add_functionNames(functionNames);
    table.add_callbackNames(callbackNames);
    return table.Finish().o;
}

bool Module::flatbuffersReadTable(const fbs::Module& table, const netrep::Flags&)
{
    if (const auto* d = table.description()) {
        if (const auto* text = d->name())
            setName(common::qt::textOf(*text));
        if (const auto* text = d->description())
            setDescription(common::qt::textOf(*text));
    }
    // Only the group is tested for null. A scalar left out of a present group reads as its schema
    // default and is still set; that matters because FlatBuffers omits values equal to the
    // default, so `enabled` going back to its default must reach the setter this way.
    if (const auto* c = table.configuration()) {
        setPluginUid(c->pluginUid());
        setPluginBuiltIn(c->pluginBuiltIn());
        setEnabled(c->enabled());
        setLogIncoming(c->logIncoming());
        setLogOutgoing(c->logOutgoing());
    }
    readStatus(table);
    // An empty vector is not null and still reaches the setter, so it can clear the names; only a
    // missing one keeps them.
    if (const auto* names = table.functionNames())
        setFunctionNames(flatbuffersReadStringList(names));
    if (const auto* names = table.callbackNames())
        setCallbackNames(flatbuffersReadStringList(names));
    return true;
}

// Follows the same rule as the groups above: a missing status group keeps its last values, so
// packet counts can arrive without touching the connection state.
void Module::readStatus(const fbs::Module& table)
{
    // The shared template needs only the four script error setters of its object. It sets the line
    // number even when the table carries none of the three texts.
    if (const auto* s = table.scriptStatus())
        readScriptError(*s, *this);
    if (const auto* a = table.availability()) {
        setConnectionAvailable(a->connectionAvailable());
        setRxAvailable(a->rxAvailable());
        setTxAvailable(a->txAvailable());
    }
    if (const auto* c = table.connectionStatus()) {
        setConnectionState(c->connectionState());
        setRxBytesPerSeconds(c->rxBytesPerSeconds());
        setTxBytesPerSeconds(c->txBytesPerSeconds());
        setRxBytesTotal(c->rxBytesTotal());
        setTxBytesTotal(c->txBytesTotal());
    }
    if (const auto* p = table.packetStatus()) {
        setPacketSentCount(p->packetSentCount());
        setPacketReceivedCount(p->packetReceivedCount());
    }
    if (const auto* i = table.infoStatus()) {
        setInfoType(i->infoType());
        if (const auto* text = i->infoMessage())
            setInfoMessage(common::qt::textOf(*text));
    }
}

} // namespace tesmir
