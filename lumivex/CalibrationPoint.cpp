/*
 * Keeps a marker uid and an image position and carries them to and from a FlatBuffers table. The
 * position is sent when its group bit is set, while the uid goes with every write; reading applies
 * both through the setters.
 */
#include "lumivex/CalibrationPoint.h"

#include "lumivex/FbsGeometry.h"
#include "lumivex/fbs/CalibrationPointRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "common/Assign.h"
#include "fbsjson/TJsonParser.h"

namespace lumivex {

CalibrationPoint::CalibrationPoint(QObject* parent) : TableObject(parent) {}

bool CalibrationPoint::setMarkerUid(std::uint32_t value)
{
    return common::assignReplicated(this, _markerUid, value, &CalibrationPoint::markerUidChanged, MARKER_UID_GROUP);
}

bool CalibrationPoint::setPosition(const QVector2D& value)
{
    return common::assignReplicated(
        this, _position, value, &CalibrationPoint::positionChanged, POSITION_GROUP);
}

// The marker uid is always written (and left out when 0, like any default).
flatbuffers::uoffset_t CalibrationPoint::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    fbs::CalibrationPointBuilder table(builder);
    // Not tied to its group bit: a reader takes an absent uid as 0, so a write of the position
    // alone would otherwise clear the reader's link to its marker.
    table.add_markerUid(_markerUid);
    const fbs::Vector2f position = toVector2f(_position);
    if (attributes & (netrep::Flags{1} << POSITION_GROUP))
        table.add_position(&position);
    return table.Finish().o;
}

// An absent position keeps ours; an absent marker uid reads as 0.
bool CalibrationPoint::flatbuffersReadTable(const fbs::CalibrationPoint& table, const netrep::Flags&)
{
    // The position is applied before the uid, so a listener to markerUidChanged already finds the
    // new position.
    if (const auto* position = table.position())
        setPosition(toQVector2D(*position));
    setMarkerUid(table.markerUid());
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> CalibrationPoint::jsonParser() const
{
    return std::make_shared<flatbuffers::TJsonParser<fbs::CalibrationPoint, fbs::UtilsRc, fbs::CalibrationPointRc>>();
}

} // namespace lumivex
