#include "net/iface/IInterface.h"

#include "fbsjson/TJsonParser.h"
#include "net/iface/Assign.h"
#include "common/qt/FbsText.h"
#include "net/iface/IRealIface.h"
#include "net/iface/Type.h"

#include "netiface/fbs/InterfaceRc.h"

namespace netiface {

using common::qt::textOf;

namespace {

flatbuffers::Offset<fbs::InterfaceDescription> writeDescription(
    flatbuffers::FlatBufferBuilder& builder, const IInterface& iface)
{
    const auto name = builder.CreateString(iface.name().toStdString());
    const auto hardwareAddress = builder.CreateString(iface.hardwareAddress().toStdString());
    const auto humanReadableName = builder.CreateString(iface.humanReadableName().toStdString());
    fbs::InterfaceDescriptionBuilder description(builder);
    // A kind the schema does not know goes out as Unknown.
    const std::uint8_t type = Type::isKnown(iface.type()) ? iface.type() : std::uint8_t{Type::Unknown};
    description.add_type(static_cast<fbs::InterfaceType>(type));
    description.add_name(name);
    description.add_hardwareAddress(hardwareAddress);
    description.add_humanReadableName(humanReadableName);
    return description.Finish();
}

} // namespace

IInterface::IInterface(QObject* parent) : TableObject(parent) {}

bool IInterface::setType(const std::uint8_t& value)
{
    return assignReplicated(this, _type, value, &IInterface::typeChanged, DESCRIPTION_GROUP);
}
bool IInterface::setName(const QString& value)
{
    return assignReplicated(this, _name, value, &IInterface::nameChanged, DESCRIPTION_GROUP);
}
bool IInterface::setHardwareAddress(const QString& value)
{
    return assignReplicated(this, _hardwareAddress, value, &IInterface::hardwareAddressChanged, DESCRIPTION_GROUP);
}
bool IInterface::setHumanReadableName(const QString& value)
{
    return assignReplicated(this, _humanReadableName, value, &IInterface::humanReadableNameChanged, DESCRIPTION_GROUP);
}
bool IInterface::setMaximumTransmissionUnit(const std::uint32_t& value)
{
    return assignReplicated(
        this, _maximumTransmissionUnit, value, &IInterface::maximumTransmissionUnitChanged, STATUS_GROUP);
}
bool IInterface::setIsUp(const bool& value)
{
    return assignReplicated(this, _isUp, value, &IInterface::isUpChanged, STATUS_GROUP);
}
bool IInterface::setIsRunning(const bool& value)
{
    return assignReplicated(this, _isRunning, value, &IInterface::isRunningChanged, STATUS_GROUP);
}
bool IInterface::setCanBroadcast(const bool& value)
{
    return assignReplicated(this, _canBroadcast, value, &IInterface::canBroadcastChanged, STATUS_GROUP);
}
bool IInterface::setIsLoopBack(const bool& value)
{
    return assignReplicated(this, _isLoopBack, value, &IInterface::isLoopBackChanged, STATUS_GROUP);
}
bool IInterface::setIsPointToPoint(const bool& value)
{
    return assignReplicated(this, _isPointToPoint, value, &IInterface::isPointToPointChanged, STATUS_GROUP);
}
bool IInterface::setCanMulticast(const bool& value)
{
    return assignReplicated(this, _canMulticast, value, &IInterface::canMulticastChanged, STATUS_GROUP);
}
bool IInterface::setPresent(const bool& value)
{
    return assignReplicated(this, _isPresent, value, &IInterface::isPresentChanged, STATUS_GROUP);
}

flatbuffers::uoffset_t IInterface::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::InterfaceDescription> description;
    if (attributes & (netrep::Flags{1} << DESCRIPTION_GROUP))
        description = writeDescription(builder, *this);
    const fbs::InterfaceStatus status(_maximumTransmissionUnit, _isUp, _isRunning, _canBroadcast, _canMulticast,
        _isLoopBack, _isPointToPoint, _isPresent);
    fbs::InterfaceBuilder table(builder);
    if (!description.IsNull())
        table.add_description(description);
    table.add_status(&status);
    return table.Finish().o;
}

bool IInterface::flatbuffersReadTable(const fbs::Interface& iface, const netrep::Flags&)
{
    if (const auto* status = iface.status()) {
        setMaximumTransmissionUnit(status->maximumTransmissionUnit());
        setIsUp(status->isUp());
        setIsRunning(status->isRunning());
        setCanBroadcast(status->canBroadcast());
        setIsLoopBack(status->isLoopback());
        setIsPointToPoint(status->isPointToPoint());
        setCanMulticast(status->canMulticast());
        setPresent(status->isPresent());
    }
    if (const auto* description = iface.description()) {
        const auto type = static_cast<std::uint8_t>(description->type());
        setType(Type::isKnown(type) ? type : std::uint8_t{Type::Unknown});
        if (description->name())
            setName(textOf(*description->name()));
        if (description->hardwareAddress())
            setHardwareAddress(textOf(*description->hardwareAddress()));
        if (description->humanReadableName())
            setHumanReadableName(textOf(*description->humanReadableName()));
    }
    return true;
}

const char* IInterface::flatbuffersIdentifier() const { return IDENTIFIER; }

std::shared_ptr<flatbuffers::JsonParser> IInterface::jsonParser() const
{
    return std::make_shared<flatbuffers::TJsonParser<fbs::Interface, fbs::InterfaceRc>>();
}

void IInterface::copyFrom(const IRealIface& iface)
{
    setType(iface.type());
    setName(iface.name());
    setHardwareAddress(iface.hardwareAddress());
    setHumanReadableName(iface.humanReadableName());
    setMaximumTransmissionUnit(iface.maximumTransmissionUnit());
    setIsUp(iface.isUp());
    setIsRunning(iface.isRunning());
    setCanBroadcast(iface.canBroadcast());
    setIsLoopBack(iface.isLoopBack());
    setIsPointToPoint(iface.isPointToPoint());
    setCanMulticast(iface.canMulticast());
}

void IInterface::resetDescriptionAndStatus()
{
    setType(Type::Unknown);
    setName({});
    setHumanReadableName({});
    setHardwareAddress({});
    setMaximumTransmissionUnit(0);
    setIsUp(false);
    setIsRunning(false);
    setCanBroadcast(false);
    setIsLoopBack(false);
    setIsPointToPoint(false);
    setCanMulticast(false);
}

} // namespace netiface
