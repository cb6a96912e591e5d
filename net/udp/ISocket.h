/*
 * Defines the contract between a UDP endpoint and its users in C++ and QML, leaving the work to
 * the implementing class. Settings are written through setters and announced by signals, while
 * start, stop, membership and sending are slots that report success as a bool. Traffic can travel
 * in two forms, as a shared datagram for C++ or as a QJSValue for scripts.
 */
#pragma once

#include "net/udp/Datagram.h"

#include <QJSValue>
#include <QObject>
#include <QStringList>

namespace netudp {

// What code and QML see of a UDP endpoint: its settings and traffic counters as properties,
// and its operations as pure virtual slots. Lives in its owner's thread. The stored properties
// come from the declaration table ISocket.properties.
class ISocket : public QObject {
    Q_OBJECT
#include "net/udp/ISocketProperties.h"
    Q_PROPERTY(QStringList multicastGroups READ multicastGroups WRITE setMulticastGroups RESET resetMulticastGroups NOTIFY multicastGroupsChanged)
    Q_PROPERTY(QStringList multicastListeningInterfaces READ multicastListeningInterfaces WRITE setMulticastListeningInterfaces RESET resetMulticastListeningInterfaces NOTIFY multicastListeningInterfacesChanged)

public:
    static constexpr qulonglong DEFAULT_WATCHDOG_PERIOD = 5000;

    explicit ISocket(QObject* parent = nullptr);

    // Resetting goes through the virtual setter with an empty list, so an implementation handles
    // it like any other change of the groups.
    void resetMulticastGroups() { setMulticastGroups({}); }
    void resetMulticastListeningInterfaces() { setMulticastListeningInterfaces({}); }

public slots:
    virtual QStringList multicastGroups() const = 0;
    // The bool reaches only direct callers: a write through the property discards it.
    virtual bool setMulticastGroups(const QStringList& value) = 0;
    virtual QStringList multicastListeningInterfaces() const = 0;
    virtual bool setMulticastListeningInterfaces(const QStringList& value) = 0;

    virtual bool start() = 0;
    virtual bool start(ushort port) = 0;
    virtual bool start(const QString& address, ushort port) = 0;
    virtual bool stop() = 0;
    virtual bool restart() = 0;
    virtual bool joinMulticastGroup(const QString& groupAddress) = 0;
    virtual bool leaveMulticastGroup(const QString& groupAddress) = 0;
    virtual bool leaveAllMulticastGroups() = 0;
    virtual bool isMulticastGroupPresent(const QString& groupAddress) = 0;
    virtual bool joinMulticastInterface(const QString& name) = 0;
    virtual bool leaveMulticastInterface(const QString& name) = 0;
    virtual bool leaveAllMulticastInterfaces() = 0;
    virtual bool isMulticastInterfacePresent(const QString& name) = 0;
    virtual void clearRxCounter() = 0;
    virtual void clearTxCounter() = 0;
    virtual void clearRxInvalidCounter() = 0;
    virtual void clearCounters() = 0;
    // For scripts, which cannot supply the raw pointers or shared datagrams of the other
    // overloads.
    virtual bool sendDatagram(QJSValue datagram) = 0;
    // The length is signed, unlike the std::size_t of Datagram, so implementations can be handed a
    // negative one.
    virtual bool sendDatagram(const std::uint8_t* buffer, qint64 length, const QString& address, quint16 port,
        quint8 ttl = 0) = 0;
    // Spares callers holding character data, such as a QByteArray, a cast to the overload above.
    virtual bool sendDatagram(const char* buffer, qint64 length, const QString& address, quint16 port,
        quint8 ttl = 0) = 0;
    virtual bool sendDatagram(netudp::SharedDatagram datagram, const QString& address, quint16 port, quint8 ttl = 0) = 0;
    // With no addressing arguments, the datagram's own destination fields and ttl are the only
    // ones at hand.
    virtual bool sendDatagram(netudp::SharedDatagram datagram) = 0;

signals:
    void multicastGroupsChanged(QStringList multicastGroups);
    void multicastListeningInterfacesChanged(QStringList multicastListeningInterfaces);

    void socketError(int error, QString description);
    void multicastGroupJoined(QString group, QString interfaceName);
    void multicastGroupLeaved(QString group, QString interfaceName);
    // The type is written with its namespace so that the signature recorded by moc matches the
    // name given to Q_DECLARE_METATYPE. Every receiver shares the same datagram and must only read
    // it.
    void sharedDatagramReceived(netudp::SharedDatagram datagram);
    // A QJSValue belongs to one script engine, so it must stay in that engine's thread.
    void datagramReceived(QJSValue datagram);
};

} // namespace netudp
