/*
 * Writes an address record to FlatBuffers, reads it back, and answers questions about the address
 * by parsing its text. The text travels only when the address group is asked for, while mask and
 * presence go into each message.
 */
#include "net/iface/IAddress.h"

#include "fbsjson/TJsonParser.h"
#include "common/qt/FbsText.h"

#include "netiface/fbs/AddressRc.h"

#include <QHostAddress>

namespace netiface {

using common::qt::textOf;

IAddress::IAddress(QObject* parent) : TableObject(parent) {}

flatbuffers::uoffset_t IAddress::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    const bool withIp = attributes & (netrep::Flags{1} << ADDRESS_GROUP);
    // FlatBuffers cannot build a string while a table is open, so the text is finished before the
    // table builder starts.
    flatbuffers::Offset<flatbuffers::String> ip;
    if (withIp)
        ip = builder.CreateString(_ip.toStdString());
    fbs::AddressBuilder table(builder);
    if (withIp)
        table.add_ip(ip);
    table.add_isPresent(_isPresent);
    table.add_mask(_mask);
    return table.Finish().o;
}

bool IAddress::flatbuffersReadTable(const fbs::Address& address, const netrep::Flags&)
{
    // A message without text keeps the current `ip`; mask and presence are taken from every
    // message.
    if (address.ip())
        setIp(textOf(*address.ip()));
    setMask(address.mask());
    setPresent(address.isPresent());
    return true;
}

const char* IAddress::flatbuffersIdentifier() const { return IDENTIFIER; }

std::shared_ptr<flatbuffers::JsonParser> IAddress::jsonParser() const
{
    return std::make_shared<flatbuffers::TJsonParser<fbs::Address, fbs::AddressRc>>();
}

bool IAddress::isIpv4() const { return QHostAddress(_ip).protocol() == QAbstractSocket::IPv4Protocol; }
bool IAddress::isIpv6() const { return QHostAddress(_ip).protocol() == QAbstractSocket::IPv6Protocol; }
bool IAddress::isValid() const { return !QHostAddress(_ip).isNull(); }
bool IAddress::isLoopback() const { return QHostAddress(_ip).isLoopback(); }
bool IAddress::isMulticast() const { return QHostAddress(_ip).isMulticast(); }

bool IAddress::isInSubnet(const QString& network) const
{
    return QHostAddress(_ip).isInSubnet(QHostAddress(network), _mask);
}

} // namespace netiface
