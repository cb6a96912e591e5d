/*
 * Converts one remote source between its fields and a FlatBuffers table. Each setter hands its
 * field, signal and group number to assignReplicated. Writing picks the strings and the version by
 * group; reading passes what it finds to the same virtual setters, so an override sees replicated
 * values as well as local ones. The trackers and counters are not part of this table: the
 * constructor registers them as children under their own uids.
 */
#include "psn/AbstractClient.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"
#include "fbsjson/TJsonParser.h"
#include "psn/fbs/ClientRc.h"
#include "psn/fbs/UtilsRc.h"

namespace psn {

using common::qt::textOf;

using common::assignReplicated;

AbstractClient::AbstractClient(QObject* parent)
    : TableObject(parent)
    , _trackers(new TrackerList(this))
    , _infoCounter(new PacketCounter(this))
    , _dataCounter(new PacketCounter(this))
{
    registerPersistentChild(TRACKERS_UID, _trackers);
    registerPersistentChild(INFO_COUNTER_UID, _infoCounter);
    registerPersistentChild(DATA_COUNTER_UID, _dataCounter);
}

AbstractClient::~AbstractClient()
{
    // A deleted child takes itself off its QObject parent's list, so the base destructor does not
    // delete it a second time.
    delete _trackers;
    delete _infoCounter;
    delete _dataCounter;
}

bool AbstractClient::setName(const QString& value)
{
    return assignReplicated(this, _name, value, &AbstractClient::nameChanged, NAME_GROUP);
}
bool AbstractClient::setAddress(const QString& value)
{
    return assignReplicated(this, _address, value, &AbstractClient::addressChanged, ENDPOINT_GROUP);
}
bool AbstractClient::setPort(const ushort& value)
{
    return assignReplicated(this, _port, value, &AbstractClient::portChanged, ENDPOINT_GROUP);
}
bool AbstractClient::setVersionMajor(const uchar& value)
{
    return assignReplicated(this, _versionMajor, value, &AbstractClient::versionMajorChanged, VERSION_GROUP);
}
bool AbstractClient::setVersionMinor(const uchar& value)
{
    return assignReplicated(this, _versionMinor, value, &AbstractClient::versionMinorChanged, VERSION_GROUP);
}
bool AbstractClient::setConnected(const bool& value)
{
    return assignReplicated(this, _isConnected, value, &AbstractClient::isConnectedChanged, CONNECTED_GROUP);
}

flatbuffers::uoffset_t AbstractClient::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // A group number is a bit position: VERSION_GROUP is 2, so its mask is 4. The 1 is a
    // netrep::Flags before the shift, which gives the shift that type's width.
    const auto wanted = [&attributes](std::uint8_t group) { return (attributes & (netrep::Flags{1} << group)) != 0; };
    flatbuffers::Offset<flatbuffers::String> name;
    // A requested name is written even when empty, and the reader then clears its old one. Without
    // the request the offset stays null and the field is left out.
    if (wanted(NAME_GROUP))
        name = builder.CreateString(_name.toStdString());
    flatbuffers::Offset<flatbuffers::String> address;
    if (wanted(ENDPOINT_GROUP))
        address = builder.CreateString(_address.toStdString());
    const fbs::PsnVersion version(_versionMajor, _versionMinor);
    // Port and connected state go into every table, whatever was requested, because the reader
    // sets both without a presence check. A null version pointer leaves that struct out.
    return fbs::CreateClient(builder, name, address, _port, wanted(VERSION_GROUP) ? &version : nullptr, _isConnected).o;
}

bool AbstractClient::flatbuffersReadTable(const fbs::Client& table, const netrep::Flags&)
{
    if (const auto* name = table.name())
        setName(textOf(*name));
    if (const auto* address = table.address())
        setAddress(textOf(*address));
    setPort(table.port());
    if (const auto* version = table.version()) {
        // The minor number is already stored here, so code that reacts to the major one finds the
        // matching pair.
        setVersionMinor(version->minor());
        setVersionMajor(version->major());
    }
    setConnected(table.connected());
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> AbstractClient::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::Client, fbs::UtilsRc, fbs::ClientRc>::get();
}

} // namespace psn
