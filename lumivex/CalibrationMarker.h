/*
 * Declares a replicated object with two properties, each tied to a setter, a change signal and a
 * group number that must stay the same for setting and writing.
 */
#pragma once

#include "lumivex/fbs/CalibrationMarker_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QVector3D>

#include <cstdint>

namespace lumivex {

// A calibration marker placed at a known world position (metres), with the colour it is drawn in.
class CalibrationMarker : public netrep::obj::TableObject<fbs::CalibrationMarker, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QVector3D position READ position WRITE setPosition RESET resetPosition NOTIFY positionChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)

public:
    // A bit number, not a mask: the writer tests 1 << 0.
    static constexpr std::uint8_t POSITION_GROUP = 0;
    static constexpr std::uint8_t COLOR_GROUP = 1;
    static constexpr const char* IDENTIFIER = "TMAR";
    // Used by the constructor alone; resetColor does not return to it.
    static constexpr const char* DEFAULT_COLOR = "#f44336";

    explicit CalibrationMarker(QObject* parent = nullptr);

    QVector3D position() const { return _position; }
    QColor color() const { return _color; }
    // The setters are virtual and are also used when a table is read, so an override sees received
    // values too.
    virtual bool setPosition(const QVector3D& value);
    virtual bool setColor(const QColor& value);
    void resetPosition() { setPosition({}); }
    // An invalid colour.
    void resetColor() { setColor({}); }

    // Writes the fields whose group bits are set in `attributes`; `flags` is not used.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    // A new parser on every call.
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

signals:
    void positionChanged(QVector3D position);
    void colorChanged(QColor color);

protected:
    bool flatbuffersReadTable(const fbs::CalibrationMarker& table, const netrep::Flags& flags) override;

private:
    QVector3D _position;
    // Can be invalid, after a reset or after reading an unknown colour name.
    QColor _color;
};

} // namespace lumivex
