#pragma once

#include "lumivex/fbs/Camera_generated.h"
#include "lumivex/net/Frame.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QImage>
#include <QString>
#include <QVector2D>
#include <QVector3D>

#include <array>
#include <cstdint>

namespace lumivex::net::fbs {
struct Camera;
struct CameraT;
struct IntrinsicParameters;
struct IntrinsicParametersT;
struct ExtrinsicParameters;
struct ExtrinsicParametersT;
struct CameraCalibration;
struct CameraCalibrationT;
} // namespace lumivex::net::fbs

namespace bapi::lumivexio::v1 {
struct Camera;
struct CameraT;
struct CameraIntrinsicParameters;
struct CameraIntrinsicParametersT;
struct CameraExtrinsicParameters;
struct CameraExtrinsicParametersT;
struct CameraCalibration;
struct CameraCalibrationT;
} // namespace bapi::lumivexio::v1

namespace lumivex {

// The replicated, QML-visible state of one camera of a capture device: what the device reports,
// what the user controls, its calibration and its mask. Each replicated property belongs to one
// attribute group, and the "TCAM" table has one sub-table per group. The properties, setters and
// resets come from the declaration table ICamera.properties. Main thread only.
class ICamera : public netrep::obj::TableObject<fbs::Camera, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(int cameraId READ cameraId NOTIFY cameraIdChanged)
    Q_PROPERTY(bool maskValid READ maskValid NOTIFY maskChanged)
    Q_PROPERTY(bool frameValid READ frameValid NOTIFY frameChanged)
    Q_PROPERTY(bool depthMapValid READ depthMapValid NOTIFY depthMapChanged)
#include "lumivex/ICameraProperties.h"

public:
    static constexpr std::uint8_t STATUS_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t DESCRIPTION_GROUP = 2;
    // A retired sub-table: nothing marks or writes it.
    static constexpr std::uint8_t CAPTURE_GROUP = 3;
    static constexpr std::uint8_t UPDATE_GROUP = 4;
    static constexpr std::uint8_t CONTROL_GROUP = 5;
    static constexpr std::uint8_t NETWORK_GROUP = 6;
    static constexpr std::uint8_t IO_GROUP = 7;
    static constexpr std::uint8_t AES_ROI_GROUP = 8;
    static constexpr std::uint8_t GAIN_GROUP = 9;
    static constexpr std::uint8_t GAMMA_GROUP = 10;
    static constexpr std::uint8_t AGC_GROUP = 11;
    static constexpr std::uint8_t INTRINSIC_GROUP = 12;
    static constexpr std::uint8_t EXTRINSIC_GROUP = 13;
    static constexpr std::uint8_t CALIBRATION_GROUP = 14;
    static constexpr std::uint8_t LOG_MODE_GROUP = 15;
    static constexpr std::uint8_t MASK_GROUP = 16;

    // Read options: who owns which values on the streaming link. Neither bit: a full read.
    static constexpr netrep::Flags APPLICATION_TO_DEVICE = 8;
    static constexpr netrep::Flags DEVICE_TO_APPLICATION = 16;

    static constexpr const char* IDENTIFIER = "TCAM";

    explicit ICamera(QObject* parent = nullptr);
    ~ICamera() override;

    // The local uid in the device's camera list.
    int cameraId() const { return static_cast<int>(uid()); }
    bool maskValid() const { return !_mask.isNull(); }
    bool frameValid() const { return frame() != nullptr; }
    bool depthMapValid() const { return depthMap() != nullptr; }

    virtual net::SharedFrame frame() const = 0;
    virtual net::SharedFrame depthMap() const { return _depthMap; }
    // True when the held pointer changed.
    virtual bool setFrame(const net::SharedFrame& frame) = 0;
    virtual bool setDepthMap(const net::SharedFrame& depthMap);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    // Shared by every camera.
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

    // The tracking-core tables: what registers a device with the core, and the intrinsics a
    // video provider undistorts with. Readers take verified tables; null reads nothing.
    void write(net::fbs::CameraT& table) const;
    void write(net::fbs::IntrinsicParametersT& table) const;
    void write(net::fbs::ExtrinsicParametersT& table) const;
    void write(net::fbs::CameraCalibrationT& table) const;
    void read(const net::fbs::Camera* table);
    void read(const net::fbs::IntrinsicParameters* table);
    void read(const net::fbs::ExtrinsicParameters* table);
    void read(const net::fbs::CameraCalibration* table);
    // The record tables: a recorded device's cameras.
    void write(bapi::lumivexio::v1::CameraT& table) const;
    void write(bapi::lumivexio::v1::CameraIntrinsicParametersT& table) const;
    void write(bapi::lumivexio::v1::CameraExtrinsicParametersT& table) const;
    void write(bapi::lumivexio::v1::CameraCalibrationT& table) const;
    void read(const bapi::lumivexio::v1::Camera* table);
    void read(const bapi::lumivexio::v1::CameraIntrinsicParameters* table);
    void read(const bapi::lumivexio::v1::CameraExtrinsicParameters* table);
    void read(const bapi::lumivexio::v1::CameraCalibration* table);
    // A finished tracking-core or record camera buffer, read only when it verifies.
    bool readNetworkBuffer(const std::uint8_t* data, std::size_t size);
    bool readRecordBuffer(const std::uint8_t* data, std::size_t size);

public slots:
    virtual bool start() = 0;
    virtual bool stop() = 0;
    // The camera's id is its place in its list: never assigned here.
    virtual bool assignCameraId(quint32 id);
    void resetFrame() { setFrame({}); }
    void resetDepthMap() { setDepthMap({}); }

signals:
    // The uid's change under the id's name: QML follows no base-class signal with arguments.
    void cameraIdChanged(int cameraId);
    void frameChanged(lumivex::net::SharedFrame frame);
    void depthMapChanged(lumivex::net::SharedFrame depthMap);

protected:
    bool flatbuffersReadTable(const fbs::Camera& table, const netrep::Flags& flags) override;

private:
    void readIntrinsic(const fbs::CameraIntrinsicParameters& intrinsic);
    void readMask(const fbs::CameraGrayImage& mask);
    // Rows of `width` bytes from the top; false (mask kept) when the length is not width × height.
    bool applyMaskBytes(const std::uint8_t* bytes, std::uint64_t length, std::uint64_t width, std::uint64_t height);
    template <class Table> void readForeignCamera(const Table& table);
    template <class Table> void readForeignIntrinsic(const Table& table);
    template <class Table> void readForeignCalibration(const Table& table);
    template <class Table> void writeForeignCamera(Table& table) const;
    template <class Table> void writeForeignIntrinsic(Table& table) const;
    template <class Table> void writeForeignCalibration(Table& table) const;

    net::SharedFrame _depthMap;
};

} // namespace lumivex
