/*
 * Implements the store for a server's settings and status: a setter for each field and the
 * conversion to and from a nested FlatBuffers table. Most setters pass a signal and a group to
 * assignReplicated, and flatbuffersWrite turns the requested groups into up to four parts: name,
 * configuration, protocol and network status. Reading walks the same parts and calls the virtual
 * setters, so a derived class meets replicated values the same way as local ones. Tables cannot be
 * built inside one another, so strings and inner tables are finished before the table that refers
 * to them begins.
 */
#include "psn/AbstractServer.h"

#include "common/Assign.h"
#include "common/PositiveZero.h"
#include "common/qt/FbsText.h"
#include "fbsjson/TJsonParser.h"
#include "psn/ClientList.h"
#include "psn/MulticastServer.h"
#include "psn/TrackerList.h"
#include "psn/fbs/ServerRc.h"
#include "psn/fbs/UtilsRc.h"

namespace psn {

using common::qt::textOf;
// Every floating-point value is read through it: a stored negative zero reads as zero.
using common::positiveZero;

using common::assignAndNotify;
using common::assignReplicated;

namespace {

using ConfigBits = fbs::ServerConfigurationBits;
using StatusBits = fbs::ServerNetworkStatusBits;

// Serves both flag enums. A flag made of several bits would count as set as soon as one of them
// is, so this relies on one bit for each flag.
template <class Bits>
bool has(std::uint8_t bits, Bits flag)
{
    return (bits & std::uint8_t(flag)) != 0;
}

// The reverse of `has`. Results are joined with `|`, which yields an int, so callers convert the
// joined value back to the enum.
template <class Bits>
std::uint8_t bitIf(bool set, Bits flag)
{
    return set ? std::uint8_t(flag) : std::uint8_t(0);
}

} // namespace

// Creates no children, unlike AbstractClient: the adapter, tracker and client pointers stay null
// until their setters are called.
AbstractServer::AbstractServer(QObject* parent) : TableObject(parent) {}

// Defines one setter that passes the field, its signal and its group to assignReplicated. The
// macro only defines members, so a new field also needs its declaration, getter, property and
// signal in the header, and a place in both flatbuffersWrite and flatbuffersReadTable.
#define PSN_SERVER_SETTER(Setter, Type, field, signal, group)                                                          \
    bool AbstractServer::Setter(const Type& value)                                                                     \
    {                                                                                                                  \
        return assignReplicated(this, field, value, &AbstractServer::signal, group);                                   \
    }
// The group in each line must be the one under which flatbuffersWrite sends the field. A wrong
// group still compiles, but the change is then tied to a part of the table that does not carry the
// value.
PSN_SERVER_SETTER(setInputEnabled, bool, _inputEnabled, inputEnabledChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setOutputEnabled, bool, _outputEnabled, outputEnabledChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setMulticastGroup, QString, _multicastGroup, multicastGroupChanged, GROUP_GROUP)
PSN_SERVER_SETTER(setMulticastPort, ushort, _multicastPort, multicastPortChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setMulticastTxPort, ushort, _multicastTxPort, multicastTxPortChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setMulticastTtl, uchar, _multicastTtl, multicastTtlChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setMulticastMtu, ushort, _multicastMtu, multicastMtuChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setMulticastLoopback, bool, _multicastLoopback, multicastLoopbackChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setIgnoreWrongPortPackets, bool, _ignoreWrongPortPackets, ignoreWrongPortPacketsChanged, ENDPOINT_GROUP)
PSN_SERVER_SETTER(setName, QString, _name, nameChanged, NAME_GROUP)
PSN_SERVER_SETTER(setProtocolMajorVersion, uchar, _protocolMajorVersion, protocolMajorVersionChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setProtocolMinorVersion, uchar, _protocolMinorVersion, protocolMinorVersionChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setInfoPacketFrequency, double, _infoPacketFrequency, infoPacketFrequencyChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setDataPacketFrequency, double, _dataPacketFrequency, dataPacketFrequencyChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setOptimizedDataPacketFrequency, double, _optimizedDataPacketFrequency,
    optimizedDataPacketFrequencyChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setOptimizeDataPackets, bool, _optimizeDataPackets, optimizeDataPacketsChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setOptimizedMinimalSend, uchar, _optimizedMinimalSend, optimizedMinimalSendChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setStringMaxSize, uchar, _stringMaxSize, stringMaxSizeChanged, PROTOCOL_GROUP)
PSN_SERVER_SETTER(setRunning, bool, _isRunning, isRunningChanged, RUNNING_GROUP)
PSN_SERVER_SETTER(setBounded, bool, _isBounded, isBoundedChanged, RUNNING_GROUP)
PSN_SERVER_SETTER(setTxBytesPerSeconds, qulonglong, _txBytesPerSeconds, txBytesPerSecondsChanged, TX_GROUP)
PSN_SERVER_SETTER(setTxBytesTotal, qulonglong, _txBytesTotal, txBytesTotalChanged, TX_GROUP)
PSN_SERVER_SETTER(setTxPacketsPerSeconds, qulonglong, _txPacketsPerSeconds, txPacketsPerSecondsChanged, TX_GROUP)
PSN_SERVER_SETTER(setTxPacketsTotal, qulonglong, _txPacketsTotal, txPacketsTotalChanged, TX_GROUP)
PSN_SERVER_SETTER(setRxBytesPerSeconds, qulonglong, _rxBytesPerSeconds, rxBytesPerSecondsChanged, RX_GROUP)
PSN_SERVER_SETTER(setRxBytesTotal, qulonglong, _rxBytesTotal, rxBytesTotalChanged, RX_GROUP)
PSN_SERVER_SETTER(setRxPacketsPerSeconds, qulonglong, _rxPacketsPerSeconds, rxPacketsPerSecondsChanged, RX_GROUP)
PSN_SERVER_SETTER(setRxPacketsTotal, qulonglong, _rxPacketsTotal, rxPacketsTotalChanged, RX_GROUP)
PSN_SERVER_SETTER(setRxInvalidPacketTotal, qulonglong, _rxInvalidPacketTotal, rxInvalidPacketTotalChanged, ERROR_GROUP)
PSN_SERVER_SETTER(setSocketError, int, _socketError, socketErrorChanged, ERROR_GROUP)
PSN_SERVER_SETTER(setSocketErrorDescription, QString, _socketErrorDescription, socketErrorDescriptionChanged, ERROR_GROUP)
#undef PSN_SERVER_SETTER

bool AbstractServer::setAdapter(MulticastServer* const& value)
{
    // No group is passed here or in the next two setters: these pointers mean something only
    // inside this process, so they are announced by signal and never written to the table.
    return assignAndNotify(this, _adapter, value, &AbstractServer::adapterChanged);
}
bool AbstractServer::setTrackers(TrackerList* const& value)
{
    return assignAndNotify(this, _trackers, value, &AbstractServer::trackersChanged);
}
bool AbstractServer::setClients(ClientList* const& value)
{
    return assignAndNotify(this, _clients, value, &AbstractServer::clientsChanged);
}

// Goes through the setters rather than the fields, so signals and replication follow as for any
// other change. The socket error and its description are left as they are.
void AbstractServer::resetCounter()
{
    // The braced list works because all nine setters have exactly the same signature; one with
    // another value type would not compile here. A call through a pointer to a virtual member
    // still reaches the override in a derived class.
    for (auto setter : { &AbstractServer::setTxBytesPerSeconds, &AbstractServer::setTxBytesTotal,
             &AbstractServer::setTxPacketsPerSeconds, &AbstractServer::setTxPacketsTotal,
             &AbstractServer::setRxBytesPerSeconds, &AbstractServer::setRxBytesTotal,
             &AbstractServer::setRxPacketsPerSeconds, &AbstractServer::setRxPacketsTotal,
             &AbstractServer::setRxInvalidPacketTotal })
        (this->*setter)(0);
}

// Builds the inner parts first and the server table last. A part whose groups were not requested
// keeps a null offset and is left out, so the reader does not touch its fields. With only TX_GROUP
// requested, the table holds just a network status with the two state flags and the send rates.
flatbuffers::uoffset_t AbstractServer::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Tests one bit by group number: PROTOCOL_GROUP is 3, so its mask is 8.
    const auto wanted = [&attributes](std::uint8_t group) { return (attributes & (netrep::Flags{1} << group)) != 0; };

