/*
 * Keeps a device server's configuration and status as plain fields with change signals, and leaves
 * the sockets and the starting and stopping to a subclass. Both directions use the same kind of
 * setter: users set the device, address, ports and client limit, while the subclass publishes what
 * results from them, such as the running state, the mask and the client count. DeviceServer picks
 * up configuration by connecting to the change signals, so a value reaches its sockets only when
 * it is set through a setter.
 */
#pragma once

#include "lumivex/Device.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace lumivex {

// Forward declarations are enough here, since this interface only passes pointers to these types.
class NotifySocket;
class StreamingServer;

// A capture device's server as code and QML see it (QML type "DeviceServer"): the device it
// serves and announces, where it listens, where it announces, and its clients. Every setter
// compares, stores, emits its change signal and returns true only on a change.
class IDeviceServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::Device* device READ device WRITE setDevice RESET resetDevice NOTIFY deviceChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isNotifyBounded READ isNotifyBounded NOTIFY isNotifyBoundedChanged)
    Q_PROPERTY(bool isStreamingListening READ isStreamingListening NOTIFY isStreamingListeningChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress RESET resetAddress NOTIFY addressChanged)
    Q_PROPERTY(quint16 port READ port WRITE setPort RESET resetPort NOTIFY portChanged)
    Q_PROPERTY(quint8 mask READ mask NOTIFY maskChanged)
    Q_PROPERTY(QStringList multicastOutgoingInterfaces READ multicastOutgoingInterfaces NOTIFY
            multicastOutgoingInterfacesChanged)
    Q_PROPERTY(QString notifyAddress READ notifyAddress WRITE setNotifyAddress RESET resetNotifyAddress NOTIFY
            notifyAddressChanged)
    Q_PROPERTY(quint16 notifyPort READ notifyPort WRITE setNotifyPort RESET resetNotifyPort NOTIFY notifyPortChanged)
    Q_PROPERTY(quint8 clientCount READ clientCount NOTIFY clientCountChanged)
    Q_PROPERTY(quint8 maxClientCount READ maxClientCount WRITE setMaxClientCount RESET resetMaxClientCount NOTIFY
            maxClientCountChanged)
    Q_PROPERTY(bool useStreamingSocketWorkerThread READ useStreamingSocketWorkerThread NOTIFY
            useStreamingSocketWorkerThreadChanged)
    Q_PROPERTY(lumivex::NotifySocket* notifySocket READ notifySocket CONSTANT)
    Q_PROPERTY(lumivex::StreamingServer* streamingServer READ streamingServer CONSTANT)

public:
    // The port clients connect to; the announcements are sent to DEFAULT_NOTIFY_PORT instead.
    static constexpr quint16 DEFAULT_PORT = 9124;
    static constexpr quint16 DEFAULT_NOTIFY_PORT = 9123;
    static constexpr const char* DEFAULT_NOTIFY_ADDRESS = "239.255.76.12";
    // One client unless raised. The type caps the limit at 255.
    static constexpr quint8 DEFAULT_MAX_CLIENT_COUNT = 1;

    explicit IDeviceServer(QObject* parent = nullptr);
    ~IDeviceServer() override;

    // Null when no device is set and also once the device has been destroyed.
    Device* device() const { return _device; }
    bool isRunning() const { return _isRunning; }
    bool isNotifyBounded() const { return _isNotifyBounded; }
    bool isStreamingListening() const { return _isStreamingListening; }
    QString address() const { return _address; }
    quint16 port() const { return _port; }
    // A prefix length, not a dotted mask. It has no WRITE in its property, since the subclass
    // derives it from the address.
    quint8 mask() const { return _mask; }
    QStringList multicastOutgoingInterfaces() const { return _multicastOutgoingInterfaces; }
    QString notifyAddress() const { return _notifyAddress; }
    quint16 notifyPort() const { return _notifyPort; }
    quint8 clientCount() const { return _clientCount; }
    quint8 maxClientCount() const { return _maxClientCount; }
    bool useStreamingSocketWorkerThread() const { return _useStreamingSocketWorkerThread; }

    // The reset methods go through the setters, so a reset to the value already held emits
    // nothing.
    void resetDevice() { setDevice(nullptr); }
    void resetAddress() { setAddress({}); }
    void resetPort() { setPort(DEFAULT_PORT); }
    void resetNotifyAddress() { setNotifyAddress(QString::fromLatin1(DEFAULT_NOTIFY_ADDRESS)); }
    void resetNotifyPort() { setNotifyPort(DEFAULT_NOTIFY_PORT); }
    void resetMaxClientCount() { setMaxClientCount(DEFAULT_MAX_CLIENT_COUNT); }

