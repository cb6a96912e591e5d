/*
 * Keeps the latest device readings of one camera, such as firmware versions, temperature and
 * network settings, as read-only QML properties. Each property has its own field, getter, setter
 * slot and change signal, and they are independent: setting one value signals that property alone.
 * A group of values that belong together is therefore updated step by step, with one signal for
 * each value that changed.
 */
#pragma once

#include <QObject>
#include <QString>

namespace lumivex::ueye {

// What the driver reports of a uEye camera as a device on its bus, for QML to show. QML only reads; the driver sets.
class DeviceInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(unsigned int starterFirmwareVersion READ starterFirmwareVersion NOTIFY starterFirmwareVersionChanged)
    Q_PROPERTY(unsigned int runtimeFirmwareVersion READ runtimeFirmwareVersion NOTIFY runtimeFirmwareVersionChanged)
    Q_PROPERTY(float temperature READ temperature NOTIFY temperatureChanged)
    Q_PROPERTY(int transferSpeed READ transferSpeed NOTIFY transferSpeedChanged)
    Q_PROPERTY(QString mac READ mac NOTIFY macChanged)
    Q_PROPERTY(QString persistentIp READ persistentIp NOTIFY persistentIpChanged)
    Q_PROPERTY(QString currentIp READ currentIp NOTIFY currentIpChanged)
    Q_PROPERTY(int persistentIpMask READ persistentIpMask NOTIFY persistentIpMaskChanged)
    Q_PROPERTY(int currentIpMask READ currentIpMask NOTIFY currentIpMaskChanged)

public:
    explicit DeviceInfo(QObject* parent = nullptr);

    // The getters only return the stored field; they never query the camera, so a value is as old
    // as the last setter call.
    unsigned int starterFirmwareVersion() const { return _starterFirmwareVersion; }
    unsigned int runtimeFirmwareVersion() const { return _runtimeFirmwareVersion; }
    float temperature() const { return _temperature; }
    int transferSpeed() const { return _transferSpeed; }
    const QString& mac() const { return _mac; }
    const QString& persistentIp() const { return _persistentIp; }
    const QString& currentIp() const { return _currentIp; }
    int persistentIpMask() const { return _persistentIpMask; }
    int currentIpMask() const { return _currentIpMask; }

public slots:
    // Each setter takes the type of its property, and its name is the property's name with a
    // capital first letter after "set". The tests build the signature from these two, so a setter
    // that departs from the pattern is not found.
    virtual bool setStarterFirmwareVersion(unsigned int value);
    virtual bool setRuntimeFirmwareVersion(unsigned int value);
    virtual bool setTemperature(float value);
    virtual bool setTransferSpeed(int value);
    virtual bool setMac(const QString& value);
    virtual bool setPersistentIp(const QString& value);
    virtual bool setCurrentIp(const QString& value);
    // The masks are plain integers, while the addresses they go with are strings; a view that
    // shows both must format the mask itself.
    virtual bool setPersistentIpMask(int value);
    virtual bool setCurrentIpMask(int value);

signals:
    // The argument types match the property types. QML needs only the signal itself to refresh a
    // binding, while C++ receivers can use the argument.
    void starterFirmwareVersionChanged(unsigned int starterFirmwareVersion);
    void runtimeFirmwareVersionChanged(unsigned int runtimeFirmwareVersion);
    void temperatureChanged(float temperature);
    void transferSpeedChanged(int transferSpeed);
    void macChanged(QString mac);
    void persistentIpChanged(QString persistentIp);
    void currentIpChanged(QString currentIp);
    void persistentIpMaskChanged(int persistentIpMask);
    void currentIpMaskChanged(int currentIpMask);

private:
    // Until the first setter call the numbers are 0 and the strings are null. Setting a number to
    // 0 at that point counts as no change and emits nothing, so a missing signal does not mean
    // that no reading came in.
    unsigned int _starterFirmwareVersion = 0;
    unsigned int _runtimeFirmwareVersion = 0;
    float _temperature = 0.f;
    int _transferSpeed = 0;
    QString _mac;
    QString _persistentIp;
    QString _currentIp;
    int _persistentIpMask = 0;
    int _currentIpMask = 0;
};

} // namespace lumivex::ueye
