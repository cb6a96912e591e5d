/*
 * Holds the state of one announced device and converts it to and from its FlatBuffers table. Each
 * replicated setter passes its field, its change signal and a group number to one shared helper.
 * Writing uses the same group numbers as bits to choose which parts go into the table. Reading
 * goes back through the setters, so values that arrive from the network take the same path as
 * local changes, and parts missing from the table leave their properties as they were.
 */
#include "lumivex/NotifyDevice.h"

#include "lumivex/FbsEnums.h"
#include "lumivex/fbs/NotifyDeviceRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"
#include "fbsjson/TJsonParser.h"

#include <vector>

namespace lumivex {

namespace {

// Turns a group number into its mask: group 0 gives 1 and INFO_GROUP, which is 4, gives 16.
constexpr netrep::Flags bit(std::uint8_t group) { return netrep::Flags {1} << group; }

} // namespace

NotifyDevice::NotifyDevice(QObject* parent)
    : TableObject(parent)
{
}

bool NotifyDevice::setVersion(const QString& value)
{
    return common::assignReplicated(this, _version, value, &NotifyDevice::versionChanged, VERSION_GROUP);
}

bool NotifyDevice::setTimestamp(qulonglong value)
{
    return common::assignReplicated(this, _timestamp, value, &NotifyDevice::timestampChanged, TIMESTAMP_GROUP);
}

bool NotifyDevice::setTimeout(bool value)
{
    // Shares the timestamp's group, so the two are not told apart by group.
    return common::assignReplicated(this, _timeout, value, &NotifyDevice::timeoutChanged, TIMESTAMP_GROUP);
}

bool NotifyDevice::setAddress(const QString& value)
{
    return common::assignReplicated(this, _address, value, &NotifyDevice::addressChanged, NETWORK_GROUP);
}

bool NotifyDevice::setPort(quint16 value)
{
    return common::assignReplicated(this, _port, value, &NotifyDevice::portChanged, NETWORK_GROUP);
}

bool NotifyDevice::setMask(quint8 value)
{
    return common::assignReplicated(this, _mask, value, &NotifyDevice::maskChanged, NETWORK_GROUP);
}

bool NotifyDevice::setClientCount(quint8 value)
{
    return common::assignReplicated(this, _clientCount, value, &NotifyDevice::clientCountChanged, CLIENTS_GROUP);
}

bool NotifyDevice::setMaxClientCount(quint8 value)
{
    return common::assignReplicated(this, _maxClientCount, value, &NotifyDevice::maxClientCountChanged, CLIENTS_GROUP);
}

bool NotifyDevice::setHasExclusiveClient(bool value)
{
    return common::assignReplicated(
        this, _hasExclusiveClient, value, &NotifyDevice::hasExclusiveClientChanged, CLIENTS_GROUP);
}

bool NotifyDevice::setName(const QString& value)
{
    return common::assignReplicated(this, _name, value, &NotifyDevice::nameChanged, INFO_GROUP);
}

bool NotifyDevice::setUserName(const QString& value)
{
    return common::assignReplicated(this, _userName, value, &NotifyDevice::userNameChanged, INFO_GROUP);
}

bool NotifyDevice::setSerial(const QString& value)
{
    return common::assignReplicated(this, _serial, value, &NotifyDevice::serialChanged, INFO_GROUP);
}

bool NotifyDevice::setDeviceModel(int value)
{
    return common::assignReplicated(this, _deviceModel, value, &NotifyDevice::deviceModelChanged, INFO_GROUP);
}

bool NotifyDevice::setCameraCount(int value)
{
    return common::assignReplicated(this, _cameraCount, value, &NotifyDevice::cameraCountChanged, INFO_GROUP);
}

bool NotifyDevice::setDrivers(const QList<int>& value)
{
    return common::assignReplicated(this, _drivers, value, &NotifyDevice::driversChanged, INFO_GROUP);
}

// Kept out of the replication helper: the value is local, so it has neither a group nor a change
// signal.
bool NotifyDevice::setLastRxTimestamp(std::uint64_t value)
{
    if (_lastRxTimestamp == value)
        return false;
    _lastRxTimestamp = value;
    return true;
}

flatbuffers::uoffset_t NotifyDevice::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // An offset that is not filled in below stays 0, which marks the part as left out.
    flatbuffers::Offset<flatbuffers::String> version;
    if (attributes & bit(VERSION_GROUP))
        version = builder.CreateString(_version.toStdString());
    flatbuffers::Offset<fbs::NotifyDeviceNetwork> network;
    if (attributes & bit(NETWORK_GROUP)) {
        // FlatBuffers does not allow a string or vector to be created while a table is open, so
        // every child is written before its parent's builder starts.
        const auto ip = builder.CreateString(_address.toStdString());
        network = fbs::CreateNotifyDeviceNetwork(builder, ip, _mask, _port);
    }
    flatbuffers::Offset<fbs::NotifyDeviceInfo> info;
    if (attributes & bit(INFO_GROUP)) {
        const auto name = builder.CreateString(_name.toStdString());
        const auto serial = builder.CreateString(_serial.toStdString());
        const auto userName = builder.CreateString(_userName.toStdString());
        std::vector<std::uint8_t> drivers;
        drivers.reserve(std::size_t(_drivers.size()));
        // The list holds the library's own driver numbers, which are mapped one by one to the
        // values used on the wire.
        for (const int driver : _drivers)
            drivers.push_back(cameraDriverToFbs(driver));
        const auto requiredDrivers = builder.CreateVector(drivers);
        fbs::NotifyDeviceInfoBuilder table(builder);
        table.add_name(name);
        table.add_serial(serial);
        table.add_model(fbs::DeviceModel(deviceModelToFbs(_deviceModel)));
        // The wire field has 16 bits, so counts from 0 to 65535 are carried unchanged.
        table.add_cameraCount(std::uint16_t(_cameraCount));
        // Only the offset's type changes here; it still points at the byte vector written above.
        table.add_requiredDrivers(flatbuffers::Offset<flatbuffers::Vector<fbs::CameraDriver>>(requiredDrivers.o));
        table.add_userName(userName);
        info = table.Finish();
    }
    // This is a struct, not a table, so it has no offset of its own and is copied into the open
    // table by add_clients().
    const fbs::NotifyDeviceClients clients(_clientCount, _maxClientCount, _hasExclusiveClient);
    fbs::NotifyDeviceBuilder table(builder);
    // The builder skips offsets of 0. With attributes equal to 4, only the network part is present
    // among version, network and info, while timestamp, timeout and clients are written whatever
    // the attributes say.
    table.add_version(version);
    table.add_timestamp(_timestamp);
    table.add_timeout(_timeout);
    table.add_network(network);
    table.add_clients(&clients);
    table.add_info(info);
    return table.Finish().o;
}

