/*
 * Stores an anchor's name and position whatever the groups, and reads back through the setters.
 */
#include "model/show/UwbAnchor.h"

#include "model/FbsVector.h"

#include "common/qt/FbsText.h"

namespace tesmir {

UwbAnchor::UwbAnchor(QObject* parent) : TableObject(parent) {}

flatbuffers::uoffset_t UwbAnchor::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    // The string must be finished before the table starts, since FlatBuffers does not allow nested
    // building.
    const auto name = builder.CreateString(_name.toStdString());
    const fbs::Vector3f position = toVector3f(_position);
    return fbs::CreateUwbAnchor(builder, name, &position).o;
}

bool UwbAnchor::flatbuffersReadTable(const fbs::UwbAnchor& table, const netrep::Flags&)
{
    // A missing name or position keeps its current value.
    if (const auto* name = table.name())
        setName(common::qt::textOf(*name));
    if (const auto* position = table.position())
        setPosition(toQVector3D(*position));
    return true;
}

} // namespace tesmir
