#include "model/UwbTag.h"

#include "model/ColorFlatbuffers.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

namespace tesmir {

UwbTag::UwbTag(QObject* parent) : TableObject(parent) {}

bool UwbTag::setName(const QString& value)
{
    return common::assignReplicated(this, _name, value, &UwbTag::nameChanged, DESCRIPTION_GROUP);
}

bool UwbTag::setSerial(const QString& value)
{
    return common::assignReplicated(this, _serial, value, &UwbTag::serialChanged, DESCRIPTION_GROUP);
}

bool UwbTag::setAvatarPath(const QString& value)
{
    return common::assignReplicated(this, _avatarPath, value, &UwbTag::avatarPathChanged, DESCRIPTION_GROUP);
}

bool UwbTag::setColor(const QColor& value)
{
    return common::assignReplicated(this, _color, value, &UwbTag::colorChanged, DESCRIPTION_GROUP);
}

bool UwbTag::setConnected(const bool& value)
{
    return common::assignAndNotify(this, _connected, value, &UwbTag::connectedChanged);
}

bool UwbTag::setInformation(const QString& value)
{
    return common::assignAndNotify(this, _information, value, &UwbTag::informationChanged);
}

bool UwbTag::setKitName(const QString& value)
{
    return common::assignReplicated(this, _kitName, value, &UwbTag::kitNameChanged, DESCRIPTION_GROUP);
}

bool UwbTag::setMeasureReceivedOnce(const bool& value)
{
    return common::assignAndNotify(this, _measureReceivedOnce, value, &UwbTag::measureReceivedOnceChanged);
}

bool UwbTag::setSequenceNumber(const int& value)
{
    return common::assignAndNotify(this, _sequenceNumber, value, &UwbTag::sequenceNumberChanged);
}

bool UwbTag::setPosition(const QVector3D& value)
{
    return common::assignAndNotify(this, _position, value, &UwbTag::positionChanged);
}

bool UwbTag::setStandardDeviation(const QVector3D& value)
{
    return common::assignAndNotify(this, _standardDeviation, value, &UwbTag::standardDeviationChanged);
}

bool UwbTag::setTimecodeSequenceNumber(const int& value)
{
    return common::assignAndNotify(this, _timecodeSequenceNumber, value, &UwbTag::timecodeSequenceNumberChanged);
}

bool UwbTag::setConnectedTimecode(const bool& value)
{
    return common::assignAndNotify(this, _connectedTimecode, value, &UwbTag::connectedTimecodeChanged);
}

bool UwbTag::setPositionTimecode(const QVector3D& value)
{
    return common::assignAndNotify(this, _positionTimecode, value, &UwbTag::positionTimecodeChanged);
}

bool UwbTag::setStandardDeviationTimecode(const QVector3D& value)
{
    return common::assignAndNotify(this, _standardDeviationTimecode, value, &UwbTag::standardDeviationTimecodeChanged);
}

bool UwbTag::setBattery(const double& value)
{
    return common::assignReplicated(this, _battery, value, &UwbTag::batteryChanged, STATUS_GROUP);
}

bool UwbTag::setTrackUid(const int& value)
{
    return common::assignReplicated(this, _trackUid, value, &UwbTag::trackUidChanged, STATUS_GROUP);
}

bool UwbTag::setElikoAnchorIpAddress(const QString& value)
{
    return common::assignAndNotify(this, _elikoAnchorIpAddress, value, &UwbTag::elikoAnchorIpAddressChanged);
}

flatbuffers::uoffset_t UwbTag::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    const auto name = builder.CreateString(_name.toStdString());
    const auto avatarPath = builder.CreateString(_avatarPath.toStdString());
    const auto serial = builder.CreateString(_serial.toStdString());
    const auto kitName = builder.CreateString(_kitName.toStdString());
    const auto color = flatbuffersWriteColor(builder, _color);
    fbs::UwbTagBuilder table(builder);
    table.add_avatarPath(avatarPath);
    table.add_kitName(kitName);
    table.add_name(name);
    table.add_serial(serial);
    table.add_color(color);
    table.add_battery(_battery);
    table.add_trackUid(_trackUid);
    return table.Finish().o;
}

bool UwbTag::flatbuffersReadTable(const fbs::UwbTag& table, const netrep::Flags&)
{
    const auto readText = [this](const flatbuffers::String* stored, bool (UwbTag::*set)(const QString&)) {
        if (stored)
            (this->*set)(common::qt::textOf(*stored));
    };
    readText(table.avatarPath(), &UwbTag::setAvatarPath);
    readText(table.serial(), &UwbTag::setSerial);
    readText(table.name(), &UwbTag::setName);
    readText(table.kitName(), &UwbTag::setKitName);
    if (const auto* color = table.color())
        setColor(flatbuffersReadColor(color));
    setBattery(table.battery());
    setTrackUid(table.trackUid());
    return true;
}

} // namespace tesmir