// Checks no offsets itself, so the table must have been verified beforehand, as
// NotifyDatagram::verifiedPayload() does for datagrams.
bool NotifyDevice::flatbuffersReadTable(const fbs::NotifyDevice& table, const netrep::Flags& flags)
{
    if (const auto* version = table.version())
        setVersion(common::qt::textOf(*version));
    if (const auto* info = table.info()) {
        // Presence is what counts: a name that is present but empty still replaces the old one.
        if (const auto* name = info->name())
            setName(common::qt::textOf(*name));
        if (const auto* userName = info->userName())
            setUserName(common::qt::textOf(*userName));
        if (const auto* serial = info->serial())
            setSerial(common::qt::textOf(*serial));
        // Numbers have no null state: if the field is absent, the accessor gives the schema's
        // default, and that is stored.
        setCameraCount(info->cameraCount());
        setDeviceModel(deviceModelFromFbs(std::uint8_t(info->model())));
        // A vector that is present but empty clears the driver list; an absent one keeps it.
        if (const auto* requiredDrivers = info->requiredDrivers()) {
            QList<int> drivers;
            drivers.reserve(int(requiredDrivers->size()));
            for (const auto driver : *requiredDrivers)
                drivers.push_back(cameraDriverFromFbs(std::uint8_t(driver)));
            setDrivers(drivers);
        }
    }
    if (const auto* network = table.network()) {
        if (const auto* ip = network->ip())
            setAddress(common::qt::textOf(*ip));
        setMask(network->mask());
        setPort(network->port());
    }
    if (const auto* clients = table.clients()) {
        setClientCount(clients->count());
        setMaxClientCount(clients->max());
        setHasExclusiveClient(clients->exclusive());
    }
    setTimestamp(table.timestamp());
    // A receiver that works out the timeout itself sets this flag, so that an announcement cannot
    // overwrite its result.
    if (!(flags & KEEP_TIMEOUT))
        setTimeout(table.timeout());
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> NotifyDevice::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::NotifyDevice, fbs::UtilsRc, fbs::NotifyDeviceRc>::get();
}

} // namespace lumivex
