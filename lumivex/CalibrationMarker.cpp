/*
 * Keeps a marker's position and colour and carries them to and from a FlatBuffers table. Each
 * setter hands its field, signal and group number to assignReplicated, and writing tests those
 * same group numbers as bits to choose the fields to send. Reading goes back through the setters,
 * so received values take the same path as local changes.
 */
#include "lumivex/CalibrationMarker.h"

#include "lumivex/FbsGeometry.h"
#include "lumivex/fbs/CalibrationMarkerRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"
#include "fbsjson/TJsonParser.h"

namespace lumivex {

CalibrationMarker::CalibrationMarker(QObject* parent)
    : TableObject(parent)
    , _color(QLatin1String(DEFAULT_COLOR))
{
}

bool CalibrationMarker::setPosition(const QVector3D& value)
{
    return common::assignReplicated(
        this, _position, value, &CalibrationMarker::positionChanged, POSITION_GROUP);
}

bool CalibrationMarker::setColor(const QColor& value)
{
    return common::assignReplicated(this, _color, value, &CalibrationMarker::colorChanged, COLOR_GROUP);
}

flatbuffers::uoffset_t CalibrationMarker::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Groups are bit numbers: attributes of 2 (1 << COLOR_GROUP) send the colour and leave the
    // position out.
    const bool withPosition = attributes & (netrep::Flags{1} << POSITION_GROUP);
    flatbuffers::Offset<flatbuffers::String> color;
    // The text, such as "#f44336", must be created before the table builder starts, because
    // FlatBuffers does not allow a string to be built inside an open table.
    if (attributes & (netrep::Flags{1} << COLOR_GROUP))
        color = builder.CreateString(_color.name().toStdString());
    fbs::CalibrationMarkerBuilder table(builder);
    const fbs::Vector3f position = toVector3f(_position);
    if (withPosition)
        table.add_position(&position);
    // The offset is still null when the colour was not asked for; the field is then absent and a
    // reader keeps its own colour.
    if (!color.IsNull())
        table.add_color(color);
    return table.Finish().o;
}

// A colour text that names no colour gives an invalid colour rather than keeping the old one.
bool CalibrationMarker::flatbuffersReadTable(const fbs::CalibrationMarker& table, const netrep::Flags&)
{
    if (const auto* position = table.position())
        setPosition(toQVector3D(*position));
    if (const auto* text = table.color()) {
        const QString name = common::qt::textOf(*text);
        setColor(QColor::isValidColor(name) ? QColor(name) : QColor());
    }
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> CalibrationMarker::jsonParser() const
{
    return std::make_shared<flatbuffers::TJsonParser<fbs::CalibrationMarker, fbs::UtilsRc, fbs::CalibrationMarkerRc>>();
}

} // namespace lumivex