    flatbuffers::Offset<flatbuffers::String> name;
    // An empty name is written when requested, which lets the reader tell a cleared name from one
    // that was not sent.
    if (wanted(NAME_GROUP))
        name = builder.CreateString(_name.toStdString());

    flatbuffers::Offset<fbs::ServerConfiguration> configuration;
    if (wanted(ENDPOINT_GROUP) || wanted(GROUP_GROUP)) {
        flatbuffers::Offset<flatbuffers::String> group;
        if (wanted(GROUP_GROUP))
            group = builder.CreateString(_multicastGroup.toStdString());
        // From here to Finish no string or other table may be created in this builder, which is
        // why the group string was made above.
        fbs::ServerConfigurationBuilder table(builder);
        if (wanted(GROUP_GROUP))
            table.add_multicastGroup(group);
        if (wanted(ENDPOINT_GROUP)) {
            // The struct takes both ports, then the MTU, then the TTL. All are integers, so
            // swapped arguments would compile. The table gets a copy, so the local may go out of
            // scope.
            const fbs::MulticastServerSettings settings(_multicastPort, _multicastTxPort, _multicastMtu, _multicastTtl);
            table.add_multicast(&settings);
            table.add_flags(ConfigBits(bitIf(_inputEnabled, ConfigBits::InputEnabled)
                | bitIf(_outputEnabled, ConfigBits::OutputEnabled)
                | bitIf(_multicastLoopback, ConfigBits::MulticastLoopback)
                | bitIf(_ignoreWrongPortPackets, ConfigBits::IgnoreWrongPortPackets)));
        }
        configuration = table.Finish();
    }

