#include "engines/SelectionEngine.h"

#include "model/Show.h"
#include "model/User.h"
#include "model/UserPage.h"
#include "model/UserScreen.h"

#include "lumivex/Device.h"

namespace tesmir {

namespace {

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
    if (!contains(list, selected) && first != 0)
        set(first);
}

} // namespace

SelectionEngine::SelectionEngine(QObject* parent)
    : BaseEngine(parent)
{
}

void SelectionEngine::onUpdate(qulonglong)
{
    if (!show())
        return;
    const Firsts firsts = computeFirsts();
    for (const auto& user : show()->userList()->rows()) {
        for (const auto& screen : user.item->screenList()->rows()) {
            for (const auto& page : screen.item->pageList()->rows())
                repairPage(*page.item, firsts);
        }
    }
}

SelectionEngine::Firsts SelectionEngine::computeFirsts() const
{
    const Show& s = *show();
    Firsts firsts;
    // Devices without cameras are passed over.
    for (const auto& device : s.lumivexDeviceList()->rows()) {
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
    repairPageAction(page);
    // While its device exists, a page keeps whatever camera it had.
    if (!contains(s.lumivexDeviceList(), page.deviceUid()) && firsts.device != 0) {
        page.setDeviceUid(firsts.device);
        page.setCameraUid(firsts.camera);
    }
}

void SelectionEngine::repairPageAction(UserPage& page) const
{
    if (page.actionUid() == 0)
        return;
    const ActionGroup* group = show()->actionGroupList()->item(page.actionGroupUid());
    if (!group || contains(group->actions(), page.actionUid()))
        return;
    page.setActionUid(firstUid(group->actions()));
}

} // namespace tesmir
