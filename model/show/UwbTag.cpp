/*
 * Converts a tag's texts, colour, battery and track uid to and from a FlatBuffers table. Reading
 * applies each stored value through its setter and ignores the flags.
 */
#include "model/show/UwbTag.h"

#include "model/ColorFlatbuffers.h"

#include "common/qt/FbsText.h"

namespace tesmir {

UwbTag::UwbTag(QObject* parent) : TableObject(parent) {}

flatbuffers::uoffset_t UwbTag::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    // All strings are created before the table builder below, because FlatBuffers cannot build a
    // string while a table is open.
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
    // Takes the setter as a member pointer so the four texts share one null check; an absent text
    // leaves the property as it was.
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
    // Battery and track uid are always set: when absent from the table they read as their schema
    // defaults.
    setBattery(table.battery());
    setTrackUid(table.trackUid());
    return true;
}

} // namespace tesmir
