/*
 * Models one discovered device as an object whose properties can be watched but not written from
 * QML. C++ code changes it through the setters, either directly or by reading an announcement
 * table. The properties are split into groups that select what is written, and the same object can
 * be turned back into a table. The time of last reception sits beside this replicated state and is
 * used by NotifyDeviceClient to decide when the device has gone quiet.
 */
#pragma once

#include "lumivex/DeviceModel.h"
#include "lumivex/fbs/NotifyDevice_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace lumivex {

// One capture device heard on the LAN, filled from its announcements (NotifyDeviceClient).
// `lastRxTimestamp` is when the last one was taken in, on the library's monotonic clock; it is
// local and never serialised.
class NotifyDevice : public netrep::obj::TableObject<fbs::NotifyDevice, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(qulonglong timestamp READ timestamp NOTIFY timestampChanged)
    Q_PROPERTY(bool timeout READ timeout NOTIFY timeoutChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(quint16 port READ port NOTIFY portChanged)
    Q_PROPERTY(quint8 mask READ mask NOTIFY maskChanged)
    Q_PROPERTY(quint8 clientCount READ clientCount NOTIFY clientCountChanged)
    Q_PROPERTY(quint8 maxClientCount READ maxClientCount NOTIFY maxClientCountChanged)
    Q_PROPERTY(bool hasExclusiveClient READ hasExclusiveClient NOTIFY hasExclusiveClientChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY serialChanged)
    Q_PROPERTY(int deviceModel READ deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(int cameraCount READ cameraCount NOTIFY cameraCountChanged)
    Q_PROPERTY(QList<int> drivers READ drivers NOTIFY driversChanged)

public:
    // These are bit positions, not masks: flatbuffersWrite() shifts 1 by them before testing its
    // attributes. NETWORK_GROUP, which is 2, is therefore tested as 4.
    static constexpr std::uint8_t VERSION_GROUP = 0;
    // Covers timestamp and timeout. Both are written regardless of the attributes, as are the
    // client counts of CLIENTS_GROUP.
    static constexpr std::uint8_t TIMESTAMP_GROUP = 1;
    static constexpr std::uint8_t NETWORK_GROUP = 2;
    static constexpr std::uint8_t CLIENTS_GROUP = 3;
    static constexpr std::uint8_t INFO_GROUP = 4;
    // Read flag that leaves `timeout` as it is: the announced value is never taken.
    static constexpr netrep::Flags KEEP_TIMEOUT = 8;
    // Announcements framed by NotifyDatagram do not carry this identifier.
    static constexpr const char* IDENTIFIER = "TNTD";

    explicit NotifyDevice(QObject* parent = nullptr);

    QString version() const { return _version; }
    qulonglong timestamp() const { return _timestamp; }
    bool timeout() const { return _timeout; }
    QString address() const { return _address; }
    quint16 port() const { return _port; }
    quint8 mask() const { return _mask; }
    quint8 clientCount() const { return _clientCount; }
    quint8 maxClientCount() const { return _maxClientCount; }
    bool hasExclusiveClient() const { return _hasExclusiveClient; }
    QString name() const { return _name; }
    QString userName() const { return _userName; }
    QString serial() const { return _serial; }
    int deviceModel() const { return _deviceModel; }
    int cameraCount() const { return _cameraCount; }
    QList<int> drivers() const { return _drivers; }
    // Has no property or signal, so a change can only be seen by asking.
    std::uint64_t lastRxTimestamp() const { return _lastRxTimestamp; }

    // Virtual, and also used by flatbuffersReadTable(), so an override sees values read from a
    // table as well as direct calls.
    virtual bool setVersion(const QString& value);
    virtual bool setTimestamp(qulonglong value);
    virtual bool setTimeout(bool value);
    virtual bool setAddress(const QString& value);
    virtual bool setPort(quint16 value);
    virtual bool setMask(quint8 value);
    virtual bool setClientCount(quint8 value);
    virtual bool setMaxClientCount(quint8 value);
    virtual bool setHasExclusiveClient(bool value);
    virtual bool setName(const QString& value);
    virtual bool setUserName(const QString& value);
    virtual bool setSerial(const QString& value);
    // Takes the library's model number, not the wire value; the conversion happens when the table
    // is read or written.
    virtual bool setDeviceModel(int value);
    virtual bool setCameraCount(int value);
    virtual bool setDrivers(const QList<int>& value);
    // Returns false when the value is unchanged, for instance when two announcements arrive on the
    // same clock reading.
    virtual bool setLastRxTimestamp(std::uint64_t value);

    // The second flags argument is not consulted.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

signals:
    void versionChanged(QString version);
    void timestampChanged(qulonglong timestamp);
    void timeoutChanged(bool timeout);
    void addressChanged(QString address);
    void portChanged(quint16 port);
    void maskChanged(quint8 mask);
    void clientCountChanged(quint8 clientCount);
    void maxClientCountChanged(quint8 maxClientCount);
    void hasExclusiveClientChanged(bool hasExclusiveClient);
    void nameChanged(QString name);
    void userNameChanged(QString userName);
    void serialChanged(QString serial);
    void deviceModelChanged(int deviceModel);
    void cameraCountChanged(int cameraCount);
    void driversChanged(QList<int> drivers);

protected:
    // Absent strings and an absent driver list leave their property alone; with KEEP_TIMEOUT in
    // `flags` the table's timeout is left out.
    bool flatbuffersReadTable(const fbs::NotifyDevice& table, const netrep::Flags& flags) override;

private:
    QString _version;
    // Filled from the announcement, so it follows the sender's idea of time and must not be
    // compared with _lastRxTimestamp.
    qulonglong _timestamp = 0;
    // On a receiving client this is a local verdict: checkTimeouts() sets it and the next accepted
    // announcement clears it.
    bool _timeout = false;
    // Address, port and serial together are what NotifyDeviceClient::find() matches on, so
    // changing any of them by hand makes the next announcement look like a new device.
    QString _address;
    quint16 _port = 0;
    quint8 _mask = 0;
    quint8 _clientCount = 0;
    quint8 _maxClientCount = 0;
    bool _hasExclusiveClient = false;
    QString _name;
    QString _userName;
    QString _serial;
    // Stays in place until a table with an info part is read.
    int _deviceModel = DeviceModel::Virtual;
    int _cameraCount = 0;
    QList<int> _drivers;
    // Stays 0 until the first announcement is taken in, which a timeout check treats as very old.
    std::uint64_t _lastRxTimestamp = 0;
};

} // namespace lumivex
