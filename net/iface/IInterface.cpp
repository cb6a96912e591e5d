/*
 * Moves an interface record between its properties, FlatBuffers messages and the system's own
 * report. A message has two halves: the status, written each time, and the description, written
 * only when its group is asked for. Reading takes whichever halves are there and leaves the
 * properties of the other untouched. The system's report enters through copyFrom(), and
 * resetDescriptionAndStatus() clears the same properties.
 */
#include "net/iface/IInterface.h"

#include "fbsjson/TJsonParser.h"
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
    // The three strings must be finished before the description builder opens its table, because
    // FlatBuffers does not allow them to be created inside one.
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

flatbuffers::uoffset_t IInterface::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Stays a null offset unless the description group is requested; the check further down then
    // leaves the field out of the table. The nested table, too, has to be complete before the
    // outer one is started.
    flatbuffers::Offset<fbs::InterfaceDescription> description;
    if (attributes & (netrep::Flags{1} << DESCRIPTION_GROUP))
        description = writeDescription(builder, *this);
    // The arguments are positional and most are plain flags, so a swapped pair would still compile
    // and send the wrong state. Their order has to follow the schema's struct.
    const fbs::InterfaceStatus status(_maximumTransmissionUnit, _isUp, _isRunning, _canBroadcast, _canMulticast,
        _isLoopBack, _isPointToPoint, _isPresent);
    fbs::InterfaceBuilder table(builder);
    if (!description.IsNull())
        table.add_description(description);
    // The status is a struct, stored inside the table itself, so it is added from a local while
    // the table is open.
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
        // The same check as on writing: a number outside the known kinds is stored as Unknown,
        // whatever the sender put in.
        setType(Type::isKnown(type) ? type : std::uint8_t{Type::Unknown});
        // A missing string keeps the property's current value, whereas an empty one that was sent
        // overwrites it.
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

// A property added here also belongs in resetDescriptionAndStatus(), or its old value would
// survive a fetch that finds no such interface.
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
    resetType();
    resetName();
    resetHumanReadableName();
    resetHardwareAddress();
    resetMaximumTransmissionUnit();
    resetIsUp();
    resetIsRunning();
    resetCanBroadcast();
    resetIsLoopBack();
    resetIsPointToPoint();
    resetCanMulticast();
}

} // namespace netiface
