#pragma once

#include "tesmir/fbs/UwbTag_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One UWB tag worn by a performer: its description (stored), its live measure and its replayed
// measure (local: they change many times a second and are never stored). Found by serial.
class UwbTag : public netrep::obj::TableObject<fbs::UwbTag, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY serialChanged)
    Q_PROPERTY(QString avatarPath READ avatarPath NOTIFY avatarPathChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QString information READ information NOTIFY informationChanged)
    Q_PROPERTY(QString kitName READ kitName NOTIFY kitNameChanged)
    Q_PROPERTY(bool measureReceivedOnce READ measureReceivedOnce NOTIFY measureReceivedOnceChanged)
    Q_PROPERTY(int sequenceNumber READ sequenceNumber NOTIFY sequenceNumberChanged)
    Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVector3D standardDeviation READ standardDeviation NOTIFY standardDeviationChanged)
    Q_PROPERTY(int timecodeSequenceNumber READ timecodeSequenceNumber NOTIFY timecodeSequenceNumberChanged)
    Q_PROPERTY(bool connectedTimecode READ connectedTimecode NOTIFY connectedTimecodeChanged)
    Q_PROPERTY(QVector3D positionTimecode READ positionTimecode NOTIFY positionTimecodeChanged)
    Q_PROPERTY(QVector3D standardDeviationTimecode READ standardDeviationTimecode NOTIFY standardDeviationTimecodeChanged)
    Q_PROPERTY(double battery READ battery NOTIFY batteryChanged)
    Q_PROPERTY(int trackUid READ trackUid NOTIFY trackUidChanged)
    Q_PROPERTY(QString elikoAnchorIpAddress READ elikoAnchorIpAddress NOTIFY elikoAnchorIpAddressChanged)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t STATUS_GROUP = 1;
    static constexpr const char* IDENTIFIER = "TTAG";

    explicit UwbTag(QObject* parent = nullptr);

    QString name() const { return _name; }
    QString serial() const { return _serial; }
    QString avatarPath() const { return _avatarPath; }
    QColor color() const { return _color; }
    bool connected() const { return _connected; }
    QString information() const { return _information; }
    QString kitName() const { return _kitName; }
    bool measureReceivedOnce() const { return _measureReceivedOnce; }
    int sequenceNumber() const { return _sequenceNumber; }
    QVector3D position() const { return _position; }
    QVector3D standardDeviation() const { return _standardDeviation; }
    int timecodeSequenceNumber() const { return _timecodeSequenceNumber; }
    bool connectedTimecode() const { return _connectedTimecode; }
    QVector3D positionTimecode() const { return _positionTimecode; }
    QVector3D standardDeviationTimecode() const { return _standardDeviationTimecode; }
    double battery() const { return _battery; }
    int trackUid() const { return _trackUid; }
    QString elikoAnchorIpAddress() const { return _elikoAnchorIpAddress; }

    virtual bool setName(const QString& value);
    virtual bool setSerial(const QString& value);
    virtual bool setAvatarPath(const QString& value);
    virtual bool setColor(const QColor& value);
    virtual bool setConnected(const bool& value);
    virtual bool setInformation(const QString& value);
    virtual bool setKitName(const QString& value);
    virtual bool setMeasureReceivedOnce(const bool& value);
    virtual bool setSequenceNumber(const int& value);
    virtual bool setPosition(const QVector3D& value);
    virtual bool setStandardDeviation(const QVector3D& value);
    virtual bool setTimecodeSequenceNumber(const int& value);
    virtual bool setConnectedTimecode(const bool& value);
    virtual bool setPositionTimecode(const QVector3D& value);
    virtual bool setStandardDeviationTimecode(const QVector3D& value);
    virtual bool setBattery(const double& value);
    virtual bool setTrackUid(const int& value);
    virtual bool setElikoAnchorIpAddress(const QString& value);

    // The whole table whatever the groups.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void nameChanged(QString name);
    void serialChanged(QString serial);
    void avatarPathChanged(QString avatarPath);
    void colorChanged(QColor color);
    void connectedChanged(bool connected);
    void informationChanged(QString information);
    void kitNameChanged(QString kitName);
    void measureReceivedOnceChanged(bool measureReceivedOnce);
    void sequenceNumberChanged(int sequenceNumber);
    void positionChanged(QVector3D position);
    void standardDeviationChanged(QVector3D standardDeviation);
    void timecodeSequenceNumberChanged(int timecodeSequenceNumber);
    void connectedTimecodeChanged(bool connectedTimecode);
    void positionTimecodeChanged(QVector3D positionTimecode);
    void standardDeviationTimecodeChanged(QVector3D standardDeviationTimecode);
    void batteryChanged(double battery);
    void trackUidChanged(int trackUid);
    void elikoAnchorIpAddressChanged(QString elikoAnchorIpAddress);
    // A live measure was applied (also when nothing in it changed).
    void measureAvailable();
    // A replay step reached this tag (also when the recording has no position for it).
    void measureTimecodeAvailable();

protected:
    bool flatbuffersReadTable(const fbs::UwbTag& table, const netrep::Flags& flags) override;

private:
    QString _name;
    QString _serial;
    QString _avatarPath;
    QColor _color;
    bool _connected = false;
    QString _information;
    QString _kitName;
    bool _measureReceivedOnce = false;
    int _sequenceNumber = 0;
    QVector3D _position;
    QVector3D _standardDeviation;
    int _timecodeSequenceNumber = 0;
    bool _connectedTimecode = false;
    QVector3D _positionTimecode;
    QVector3D _standardDeviationTimecode;
    double _battery = 0.0;
    int _trackUid = 0;
    QString _elikoAnchorIpAddress;
};

} // namespace tesmir
