/*
 * Defines the settings and controls of a discovery client as Qt properties, slots and signals,
 * with the socket work left to a subclass. The setters are virtual: a subclass first lets the base
 * version store and signal the value, then applies it if that returned true. The running and
 * bounded flags are plain stored state here, so setting them neither starts nor binds anything by
 * itself.
 */
#pragma once

#include "lumivex/NotifyDeviceList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace lumivex {

class NotifySocket;

// What code and QML see of the discovery client: where it listens, whether it runs, and the
// list it fills (not owned). Every setter compares, stores, emits and returns whether it changed.
class INotifyDeviceClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning WRITE setRunning RESET resetRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isBounded READ isBounded WRITE setBounded RESET resetBounded NOTIFY isBoundedChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress RESET resetAddress NOTIFY addressChanged)
    Q_PROPERTY(quint16 port READ port WRITE setPort RESET resetPort NOTIFY portChanged)
    Q_PROPERTY(QStringList multicastListeningInterfaces READ multicastListeningInterfaces WRITE
            setMulticastListeningInterfaces RESET resetMulticastListeningInterfaces NOTIFY multicastListeningInterfacesChanged)
    Q_PROPERTY(lumivex::NotifyDeviceList* devices READ devices WRITE setDevices RESET resetDevices NOTIFY devicesChanged)
    Q_PROPERTY(lumivex::NotifySocket* notifySocket READ notifySocket CONSTANT)

public:
    // Both defaults serve twice, as the initial field values and as what the resets return to, so
    // a new client and a reset one agree.
    static inline const QString DEFAULT_ADDRESS = QStringLiteral("239.255.76.12");
    static constexpr quint16 DEFAULT_PORT = 9123;

    explicit INotifyDeviceClient(QObject* parent = nullptr);
    ~INotifyDeviceClient() override;

    bool isRunning() const { return _isRunning; }
    bool isBounded() const { return _isBounded; }
    QString address() const { return _address; }
    quint16 port() const { return _port; }
    QStringList multicastListeningInterfaces() const { return _multicastListeningInterfaces; }
    NotifyDeviceList* devices() const { return _devices; }

    // The resets call the virtual setters, so a subclass's side effects run too. For example,
    // resetPort() on a client using another port calls setPort(9123), which also reaches the
    // socket in NotifyDeviceClient. The setter's result is dropped.
    void resetRunning() { setRunning(false); }
    void resetBounded() { setBounded(false); }
    void resetAddress() { setAddress(DEFAULT_ADDRESS); }
    void resetPort() { setPort(DEFAULT_PORT); }
    void resetMulticastListeningInterfaces() { setMulticastListeningInterfaces({}); }
    void resetDevices() { setDevices(nullptr); }

public slots:
    virtual bool setRunning(bool value);
    virtual bool setBounded(bool value);
    virtual bool setAddress(const QString& value);
    virtual bool setPort(quint16 value);
    virtual bool setMulticastListeningInterfaces(const QStringList& value);
    virtual bool setDevices(lumivex::NotifyDeviceList* value);
    virtual lumivex::NotifySocket* notifySocket() const = 0;

    // The overloads differ only in which settings they take; this one uses the stored address and
    // port.
    virtual bool start() = 0;
    virtual bool start(quint16 port) = 0;
    virtual bool start(const QString& address, quint16 port) = 0;
    virtual bool stop() = 0;

signals:
    void isRunningChanged(bool value);
    void isBoundedChanged(bool value);
    void addressChanged(QString value);
    void portChanged(quint16 value);
    void multicastListeningInterfacesChanged(QStringList value);
    void devicesChanged(lumivex::NotifyDeviceList* value);

private:
    bool _isRunning = false;
    bool _isBounded = false;
    QString _address = DEFAULT_ADDRESS;
    quint16 _port = DEFAULT_PORT;
    QStringList _multicastListeningInterfaces;
    // Becomes null by itself when the list is destroyed. That path does not emit devicesChanged,
    // so code that keeps the client must test devices() at each use.
    QPointer<NotifyDeviceList> _devices;
};

} // namespace lumivex
