#include "model/UwbAnchor.h"

#include "model/FbsVector.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

namespace tesmir {

UwbAnchor::UwbAnchor(QObject* parent) : TableObject(parent) {}

bool UwbAnchor::setName(const QString& value)
{
    return common::assignReplicated(this, _name, value, &UwbAnchor::nameChanged, ANCHOR_GROUP);
}

bool UwbAnchor::setPosition(const QVector3D& value)
{
    return common::assignReplicated(this, _position, value, &UwbAnchor::positionChanged, ANCHOR_GROUP);
}

bool UwbAnchor::setConnected(const bool& value)
{
    return common::assignAndNotify(this, _connected, value, &UwbAnchor::connectedChanged);
}

flatbuffers::uoffset_t UwbAnchor::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    const auto name = builder.CreateString(_name.toStdString());
    const fbs::Vector3f position = toVector3f(_position);
    return fbs::CreateUwbAnchor(builder, name, &position).o;
}

bool UwbAnchor::flatbuffersReadTable(const fbs::UwbAnchor& table, const netrep::Flags&)
{
    if (const auto* name = table.name())
        setName(common::qt::textOf(*name));
    if (const auto* position = table.position())
        setPosition(toQVector3D(*position));
    return true;
}

} // namespace tesmir
