/*
 * Keeps a page's action and camera selections, moves the page to and from a FlatBuffers table, and
 * passes on the areas inserted into its list. A selection is looked up in a map by the current
 * group or device, so changing the key changes the selected value as well, and the key's setter
 * emits both signals. Description and selection are separate sub-tables, and a read leaves the
 * properties of an absent one alone.
 */
#include "model/layout/UserPage.h"

#include "model/ColorFlatbuffers.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

namespace tesmir {

UserPage::UserPage(QObject* parent) : TableObject(parent), _areas(new AreaList(this))
{
    _areas->setObjectName(QStringLiteral("areas"));
    // Persistent, as every list an object makes for itself: a read into the page (undoing its
    // erase) takes its children down first, and finds only persistent ones again.
    registerPersistentChild(AREAS_UID, _areas);
    _areas->onInserted(this, [this](Area* area) { emit areaInserted(area); });
    _areas->onRemoved(this, [this](Area* area, std::uint32_t) { disconnect(area, nullptr, this, nullptr); });
}

bool UserPage::setActionGroupUid(const uint& value)
{
    if (!common::assignReplicated(this, _actionGroupUid, value, &UserPage::actionGroupUidChanged, SELECTION_GROUP))
        return false;
    // Sent even if both groups hold the same entry. With 3 to 7 and 4 to 9 stored, going from
    // group 4 back to 3 emits 7.
    emit actionUidChanged(actionUid());
    return true;
}

bool UserPage::setDeviceUid(const uint& value)
{
    if (!common::assignReplicated(this, _deviceUid, value, &UserPage::deviceUidChanged, SELECTION_GROUP))
        return false;
    emit cameraUidChanged(cameraUid());
    return true;
}

bool UserPage::setActionUid(const uint& value)
{
    // A group without an entry counts as 0, so setting 0 there changes and marks nothing.
    if (value == actionUid())
        return false;
    _actionUids.setValueUid(_actionGroupUid, value);
    emit actionUidChanged(actionUid());
    setReplicatedAttributeChanged(SELECTION_GROUP);
    return true;
}

bool UserPage::setCameraUid(const uint& value)
{
    if (value == cameraUid())
        return false;
    _cameraUids.setValueUid(_deviceUid, value);
    emit cameraUidChanged(cameraUid());
    setReplicatedAttributeChanged(SELECTION_GROUP);
    return true;
}

flatbuffers::uoffset_t UserPage::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Stays a null offset when the group is not asked for, and the field is then left out of the
    // table.
    flatbuffers::Offset<fbs::UserPageDescription> description;
    if ((attributes >> DESCRIPTION_GROUP) & 1u) {
        // Strings and the colour go in before the table that refers to them, since FlatBuffers
        // cannot build them while a table is open.
        const auto nameText = builder.CreateString(name().toStdString());
        const auto icon = builder.CreateString(iconThumbnail().toStdString());
        const auto colorTable = flatbuffersWriteColor(builder, color());
        description = fbs::CreateUserPageDescription(builder, nameText, colorTable, useIconAsThumbnail(), icon);
    }
    flatbuffers::Offset<fbs::UserPageSelection> selection;
    if ((attributes >> SELECTION_GROUP) & 1u) {
        const auto actions = _actionUids.flatbuffersWrite(builder);
        const auto cameras = _cameraUids.flatbuffersWrite(builder);
        selection = fbs::CreateUserPageSelection(
            builder, actionScriptUid(), moduleUid(), _actionGroupUid, actions, _deviceUid, cameras, actionAreaUid());
    }
    return fbs::CreateUserPage(builder, description, selection).o;
}

bool UserPage::flatbuffersReadTable(const fbs::UserPage& table, const netrep::Flags&)
{
    if (const auto* description = table.description())
        readDescription(*description);
    if (const auto* selection = table.selection())
        readSelection(*selection);
    return true;
}

void UserPage::readDescription(const fbs::UserPageDescription& description)
{
    if (const auto* text = description.name())
        setName(common::qt::textOf(*text));
    if (const auto* text = description.iconThumbnail())
        setIconThumbnail(common::qt::textOf(*text));
    // An absent switch reads as false and overwrites the current value, unlike the texts above,
    // which are kept when absent.
    setUseIconAsThumbnail(description.useIconAsThumbnail());
    if (const auto* table = description.color())
        setColor(flatbuffersReadColor(table));
}

void UserPage::readSelection(const fbs::UserPageSelection& selection)
{
    setActionScriptUid(selection.actionScriptUid());
    setModuleUid(selection.moduleUid());
    setActionGroupUid(selection.actionGroupUid());
    _actionUids.flatbuffersRead(selection.actionUids());
    // The group's setter ran against the old map, or emitted nothing if the group was the same, so
    // the value is sent again from the new map.
    emit actionUidChanged(actionUid());
    setDeviceUid(selection.deviceUid());
    _cameraUids.flatbuffersRead(selection.cameraUids());
    emit cameraUidChanged(cameraUid());
    // The maps are filled without setActionUid and setCameraUid, which would have marked the
    // group, so it is marked here.
    setReplicatedAttributeChanged(SELECTION_GROUP);
    setActionAreaUid(selection.actionAreaUid());
}

} // namespace tesmir