    flatbuffers::Offset<fbs::ServerProtocolConfiguration> protocol;
    if (wanted(PROTOCOL_GROUP)) {
        const fbs::PsnVersion version(_protocolMajorVersion, _protocolMinorVersion);
        // The protocol part is written whole, as the reader sets all its scalars once the part is
        // present. The three frequencies are all doubles and must stay in the order info, data,
        // optimized data.
        protocol = fbs::CreateServerProtocolConfiguration(builder, &version, _infoPacketFrequency, _dataPacketFrequency,
            _optimizedDataPacketFrequency, _optimizeDataPackets, _optimizedMinimalSend, _stringMaxSize);
    }

    flatbuffers::Offset<fbs::ServerNetworkStatus> networkStatus;
    if (wanted(RUNNING_GROUP) || wanted(TX_GROUP) || wanted(RX_GROUP) || wanted(ERROR_GROUP)) {
        flatbuffers::Offset<fbs::ServerNetworkError> error;
        // The string is an argument of the call, so it is finished before the error table starts,
        // and the error table is finished before the status table starts.
        if (wanted(ERROR_GROUP))
            error = fbs::CreateServerNetworkError(
                builder, _rxInvalidPacketTotal, _socketError, builder.CreateString(_socketErrorDescription.toStdString()));
        // Both rates take bytes per second, total bytes, packets per second and total packets, in
        // that order. They are built each time but reach the buffer only if added below.
        const fbs::UdpNetworkRate rx(_rxBytesPerSeconds, _rxBytesTotal, _rxPacketsPerSeconds, _rxPacketsTotal);
        const fbs::UdpNetworkRate tx(_txBytesPerSeconds, _txBytesTotal, _txPacketsPerSeconds, _txPacketsTotal);
        fbs::ServerNetworkStatusBuilder table(builder);
        // Added for each of the four status groups, not just RUNNING_GROUP, because the reader
        // takes both states from the flags whenever a status is present. Without them, a table
        // with only counters would read as not running.
        table.add_flags(StatusBits(bitIf(_isRunning, StatusBits::IsRunning) | bitIf(_isBounded, StatusBits::IsBounded)));
        if (wanted(RX_GROUP))
            table.add_rxRate(&rx);
        if (wanted(TX_GROUP))
            table.add_txRate(&tx);
        if (wanted(ERROR_GROUP))
            table.add_error(error);
        networkStatus = table.Finish();
    }
    // Null offsets are skipped, so parts that were not requested take no field in the table.
    return fbs::CreateServer(builder, name, configuration, protocol, networkStatus).o;
}

