// Creating an item from a view: the insert at the uid the view's rule gives, and the view's
// selection of it, as one macro on the user's stack.
#include "controllers/BaseShowUserController.h"

#include "commands/generated/UserPageCommands.h"
#include "model/show/Show.h"
#include "replication/command/MacroCommand.h"
#include "replication/model/BaseList.h"

#include <QMetaObject>
#include <QScopedValueRollback>

#include <algorithm>

namespace tesmir {

// Runs `build` with `_gathering` set to a fresh macro, the parent that commands made meanwhile
// attach to, then pushes that macro as one undo step. A build that gathers nothing pushes nothing.
void BaseShowUserController::gather(const std::function<void()>& build)
{
    // A nested call joins the macro already open and leaves the push to the outermost one, so a
    // selection slot run inside createListItem lands in the same step as the insert.
    if (_gathering) {
        build();
        return;
    }
    auto macro = std::make_unique<netrep::command::MacroCommand>();
    {
        // The inner block ends before push(), so `_gathering` is null again when the finished
        // macro goes to the stack; it is reset even if `build` throws.
        const QScopedValueRollback<netrep::command::Command*> gathering(_gathering, macro.get());
        build();
    }
    _gatheredUids.clear();
    if (macro->childCount() == 0)
        return;
    // The step is named after its first child, so what is gathered first decides the undo text.
    macro->setText(macro->child(0)->text());
    push(macro.release());
}

template <class... Arguments>
bool BaseShowUserController::invokeSlot(const char* slot, const QByteArray& name, Arguments... arguments)
{
    // A direct connection runs the slot before invokeMethod returns, which lets createListItem
    // look at the macro right after. True says that the slot ran, not that it gathered anything.
    if (QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection, arguments...))
        return true;
    Logger::CONTROLLER->warn("[{}] {}: no slot {} to run", static_cast<const void*>(this), slot, name.toStdString());
    return false;
}

const netrep::model::BaseList* BaseShowUserController::listAt(const char* slot, const QVariant& path)
{
    const auto resolved = resolve(slot, path);
    return resolved ? resolved->find<netrep::model::BaseList>(_stack->root()) : nullptr;
}

std::uint32_t BaseShowUserController::newUidOf(const netrep::model::BaseList& list, NewUid rule) const
{
    std::vector<std::uint32_t> gathered;
    for (const auto& [owner, uid] : _gatheredUids) {
        if (owner == &list)
            gathered.push_back(uid);
    }
    const auto isGathered = [&gathered](std::uint32_t uid) {
        return std::find(gathered.begin(), gathered.end(), uid) != gathered.end();
    };
    if (rule == AfterLargestUid) {
        // With uids 1 and 3 in the list this gives 4; if 4 is gathered for the same list already,
        // max(3, 4) + 1 gives 5.
        const std::uint32_t largest = std::max(list.largestUid(),
            gathered.empty() ? 0u : *std::max_element(gathered.begin(), gathered.end()));
        return list.freeUidFrom(largest + 1);
    }
    // With 1 and 3 in the list the first try is 2; if 2 is gathered already, the search goes on
    // from 3 and gives 4. A 0 from freeUidFrom ends the search and is passed on as no uid.
    std::uint32_t uid = list.freeUidFrom(1);
    while (uid != 0 && isGathered(uid))
        uid = list.freeUidFrom(uid + 1);
    return uid;
}

uint BaseShowUserController::newItemUid(const QVariant& listPath, NewUid rule)
{
    const auto* list = listAt("newItemUid", listPath);
    return list ? newUidOf(*list, rule) : 0;
}

uint BaseShowUserController::createListItem(
    const QVariant& listPath, NewUid rule, const QVariant& json, const QString& selectSlot, const QVariant& selectPath)
{
    const char* slot = "createListItem";
    const auto* list = listAt(slot, listPath);
    const char* insertSlot = list ? insertSlotOf(*list) : nullptr;
    if (list && !insertSlot)
        Logger::CONTROLLER->warn("[{}] {}: the views create nothing in {}", static_cast<const void*>(this), slot,
            list->metaObject()->className());
    const uint uid = insertSlot ? newUidOf(*list, rule) : 0;
    if (uid == 0)
        return 0;
    bool created = false;
    gather([&] {
        // Inside another gathering the macro may hold commands already: the insert is one more.
        const int before = _gathering->childCount();
        // The slot may run and still refuse the insert, so success is read off the macro having
        // gained a child.
        created = invokeSlot(slot, insertSlot, Q_ARG(QVariant, listPath), Q_ARG(uint, uid), Q_ARG(QVariant, json))
            && _gathering->childCount() > before;
        if (!created)
            return;
        // Noted before the selection runs, since that slot may itself create in this list and must
        // not be given the same uid.
        _gatheredUids.emplace_back(list, uid);
        if (!selectSlot.isEmpty())
            invokeSlot(slot, selectSlot.toLatin1(), Q_ARG(QVariant, selectPath), Q_ARG(uint, uid));
    });
    return created ? uid : 0;
}

void BaseShowUserController::selectActionGroupOnEveryPage(const QVariant& listPath, uint groupUid)
{
    const char* slot = "selectActionGroupOnEveryPage";
    const auto resolved = resolve(slot, listPath);
    if (resolved && resolved->find<ActionGroupList>(_stack->root()))
        selectOnEveryPage(groupUid, std::nullopt);
}

void BaseShowUserController::selectActionOnEveryPage(const QVariant& groupPath, uint actionUid)
{
    const auto resolved = resolve("selectActionOnEveryPage", groupPath);
    if (resolved && resolved->find<ActionGroup>(_stack->root()))
        selectOnEveryPage(resolved->at(resolved->size() - 1), actionUid);
}

// The group first: a page's action is the one it keeps for its current group.
void BaseShowUserController::selectOnEveryPage(uint groupUid, std::optional<uint> actionUid)
{
    const auto* show = dynamic_cast<const Show*>(_stack->root());
    if (!show)
        return;
    gather([&] {
        show->forEachUserPage([&](const UserPage& page) {
            const auto pagePath = netrep::obj::Path::pathBetweenObjects(show, &page);
            // `_gathering`, given as parent, owns these commands.
            new command::SetUserPageActionGroupUid(*pagePath, groupUid, _gathering);
            if (actionUid)
                new command::SetUserPageActionUid(*pagePath, *actionUid, _gathering);
        });
    });
}

} // namespace tesmir
