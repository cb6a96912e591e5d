/*
 * Wires a screen to its page list, so that pages and areas inserted below it surface as the
 * screen's own signals, and moves its two attribute groups to and from a FlatBuffers table. The
 * relay of a page is connected when the page is inserted and cut when it is removed. A sub-table
 * missing from a read leaves its properties as they were.
 */
#include "model/layout/UserScreen.h"

#include "model/layout/FullScreenView.h"

namespace tesmir {

UserScreen::UserScreen(QObject* parent)
    : TableObject(parent), _pages(new UserPageList(this)), _currentPageRef(new UserPageReference(this))
{
    _pages->setObjectName(QStringLiteral("pages"));
    registerPersistentChild(PAGES_UID, _pages);
    _currentPageRef->setList(_pages);
    _pages->onInserted(this, [this](UserPage* page) {
        // Connected before pageInserted goes out, so an area that a listener adds to the new page
        // is relayed too. The page is captured because its signal carries only the area.
        connect(page, &UserPage::areaInserted, this, [this, page](Area* area) { emit areaInserted(page, area); });
        emit pageInserted(page);
    });
    _pages->onRemoved(this, [this](UserPage* page, std::uint32_t) { disconnect(page, nullptr, this, nullptr); });
}

bool UserScreen::isFullScreenViewValid(int view)
{
    // A range test, which relies on None and Settings being the lowest and highest views: 3
    // passes, 4 and -1 do not.
    return view >= FullScreenView::None && view <= FullScreenView::Settings;
}

flatbuffers::uoffset_t UserScreen::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // The two views travel as their low 16 bits.
    flatbuffers::Offset<fbs::UserScreenDescription> description;
    if ((attributes >> DESCRIPTION_GROUP) & 1u)
        description = fbs::CreateUserScreenDescription(
            builder, static_cast<std::uint16_t>(navigationPosition()), static_cast<std::uint16_t>(fullScreenView()));
    flatbuffers::Offset<fbs::UserScreenSelection> selection;
    if ((attributes >> SELECTION_GROUP) & 1u)
        selection = fbs::CreateUserScreenSelection(
            builder, currentPageUid(), currentLumivexDeviceUid(), currentLumivexCameraUid());
    return fbs::CreateUserScreen(builder, description, selection).o;
}

bool UserScreen::flatbuffersReadTable(const fbs::UserScreen& table, const netrep::Flags&)
{
    if (const auto* description = table.description()) {
        // The stored value has no sign, so a position written as -1 comes back as 65535.
        setNavigationPosition(description->navigationPosition());
        setFullScreenView(description->fullScreenView());
    }
    if (const auto* selection = table.selection()) {
        setCurrentPageUid(selection->currentPageUid());
        setCurrentLumivexCameraUid(selection->currentLumivexCameraUid());
        setCurrentLumivexDeviceUid(selection->currentLumivexDeviceUid());
    }
    return true;
}

} // namespace tesmir
