#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <flatbuffers/flatbuffers.h>

#include <cstdint>

namespace netsession {
namespace fbs {
struct Application;
}

// One application of a session: identity, election standing and machine description.
// Texts received from the network are plain text, stored as sent; views must show them
// as plain text, never as rich text.
class Application : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appName READ appName WRITE setAppName NOTIFY appNameChanged)
    Q_PROPERTY(QString sessionName READ sessionName WRITE setSessionName NOTIFY sessionNameChanged)
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(uchar priority READ priority WRITE setPriority NOTIFY priorityChanged)
    Q_PROPERTY(QString metaData READ metaData WRITE setMetaData NOTIFY metaDataChanged)
    Q_PROPERTY(QString hostName READ hostName WRITE setHostName NOTIFY hostNameChanged)
    Q_PROPERTY(QString uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(QString buildCpuArchitecture READ buildCpuArchitecture NOTIFY buildCpuArchitectureChanged)
    Q_PROPERTY(QString currentCpuArchitecture READ currentCpuArchitecture NOTIFY currentCpuArchitectureChanged)
    Q_PROPERTY(QString kernelType READ kernelType NOTIFY kernelTypeChanged)
    Q_PROPERTY(QString kernelVersion READ kernelVersion NOTIFY kernelVersionChanged)
    Q_PROPERTY(QString machineHostName READ machineHostName NOTIFY machineHostNameChanged)
    Q_PROPERTY(QByteArray machineUniqueId READ machineUniqueId NOTIFY machineUniqueIdChanged)
    Q_PROPERTY(QString productType READ productType NOTIFY productTypeChanged)
    Q_PROPERTY(QString productVersion READ productVersion NOTIFY productVersionChanged)
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool allowMaster READ allowMaster NOTIFY allowMasterChanged)

public:
    explicit Application(QObject* parent = nullptr);

    QString appName() const { return _appName; }
    QString sessionName() const { return _sessionName; }
    QString version() const { return _version; }
    uchar priority() const { return _priority; }
    QString metaData() const { return _metaData; }
    QString hostName() const { return _hostName; }
    QString uid() const { return _uid; }
    QString buildCpuArchitecture() const { return _buildCpuArchitecture; }
    QString currentCpuArchitecture() const { return _currentCpuArchitecture; }
    QString kernelType() const { return _kernelType; }
    QString kernelVersion() const { return _kernelVersion; }
    QString machineHostName() const { return _machineHostName; }
    QByteArray machineUniqueId() const { return _machineUniqueId; }
    QString productType() const { return _productType; }
    QString productVersion() const { return _productVersion; }
    int state() const { return _state; }
    bool allowMaster() const { return _allowMaster; }

    // Local monotonic time of the last accepted announcement, and the sender's own
    // timestamp carried in it.
    std::uint64_t lastReceivedTime() const { return _lastReceivedTime; }
    void setLastReceivedTime(std::uint64_t time) { _lastReceivedTime = time; }
    std::uint64_t lastRemoteTimestamp() const { return _lastRemoteTimestamp; }
    void setLastRemoteTimestamp(std::uint64_t timestamp) { _lastRemoteTimestamp = timestamp; }

    // Describes the local machine and gives the record a new random uid.
    void readSystem();
    // Adds the record's SysInfo and Application tables to the builder.
    flatbuffers::Offset<fbs::Application> write(flatbuffers::FlatBufferBuilder& builder) const;
    // Copies a verified table into the record; absent texts are kept, absent priority
    // and state reset to 0 and Idle.
    bool read(const fbs::Application* table);

    virtual bool setAppName(const QString& value);
    virtual bool setSessionName(const QString& value);
    virtual bool setVersion(const QString& value);
    virtual bool setPriority(const uchar& value);
    virtual bool setMetaData(const QString& value);
    virtual bool setHostName(const QString& value);
    virtual bool setUid(const QString& value);
    virtual bool setBuildCpuArchitecture(const QString& value);
    virtual bool setCurrentCpuArchitecture(const QString& value);
    virtual bool setKernelType(const QString& value);
    virtual bool setKernelVersion(const QString& value);
    virtual bool setMachineHostName(const QString& value);
    virtual bool setMachineUniqueId(const QByteArray& value);
    virtual bool setProductType(const QString& value);
    virtual bool setProductVersion(const QString& value);
    virtual bool setState(const int& value);
    virtual bool setAllowMaster(const bool& value);

signals:
    void appNameChanged(QString appName);
    void sessionNameChanged(QString sessionName);
    void versionChanged(QString version);
    void priorityChanged(uchar priority);
    void metaDataChanged(QString metaData);
    void hostNameChanged(QString hostName);
    void uidChanged(QString uid);
    void buildCpuArchitectureChanged(QString buildCpuArchitecture);
    void currentCpuArchitectureChanged(QString currentCpuArchitecture);
    void kernelTypeChanged(QString kernelType);
    void kernelVersionChanged(QString kernelVersion);
    void machineHostNameChanged(QString machineHostName);
    void machineUniqueIdChanged(QByteArray machineUniqueId);
    void productTypeChanged(QString productType);
    void productVersionChanged(QString productVersion);
    void stateChanged(int state);
    void allowMasterChanged(bool allowMaster);

private:
    QString _appName;
    QString _sessionName;
    QString _version;
    uchar _priority = 1;
    QString _metaData;
    QString _hostName;
    QString _uid;
    QString _buildCpuArchitecture;
    QString _currentCpuArchitecture;
    QString _kernelType;
    QString _kernelVersion;
    QString _machineHostName;
    QByteArray _machineUniqueId;
    QString _productType;
    QString _productVersion;
    int _state = 0;
    bool _allowMaster = true;
    std::uint64_t _lastReceivedTime = 0;
    std::uint64_t _lastRemoteTimestamp = 0;
};

} // namespace netsession
