/*
 * Gives views and C++ code one object through which to watch and change a server. Settings can be
 * written as properties; running state, counters and errors are read-only there and change through
 * the public C++ setters. All fields are private and are assigned only by way of the virtual
 * setters, so an override sees each change. The group numbers link a setter to the part of the
 * table that carries its value. Starting and stopping are left to a derived class, so this one
 * cannot be created by itself.
 */
#pragma once

#include "psn/StringChunk.h"
#include "psn/fbs/Server_generated.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace psn {

// Only pointers to these classes appear here, so declaring them is enough and keeps their headers
// out of this one.
class ClientList;
class MulticastServer;
class TrackerList;

// A PosiStageNet server's settings and status as a replicated object ("PSSR"). It does nothing on
// the network: Server acts on the values through the virtual setters, which the reader uses too.
class AbstractServer : public netrep::obj::TableObject<fbs::Server, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool outputEnabled READ outputEnabled WRITE setOutputEnabled NOTIFY outputEnabledChanged)
    Q_PROPERTY(QString multicastGroup READ multicastGroup WRITE setMulticastGroup NOTIFY multicastGroupChanged)
    Q_PROPERTY(ushort multicastPort READ multicastPort WRITE setMulticastPort NOTIFY multicastPortChanged)
    Q_PROPERTY(ushort multicastTxPort READ multicastTxPort WRITE setMulticastTxPort NOTIFY multicastTxPortChanged)
    Q_PROPERTY(uchar multicastTtl READ multicastTtl WRITE setMulticastTtl NOTIFY multicastTtlChanged)
    Q_PROPERTY(ushort multicastMtu READ multicastMtu WRITE setMulticastMtu NOTIFY multicastMtuChanged)
    Q_PROPERTY(bool multicastLoopback READ multicastLoopback WRITE setMulticastLoopback NOTIFY multicastLoopbackChanged)
    Q_PROPERTY(bool ignoreWrongPortPackets READ ignoreWrongPortPackets WRITE setIgnoreWrongPortPackets NOTIFY
            ignoreWrongPortPacketsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(uchar protocolMajorVersion READ protocolMajorVersion WRITE setProtocolMajorVersion NOTIFY
            protocolMajorVersionChanged)
    Q_PROPERTY(uchar protocolMinorVersion READ protocolMinorVersion WRITE setProtocolMinorVersion NOTIFY
            protocolMinorVersionChanged)
    Q_PROPERTY(double infoPacketFrequency READ infoPacketFrequency WRITE setInfoPacketFrequency NOTIFY
            infoPacketFrequencyChanged)
    Q_PROPERTY(double dataPacketFrequency READ dataPacketFrequency WRITE setDataPacketFrequency NOTIFY
            dataPacketFrequencyChanged)
    Q_PROPERTY(double optimizedDataPacketFrequency READ optimizedDataPacketFrequency WRITE
            setOptimizedDataPacketFrequency NOTIFY optimizedDataPacketFrequencyChanged)
    Q_PROPERTY(bool optimizeDataPackets READ optimizeDataPackets WRITE setOptimizeDataPackets NOTIFY
            optimizeDataPacketsChanged)
    Q_PROPERTY(uchar optimizedMinimalSend READ optimizedMinimalSend WRITE setOptimizedMinimalSend NOTIFY
            optimizedMinimalSendChanged)
    Q_PROPERTY(uchar stringMaxSize READ stringMaxSize WRITE setStringMaxSize NOTIFY stringMaxSizeChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isBounded READ isBounded NOTIFY isBoundedChanged)
    Q_PROPERTY(qulonglong txBytesPerSeconds READ txBytesPerSeconds NOTIFY txBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong txBytesTotal READ txBytesTotal NOTIFY txBytesTotalChanged)
    Q_PROPERTY(qulonglong txPacketsPerSeconds READ txPacketsPerSeconds NOTIFY txPacketsPerSecondsChanged)
    Q_PROPERTY(qulonglong txPacketsTotal READ txPacketsTotal NOTIFY txPacketsTotalChanged)
    Q_PROPERTY(qulonglong rxBytesPerSeconds READ rxBytesPerSeconds NOTIFY rxBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong rxBytesTotal READ rxBytesTotal NOTIFY rxBytesTotalChanged)
    Q_PROPERTY(qulonglong rxPacketsPerSeconds READ rxPacketsPerSeconds NOTIFY rxPacketsPerSecondsChanged)
    Q_PROPERTY(qulonglong rxPacketsTotal READ rxPacketsTotal NOTIFY rxPacketsTotalChanged)
    Q_PROPERTY(qulonglong rxInvalidPacketTotal READ rxInvalidPacketTotal NOTIFY rxInvalidPacketTotalChanged)
    Q_PROPERTY(int socketError READ socketError NOTIFY socketErrorChanged)
    Q_PROPERTY(QString socketErrorDescription READ socketErrorDescription NOTIFY socketErrorDescriptionChanged)
    Q_PROPERTY(psn::MulticastServer* adapter READ adapter WRITE setAdapter NOTIFY adapterChanged)
    Q_PROPERTY(psn::TrackerList* trackers READ trackers WRITE setTrackers NOTIFY trackersChanged)
    Q_PROPERTY(psn::ClientList* clients READ clients WRITE setClients NOTIFY clientsChanged)

public:
    // Bit positions in the attribute flags, not masks. Flags of 34 are bits 1 and 5, 32 + 2, and
    // ask for the endpoint settings and the send counters. The numbers fill 0 to 7; a new group
    // needs a free number and a branch in flatbuffersWrite.
    enum Group : std::uint8_t {
        NAME_GROUP = 0,
        // Covers the two traffic switches, both ports, TTL, MTU, loopback and the wrong-port rule,
        // so a change to one of them sends them all.
        ENDPOINT_GROUP = 1,
        // The multicast address by itself. It is a string and is written as a field apart from the
        // endpoint numbers, though in the same inner table.
        GROUP_GROUP = 2,
        // Version, frequencies, packet optimization and string size travel together; the writer
        // has no way to send just one of them.
        PROTOCOL_GROUP = 3,
        // Asks for a status with the flags alone. The three groups after it also bring the flags
        // along, so both states are refreshed with each status.
        RUNNING_GROUP = 4,
        // Send and receive counters have a group each, so traffic in one direction does not cause
        // the other direction's counters to be written.
        TX_GROUP = 5,
        RX_GROUP = 6,
        // Holds the count of invalid packets besides the socket error and its text, so that count
        // is not sent with the other receive counters.
        ERROR_GROUP = 7,
    };
    // FlatBuffers file identifiers are exactly four characters long, so another value must keep
    // that length.
    static constexpr const char* IDENTIFIER = "PSSR";

    explicit AbstractServer(QObject* parent = nullptr);

    bool inputEnabled() const { return _inputEnabled; }
    bool outputEnabled() const { return _outputEnabled; }
    QString multicastGroup() const { return _multicastGroup; }
    ushort multicastPort() const { return _multicastPort; }
    ushort multicastTxPort() const { return _multicastTxPort; }
    uchar multicastTtl() const { return _multicastTtl; }
    ushort multicastMtu() const { return _multicastMtu; }
    bool multicastLoopback() const { return _multicastLoopback; }
    bool ignoreWrongPortPackets() const { return _ignoreWrongPortPackets; }
    QString name() const { return _name; }
    uchar protocolMajorVersion() const { return _protocolMajorVersion; }
    uchar protocolMinorVersion() const { return _protocolMinorVersion; }
    double infoPacketFrequency() const { return _infoPacketFrequency; }
    double dataPacketFrequency() const { return _dataPacketFrequency; }
    double optimizedDataPacketFrequency() const { return _optimizedDataPacketFrequency; }
    bool optimizeDataPackets() const { return _optimizeDataPackets; }
    uchar optimizedMinimalSend() const { return _optimizedMinimalSend; }
    uchar stringMaxSize() const { return _stringMaxSize; }
    bool isRunning() const { return _isRunning; }
    bool isBounded() const { return _isBounded; }
    qulonglong txBytesPerSeconds() const { return _txBytesPerSeconds; }
    qulonglong txBytesTotal() const { return _txBytesTotal; }
    qulonglong txPacketsPerSeconds() const { return _txPacketsPerSeconds; }
    qulonglong txPacketsTotal() const { return _txPacketsTotal; }
    qulonglong rxBytesPerSeconds() const { return _rxBytesPerSeconds; }
    qulonglong rxBytesTotal() const { return _rxBytesTotal; }
    qulonglong rxPacketsPerSeconds() const { return _rxPacketsPerSeconds; }
    qulonglong rxPacketsTotal() const { return _rxPacketsTotal; }
    qulonglong rxInvalidPacketTotal() const { return _rxInvalidPacketTotal; }
    int socketError() const { return _socketError; }
    QString socketErrorDescription() const { return _socketErrorDescription; }
    // This and the next two getters return null until the matching setter has been given an
    // object.
    MulticastServer* adapter() const { return _adapter; }
    TrackerList* trackers() const { return _trackers; }
    ClientList* clients() const { return _clients; }

    // Each setter takes its value by const reference, and an override must repeat that exact type.
    // The uniform form is also what lets resetCounter keep nine of them in one list. The bool is
    // the result of the assign helper; the table reader does not look at it.
    virtual bool setInputEnabled(const bool& value);
    virtual bool setOutputEnabled(const bool& value);
    virtual bool setMulticastGroup(const QString& value);
    virtual bool setMulticastPort(const ushort& value);
    virtual bool setMulticastTxPort(const ushort& value);
    virtual bool setMulticastTtl(const uchar& value);
    virtual bool setMulticastMtu(const ushort& value);
    virtual bool setMulticastLoopback(const bool& value);
    virtual bool setIgnoreWrongPortPackets(const bool& value);
    virtual bool setName(const QString& value);
    virtual bool setProtocolMajorVersion(const uchar& value);
    virtual bool setProtocolMinorVersion(const uchar& value);
    virtual bool setInfoPacketFrequency(const double& value);
    virtual bool setDataPacketFrequency(const double& value);
    virtual bool setOptimizedDataPacketFrequency(const double& value);
    virtual bool setOptimizeDataPackets(const bool& value);
    virtual bool setOptimizedMinimalSend(const uchar& value);
    virtual bool setStringMaxSize(const uchar& value);
    // From here to setSocketErrorDescription the setters report status. Their properties have no
    // WRITE function, so a view cannot set them, but a derived class and the table reader can.
    virtual bool setRunning(const bool& value);
    virtual bool setBounded(const bool& value);
    // The counter setters take the new value itself, not an amount to add: after a total of 500, a
    // packet of 100 bytes means a call with 600.
    virtual bool setTxBytesPerSeconds(const qulonglong& value);
    virtual bool setTxBytesTotal(const qulonglong& value);
    virtual bool setTxPacketsPerSeconds(const qulonglong& value);
    virtual bool setTxPacketsTotal(const qulonglong& value);
    virtual bool setRxBytesPerSeconds(const qulonglong& value);
    virtual bool setRxBytesTotal(const qulonglong& value);
    virtual bool setRxPacketsPerSeconds(const qulonglong& value);
    virtual bool setRxPacketsTotal(const qulonglong& value);
    // Replicated with the error group, but still set to 0 by resetCounter like the traffic
    // counters.
    virtual bool setRxInvalidPacketTotal(const qulonglong& value);
    virtual bool setSocketError(const int& value);
    virtual bool setSocketErrorDescription(const QString& value);
    // The parameter is a reference to a constant pointer, not a pointer to a constant object: the
    // setter cannot change the caller's pointer, but the object itself stays modifiable. Null is
    // an ordinary value and is also the initial one.
    virtual bool setAdapter(MulticastServer* const& value);
    virtual bool setTrackers(TrackerList* const& value);
    virtual bool setClients(ClientList* const& value);

    // Writes only the parts whose bits are set in `attributes`; `flags` is not used.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

public slots:
    // As slots, these two and resetCounter can be called from QML and connected to signals. What
    // their bool result means is up to the derived class that implements them.
    virtual bool start() = 0;
    virtual bool stop() = 0;
    // The eight traffic counters and the invalid-packet count back to 0.
    void resetCounter();

signals:
    // Each signal carries the value of its property, so a receiver need not call the getter. While
    // a table is being read, other getters may still return values from before the read.
    void inputEnabledChanged(bool inputEnabled);
    void outputEnabledChanged(bool outputEnabled);
    void multicastGroupChanged(QString multicastGroup);
    void multicastPortChanged(ushort multicastPort);
    void multicastTxPortChanged(ushort multicastTxPort);
    void multicastTtlChanged(uchar multicastTtl);
    void multicastMtuChanged(ushort multicastMtu);
    void multicastLoopbackChanged(bool multicastLoopback);
    void ignoreWrongPortPacketsChanged(bool ignoreWrongPortPackets);
    void nameChanged(QString name);
    void protocolMajorVersionChanged(uchar protocolMajorVersion);
    void protocolMinorVersionChanged(uchar protocolMinorVersion);
    void infoPacketFrequencyChanged(double infoPacketFrequency);
    void dataPacketFrequencyChanged(double dataPacketFrequency);
    void optimizedDataPacketFrequencyChanged(double optimizedDataPacketFrequency);
    void optimizeDataPacketsChanged(bool optimizeDataPackets);
    void optimizedMinimalSendChanged(uchar optimizedMinimalSend);
    void stringMaxSizeChanged(uchar stringMaxSize);
    void isRunningChanged(bool isRunning);
    void isBoundedChanged(bool isBounded);
    void txBytesPerSecondsChanged(qulonglong txBytesPerSeconds);
    void txBytesTotalChanged(qulonglong txBytesTotal);
    void txPacketsPerSecondsChanged(qulonglong txPacketsPerSeconds);
    void txPacketsTotalChanged(qulonglong txPacketsTotal);
    void rxBytesPerSecondsChanged(qulonglong rxBytesPerSeconds);
    void rxBytesTotalChanged(qulonglong rxBytesTotal);
    void rxPacketsPerSecondsChanged(qulonglong rxPacketsPerSeconds);
    void rxPacketsTotalChanged(qulonglong rxPacketsTotal);
    void rxInvalidPacketTotalChanged(qulonglong rxInvalidPacketTotal);
    void socketErrorChanged(int socketError);
    void socketErrorDescriptionChanged(QString socketErrorDescription);
    // The class names are written with their namespace here, as in the properties, because Qt's
    // meta-object system compares type names as text.
    void adapterChanged(psn::MulticastServer* adapter);
    void trackersChanged(psn::TrackerList* trackers);
    void clientsChanged(psn::ClientList* clients);

protected:
    // Reads through the virtual setters, so a derived class needs no second hook for values that
    // come from replication. Code in an override must therefore be ready to run in the middle of a
    // read.
    bool flatbuffersReadTable(const fbs::Server& table, const netrep::Flags& flags) override;

private:
    // The initializers below describe a server that has not been configured, with input and output
    // both off. They are assigned directly, so no signal is sent and no override runs for them.
    bool _inputEnabled = false;
    bool _outputEnabled = false;
    QString _multicastGroup = QStringLiteral("236.10.10.10");
    ushort _multicastPort = 56565;
    ushort _multicastTxPort = 0;
    uchar _multicastTtl = 8;
    ushort _multicastMtu = 1472;
    bool _multicastLoopback = false;
    bool _ignoreWrongPortPackets = false;
    QString _name;
    uchar _protocolMajorVersion = 2;
    uchar _protocolMinorVersion = 0;
    // The three frequencies are doubles, and the table reader turns a negative zero into a plain
    // one before it reaches them.
    double _infoPacketFrequency = 1.0;
    double _dataPacketFrequency = 60.0;
    double _optimizedDataPacketFrequency = 1.0;
    bool _optimizeDataPackets = false;
    uchar _optimizedMinimalSend = 4;
    // Starts at the limit StringChunk defines. The field is a uchar, so neither that constant nor
    // a later value may exceed 255.
    uchar _stringMaxSize = StringChunk::NAME_MAX_SIZE;
    // Independent of `_isBounded`: each has its own flag bit and setter, and nothing in this class
    // derives one from the other.
    bool _isRunning = false;
    bool _isBounded = false;
    // The rates and totals are stored as given; this class does not work out a rate from a total.
    // Whoever counts the traffic must set both.
    qulonglong _txBytesPerSeconds = 0;
    qulonglong _txBytesTotal = 0;
    qulonglong _txPacketsPerSeconds = 0;
    qulonglong _txPacketsTotal = 0;
    qulonglong _rxBytesPerSeconds = 0;
    qulonglong _rxBytesTotal = 0;
    qulonglong _rxPacketsPerSeconds = 0;
    qulonglong _rxPacketsTotal = 0;
    qulonglong _rxInvalidPacketTotal = 0;
    // The code and the text have separate setters and are not kept in step here, so a caller that
    // clears one must clear the other too. resetCounter clears neither.
    int _socketError = 0;
    QString _socketErrorDescription;
    // Plain links that this class neither creates nor deletes. An object set here must stay alive
    // until the link is replaced or set to null, or until this server is gone.
    MulticastServer* _adapter = nullptr;
    TrackerList* _trackers = nullptr;
    ClientList* _clients = nullptr;
};

} // namespace psn