// Applies the parts in a fixed order: name, configuration, protocol, status. Each setter runs on
// its own, so an override called early in the read still sees the old values of the fields that
// follow. The results of the setters are ignored and the method returns true for every table.
bool AbstractServer::flatbuffersReadTable(const fbs::Server& table, const netrep::Flags&)
{
    if (const auto* name = table.name())
        setName(textOf(*name));
    if (const auto* configuration = table.configuration()) {
        if (const auto* group = configuration->multicastGroup())
            setMulticastGroup(textOf(*group));
        // A FlatBuffers struct is present as a whole or not at all, so one check covers all four
        // numbers. They are set before the input and output switches below, so code that reacts to
        // a switch finds the new ports.
        if (const auto* multicast = configuration->multicast()) {
            setMulticastPort(multicast->port());
            setMulticastTxPort(multicast->txPort());
            setMulticastMtu(multicast->mtu());
            setMulticastTtl(multicast->ttl());
        }
        // The four booleans can arrive in two forms, and the `config` struct wins over the flags
        // when both are there. flatbuffersWrite in this class produces the flags.
        if (const auto* config = configuration->config()) {
            setInputEnabled(config->inputEnabled());
            setOutputEnabled(config->outputEnabled());
            setMulticastLoopback(config->multicastLoopback());
            setIgnoreWrongPortPackets(config->ignoreWrongPortPackets());
        } else {
            const auto bits = std::uint8_t(configuration->flags());
            setInputEnabled(has(bits, ConfigBits::InputEnabled));
            setOutputEnabled(has(bits, ConfigBits::OutputEnabled));
            setMulticastLoopback(has(bits, ConfigBits::MulticastLoopback));
            setIgnoreWrongPortPackets(has(bits, ConfigBits::IgnoreWrongPortPackets));
        }
    }
    if (const auto* protocol = table.protocol()) {
        // The version alone is optional within the protocol part; the fields after it are set each
        // time the part is present.
        if (const auto* version = protocol->version()) {
            setProtocolMajorVersion(version->major());
            setProtocolMinorVersion(version->minor());
        }
        setInfoPacketFrequency(positiveZero(protocol->infoPacketFrequency()));
        setDataPacketFrequency(positiveZero(protocol->dataPacketFrequency()));
        setOptimizedDataPacketFrequency(positiveZero(protocol->optimizedDataPacketFrequency()));
        setOptimizeDataPackets(protocol->optimizeDataPackets());
        setOptimizedMinimalSend(protocol->optimizedMinimalSend());
        setStringMaxSize(protocol->stringMaxSize());
    }
    if (const auto* status = table.networkStatus()) {
        const auto bits = std::uint8_t(status->flags());
        setRunning(has(bits, StatusBits::IsRunning));
        setBounded(has(bits, StatusBits::IsBounded));
        // Either rate may be absent, since each travels only with its own group; the counters of
        // that direction then keep their values.
        if (const auto* rx = status->rxRate()) {
            setRxBytesPerSeconds(rx->bytesPerSeconds());
            setRxBytesTotal(rx->bytesTotal());
            setRxPacketsPerSeconds(rx->packetsPerSeconds());
            setRxPacketsTotal(rx->packetsTotal());
        }
        if (const auto* tx = status->txRate()) {
            setTxBytesPerSeconds(tx->bytesPerSeconds());
            setTxBytesTotal(tx->bytesTotal());
            setTxPacketsPerSeconds(tx->packetsPerSeconds());
            setTxPacketsTotal(tx->packetsTotal());
        }
        if (const auto* error = status->error()) {
            setRxInvalidPacketTotal(error->rxInvalidPacketTotal());
            setSocketError(error->socketError());
            // A missing description keeps the old text, while an empty one that is present clears
            // it.
            if (const auto* description = error->socketErrorDescription())
                setSocketErrorDescription(textOf(*description));
        }
    }
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> AbstractServer::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::Server, fbs::UtilsRc, fbs::ServerRc>::get();
}

} // namespace psn

// The pointer properties need their complete classes.
#include "moc_AbstractServer.cpp"
