#pragma once

#include "lumivex/fbs/CalibrationPoint_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QVector2D>

#include <cstdint>

namespace lumivex {

// Where one calibration marker (by its uid in the device's marker list) is seen in one camera's
// image: x and y normalised to 0..1 over the frame, from the top-left corner.
class CalibrationPoint : public netrep::obj::TableObject<fbs::CalibrationPoint, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(uint markerUid READ markerUid WRITE setMarkerUid RESET resetMarkerUid NOTIFY markerUidChanged)
    Q_PROPERTY(QVector2D position READ position WRITE setPosition RESET resetPosition NOTIFY positionChanged)

public:
    static constexpr std::uint8_t MARKER_UID_GROUP = 1;
    static constexpr std::uint8_t POSITION_GROUP = 2;
    static constexpr const char* IDENTIFIER = "TPNT";

    explicit CalibrationPoint(QObject* parent = nullptr);

    std::uint32_t markerUid() const { return _markerUid; }
    QVector2D position() const { return _position; }
    virtual bool setMarkerUid(std::uint32_t value);
    virtual bool setPosition(const QVector2D& value);
    void resetMarkerUid() { setMarkerUid(0); }
    void resetPosition() { setPosition({}); }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    // A new parser on every call.
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

signals:
    void markerUidChanged(uint markerUid);
    void positionChanged(QVector2D position);

protected:
    bool flatbuffersReadTable(const fbs::CalibrationPoint& table, const netrep::Flags& flags) override;

private:
    std::uint32_t _markerUid = 0;
    QVector2D _position;
};

} // namespace lumivex
