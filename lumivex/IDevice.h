#pragma once

#include "lumivex/fbs/Device_generated.h"
#include "lumivex/net/DeviceFrame.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QVector3D>

#include <cstdint>

namespace lumivex {

// The replicated, QML-visible state of one capture device: status, capture switch, description,
// user name, network endpoint and connection, mounting pose, frame synchronisation and infrared
// dimmer. Each replicated property belongs to one attribute group, and the "TDEV" table has one
// sub-table per group. The stored properties come from IDevice.properties. Main thread only.
class IDevice : public netrep::obj::TableObject<fbs::Device, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(uint deviceId READ deviceId NOTIFY uidChanged)
    Q_PROPERTY(QString favoriteName READ favoriteName NOTIFY favoriteNameChanged)
    Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVector3D rotation READ rotation NOTIFY rotationChanged)
#include "lumivex/IDeviceProperties.h"

public:
    static constexpr std::uint8_t STATUS_GROUP = 0;
    static constexpr std::uint8_t CAPTURE_GROUP = 1;
    static constexpr std::uint8_t DESCRIPTION_GROUP = 2;
    static constexpr std::uint8_t USER_DATA_GROUP = 3;
    static constexpr std::uint8_t NETWORK_GROUP = 4;
    static constexpr std::uint8_t NETWORK_STATUS_GROUP = 5;
    static constexpr std::uint8_t FRAME_SYNCHRONIZATION_GROUP = 6;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 7;
    static constexpr std::uint8_t HARDWARE_GROUP = 8;

    // Set by both ends of the streaming link: each side keeps what it owns locally.
    static constexpr netrep::Flags STREAMING = 8;

    static constexpr const char* IDENTIFIER = "TDEV";

    explicit IDevice(QObject* parent = nullptr);
    ~IDevice() override;

    std::uint32_t deviceId() const { return uid(); }
    // The user's name when there is one, else the device's own.
    QString favoriteName() const { return userName().isEmpty() ? name() : userName(); }
    QVector3D position() const { return _position; }
    QVector3D rotation() const { return _rotation; }
    virtual bool setPosition(const QVector3D& value);
    virtual bool setRotation(const QVector3D& value);

    const net::SharedDeviceFrame& lastFrame() const { return _lastFrame; }
    // The most recent frame of each camera, keyed by camera uid.
    const net::DeviceFrame& latestFrames() const { return _latestFrames; }
    // False when `frame` is the one already held (null included).
    virtual bool setLastFrame(const net::SharedDeviceFrame& frame);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    // Shared by every device.
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

public slots:
    bool start(const QString& address, quint16 port);
    bool start(const QString& address);
    virtual bool start() = 0;
    virtual bool stop() = 0;
    virtual void calibrate() = 0;
    virtual void generateUniqueSerial() = 0;
    virtual void forceVersionFromLibraryVersion() = 0;

signals:
    void favoriteNameChanged(QString favoriteName);
    void positionChanged(QVector3D position);
    void rotationChanged(QVector3D rotation);
    void openHardwareShutterRequested();
    void closeHardwareShutterRequested();
    void deviceFrameReceived(lumivex::net::SharedDeviceFrame frame);
    void cameraFrameReceived(lumivex::net::SharedFrame frame);
    void cameraDepthMapReceived(lumivex::net::SharedFrame depthMap);

protected:
    bool flatbuffersReadTable(const fbs::Device& table, const netrep::Flags& flags) override;
    void clearLatestFrames() { _latestFrames.clear(); }

private:
    void readDescription(const fbs::DeviceDescription& description);
    void readStatus(const fbs::DeviceStatus& status, bool streaming);

    QVector3D _position;
    QVector3D _rotation;
    net::SharedDeviceFrame _lastFrame;
    net::DeviceFrame _latestFrames;
};

} // namespace lumivex
