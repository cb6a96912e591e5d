/*
 * Publishes packet counts per period and in total, fed by a running count that stays out of the
 * properties and the serialised table until `update` folds it in.
 */
#include "psn/PacketCounter.h"

#include "common/Assign.h"
#include "fbsjson/TJsonParser.h"
#include "psn/fbs/PacketCounterRc.h"

namespace psn {

using common::assignReplicated;

PacketCounter::PacketCounter(QObject* parent) : TableObject(parent) {}

bool PacketCounter::setPacketPerPeriod(const qulonglong& value)
{
    return assignReplicated(this, _packetPerPeriod, value, &PacketCounter::packetPerPeriodChanged, COUNTER_GROUP);
}

bool PacketCounter::setPacketTotal(const qulonglong& value)
{
    return assignReplicated(this, _packetTotal, value, &PacketCounter::packetTotalChanged, COUNTER_GROUP);
}

// With 5 running and a total of 100 this publishes 5 and 105. The running count is zeroed last
// because both setters need it; a period without packets publishes 0.
void PacketCounter::update()
{
    setPacketPerPeriod(_running);
    setPacketTotal(_packetTotal + _running);
    _running = 0;
}

// Packets counted since the last update still enter the new total: 3 running make it 3 at the next
// update.
void PacketCounter::clear() { setPacketTotal(0); }

flatbuffers::uoffset_t PacketCounter::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    return fbs::CreatePacketCounter(builder, _packetTotal, _packetPerPeriod).o;
}

bool PacketCounter::flatbuffersReadTable(const fbs::PacketCounter& table, const netrep::Flags&)
{
    setPacketTotal(table.packetTotal());
    setPacketPerPeriod(table.packetPerPeriod());
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> PacketCounter::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::PacketCounter, fbs::PacketCounterRc>::get();
}

} // namespace psn
