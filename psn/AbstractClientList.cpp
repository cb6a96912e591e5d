/*
 * Moves the two timing settings between the list and its table; the clients in the list are not
 * written or read here. Both setters pass the same group to assignReplicated.
 */
#include "psn/AbstractClientList.h"

#include "common/Assign.h"
#include "fbsjson/TJsonParser.h"
#include "psn/fbs/ClientListRc.h"

namespace psn {

using common::assignReplicated;

AbstractClientList::AbstractClientList(
    QObject* parent, const QList<QByteArray>& exposedRoles, const QByteArray& displayRoleName)
    : TableObject(parent, exposedRoles, displayRoleName)
{
}

bool AbstractClientList::setMinDeltaForNewClient(const qulonglong& value)
{
    return assignReplicated(
        this, _minDeltaForNewClient, value, &AbstractClientList::minDeltaForNewClientChanged, SETTINGS_GROUP);
}

bool AbstractClientList::setMaxFrameTime(const qulonglong& value)
{
    return assignReplicated(this, _maxFrameTime, value, &AbstractClientList::maxFrameTimeChanged, SETTINGS_GROUP);
}

flatbuffers::uoffset_t AbstractClientList::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    // The attributes are not looked at: both settings go into every table, as the reader sets both
    // each time.
    return fbs::CreateClientList(builder, _minDeltaForNewClient, _maxFrameTime).o;
}

bool AbstractClientList::flatbuffersReadTable(const fbs::ClientList& table, const netrep::Flags&)
{
    // A scalar that is absent from a FlatBuffers table reads as its schema default, so there is no
    // presence to check.
    setMaxFrameTime(table.maxFrameTime());
    setMinDeltaForNewClient(table.minDeltaForNewClient());
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> AbstractClientList::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::ClientList, fbs::ClientListRc>::get();
}

} // namespace psn