public slots:
    virtual bool setDevice(lumivex::Device* value);
    // This and the other setters without a WRITE property are for the server to publish its state.
    // Setting the flag only stores and signals it; start and stop do the work.
    virtual bool setRunning(bool value);
    virtual bool setNotifyBounded(bool value);
    virtual bool setStreamingListening(bool value);
    virtual bool setAddress(const QString& value);
    virtual bool setPort(quint16 value);
    // DeviceServer calls this and setMulticastOutgoingInterfaces after each address change, so
    // values set by hand last only until then.
    virtual bool setMask(quint8 value);
    virtual bool setMulticastOutgoingInterfaces(const QStringList& value);
    virtual bool setNotifyAddress(const QString& value);
    virtual bool setNotifyPort(quint16 value);
    virtual bool setClientCount(quint8 value);
    virtual bool setMaxClientCount(quint8 value);
    virtual bool setUseStreamingSocketWorkerThread(bool value);
    // Exposed as a CONSTANT property: the same socket has to be returned for the object's whole
    // life, because QML does not read it again.
    virtual lumivex::NotifySocket* notifySocket() const = 0;
    virtual lumivex::StreamingServer* streamingServer() const = 0;
    // In DeviceServer this returns false when the server is already running. The overloads store
    // their arguments first and then call this one.
    virtual bool start() = 0;
    virtual bool start(quint16 port) = 0;
    virtual bool start(const QString& address, quint16 port) = 0;
    // In DeviceServer this also stops the served device if it is running.
    virtual bool stop() = 0;

signals:
    void deviceChanged(lumivex::Device* device);
    void isRunningChanged(bool isRunning);
    void isNotifyBoundedChanged(bool isNotifyBounded);
    void isStreamingListeningChanged(bool isStreamingListening);
    void addressChanged(QString address);
    void portChanged(quint16 port);
    void maskChanged(quint8 mask);
    void multicastOutgoingInterfacesChanged(QStringList multicastOutgoingInterfaces);
    void notifyAddressChanged(QString notifyAddress);
    void notifyPortChanged(quint16 notifyPort);
    void clientCountChanged(quint8 clientCount);
    void maxClientCountChanged(quint8 maxClientCount);
    void useStreamingSocketWorkerThreadChanged(bool useStreamingSocketWorkerThread);
    // The two client signals carry the peer's address and port. DeviceServer relays them from its
    // streaming server, and only while its connections to that server exist.
    void clientConnected(QString address, ushort port);
    void clientDisconnected(QString address, ushort port);

private:
    // Not owned. QPointer clears itself when the device is destroyed, so the getter cannot return
    // a dangling pointer.
    QPointer<Device> _device;
    bool _isRunning = false;
    bool _isNotifyBounded = false;
    bool _isStreamingListening = false;
    QString _address;
    quint16 _port = DEFAULT_PORT;
    // Stays 0 until an address is found on an interface.
    quint8 _mask = 0;
    QStringList _multicastOutgoingInterfaces;
    // The defaults here equal what the reset methods set, so a reset on a new server changes
    // nothing.
    QString _notifyAddress = QString::fromLatin1(DEFAULT_NOTIFY_ADDRESS);
    quint16 _notifyPort = DEFAULT_NOTIFY_PORT;
    quint8 _clientCount = 0;
    quint8 _maxClientCount = DEFAULT_MAX_CLIENT_COUNT;
    bool _useStreamingSocketWorkerThread = true;
};

} // namespace lumivex
