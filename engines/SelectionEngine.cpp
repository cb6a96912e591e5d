/*
 * Walks every page and area of every user at each tick and replaces selections whose object is
 * gone. The replacements are worked out once per tick by computeFirsts() and passed down, so all
 * pages and areas fall back to the same objects. Groups are repaired before actions, because an
 * action is looked up in the group selected at that moment.
 */
#include "engines/SelectionEngine.h"

#include "model/layout/Area.h"
#include "model/show/Show.h"
#include "model/layout/User.h"
#include "model/layout/UserPage.h"
#include "model/layout/UserScreen.h"

#include "lumivex/Device.h"

namespace tesmir {

namespace {

// Rows are in ascending uid order, so the front one is the lowest. A null or empty list gives 0,
// which the callers read as "no object".
template <class List>
std::uint32_t firstUid(const List* list)
{
    return list && !list->rows().empty() ? list->rows().front().uid : 0;
}

template <class List>
bool contains(const List* list, std::uint32_t uid)
{
    return list && list->item(uid);
}

// A selection naming nothing of `list` becomes `first`, when the list has one.
template <class List, class Setter>
void repair(std::uint32_t selected, const List* list, std::uint32_t first, Setter set)
{
    // With an empty list the stale uid stays as it is, and is repaired at the first tick that
    // finds an object in the list.
    if (!contains(list, selected) && first != 0)
        set(first);
}

// A device that is gone becomes the first device with cameras, and the camera its first camera;
// while the device exists its camera is left alone.
template <class Owner>
void applyDeviceRule(Owner& owner, const lumivex::DeviceList* devices, std::uint32_t firstDevice, std::uint32_t firstCamera)
{
    if (contains(devices, owner.deviceUid()) || firstDevice == 0)
        return;
    // Both values come from the same device. With device 7 gone, device 2 without cameras and
    // device 3 holding cameras 5 and 6, the owner gets device 3 and camera 5.
    owner.setDeviceUid(firstDevice);
    owner.setCameraUid(firstCamera);
}

} // namespace

SelectionEngine::SelectionEngine(QObject* parent)
    : BaseEngine(parent)
{
}

void SelectionEngine::onUpdate(qulonglong)
{
    // Without a show there are no lists to check against.
    if (!show())
        return;
    const Firsts firsts = computeFirsts();
    for (const auto& user : show()->userList()->rows()) {
        for (const auto& screen : user.item->screenList()->rows()) {
            for (const auto& page : screen.item->pageList()->rows()) {
                repairPage(*page.item, firsts);
                for (const auto& area : page.item->areaList()->rows())
                    repairArea(*area.item, firsts);
            }
        }
    }
}

SelectionEngine::Firsts SelectionEngine::computeFirsts() const
{
    const Show& s = *show();
    Firsts firsts;
    // Devices without cameras are passed over.
    for (const auto& device : s.lumivexDeviceList()->rows()) {
        // Device and camera are set together or both stay 0, and a device of 0 makes
        // applyDeviceRule() leave its owner alone.
        const std::uint32_t camera = firstUid(device.item->cameras());
        if (camera != 0) {
            firsts.device = device.uid;
            firsts.camera = camera;
            break;
        }
    }
    firsts.target = firstUid(s.targetList());
    firsts.actionArea = firstUid(s.actionAreaList());
    firsts.module = firstUid(s.moduleList());
    firsts.actionScript = firstUid(s.actionScriptList());
    firsts.actionGroup = firstUid(s.actionGroupList());
    return firsts;
}

void SelectionEngine::repairPage(UserPage& page, const Firsts& firsts) const
{
    const Show& s = *show();
    repair(page.actionAreaUid(), s.actionAreaList(), firsts.actionArea, [&page](uint uid) { page.setActionAreaUid(uid); });
    repair(page.moduleUid(), s.moduleList(), firsts.module, [&page](uint uid) { page.setModuleUid(uid); });
    repair(page.actionScriptUid(), s.actionScriptList(), firsts.actionScript,
        [&page](uint uid) { page.setActionScriptUid(uid); });
    repair(page.actionGroupUid(), s.actionGroupList(), firsts.actionGroup,
        [&page](uint uid) { page.setActionGroupUid(uid); });
    // Must follow the group repair above: the action is checked against the group the page has
    // just been given.
    repairPageAction(page);
    applyDeviceRule(page, s.lumivexDeviceList(), firsts.device, firsts.camera);
}

void SelectionEngine::repairArea(Area& area, const Firsts& firsts) const
{
    const Show& s = *show();
    // Each view is tested on its own, and qobject_cast gives null for a null pointer or another
    // type, so an area repairs just the views it has.
    if (auto* video = qobject_cast<CameraVideoView*>(area.cameraVideo()))
        applyDeviceRule(*video, s.lumivexDeviceList(), firsts.device, firsts.camera);
    if (auto* explorer = qobject_cast<ShowExplorerView*>(area.showExplorer())) {
        applyDeviceRule(*explorer, s.lumivexDeviceList(), firsts.device, firsts.camera);
        repair(explorer->targetUid(), s.targetList(), firsts.target, [explorer](uint uid) { explorer->setTargetUid(uid); });
    }
    if (auto* areas = qobject_cast<ActionAreaView*>(area.actionAreaView()))
        repair(areas->actionAreaUid(), s.actionAreaList(), firsts.actionArea, [areas](uint uid) { areas->setActionAreaUid(uid); });
    if (auto* modules = qobject_cast<ModuleView*>(area.moduleView()))
        repair(modules->moduleUid(), s.moduleList(), firsts.module, [modules](uint uid) { modules->setModuleUid(uid); });
    if (auto* editor = qobject_cast<ActionEditorView*>(area.actionEditorView()))
        repair(editor->actionScriptUid(), s.actionScriptList(), firsts.actionScript,
            [editor](uint uid) { editor->setActionScriptUid(uid); });
    if (auto* actions = qobject_cast<ActionView*>(area.actionView()))
        repairActionView(*actions, firsts);
}

void SelectionEngine::repairActionView(ActionView& view, const Firsts& firsts) const
{
    // A collapsed view ends every tick without a group: written straight, so that a steady view
    // is not moved to the first group and back on each tick.
    if (!view.actionGroupExpanded()) {
        // The action uid is not looked at while the view is collapsed.
        view.setActionGroupUid(0);
        return;
    }
    const ActionGroupList* groups = show()->actionGroupList();
    repair(view.actionGroupUid(), groups, firsts.actionGroup, [&view](uint uid) { view.setActionGroupUid(uid); });
    // An action of 0 means none is chosen, and none is chosen for the user.
    if (view.actionUid() == 0)
        return;
    const ActionGroup* group = groups->item(view.actionGroupUid());
    // Unlike a page's, the action of a view whose group has no action left stays.
    if (!group || contains(group->actions(), view.actionUid()) || group->actions()->rows().empty())
        return;
    // For example, action 5 in a group holding actions 2 and 9 becomes action 2.
    view.setActionUid(firstUid(group->actions()));
}

// Works on the page's current group; when that group does not exist, the action is left alone.
void SelectionEngine::repairPageAction(UserPage& page) const
{
    if (page.actionUid() == 0)
        return;
    const ActionGroup* group = show()->actionGroupList()->item(page.actionGroupUid());
    if (!group || contains(group->actions(), page.actionUid()))
        return;
    // An empty group gives 0 here, so the page's action is cleared and later ticks return at the
    // first test.
    page.setActionUid(firstUid(group->actions()));
}

} // namespace tesmir
