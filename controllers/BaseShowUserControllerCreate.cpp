// Creating an item from a view: the insert at the uid the list gives, and the view's selection
// of it, as one macro on the user's stack.
#include "controllers/BaseShowUserController.h"

#include "commands/generated/UserPageCommands.h"
#include "model/show/Show.h"
#include "replication/command/MacroCommand.h"
#include "replication/model/BaseList.h"

#include <QMetaObject>
#include <QScopedValueRollback>

namespace tesmir {

namespace {

// The list's insert slot, as the catalogue names it: "tesmir::TargetList" has "targetListInsert".
QByteArray insertSlotOf(const QObject& list)
{
    const QByteArray qualified = list.metaObject()->className();
    const QByteArray name = qualified.mid(qualified.lastIndexOf(':') + 1);
    return name.left(1).toLower() + name.mid(1) + "Insert";
}

} // namespace

void BaseShowUserController::gather(const std::function<void()>& build)
{
    if (_gathering) {
        build();
        return;
    }
    auto macro = std::make_unique<netrep::command::MacroCommand>();
    {
        const QScopedValueRollback<netrep::command::Command*> gathering(_gathering, macro.get());
        build();
    }
    if (macro->childCount() == 0)
        return;
    macro->setText(macro->child(0)->text());
    push(macro.release());
}

template <class... Arguments>
bool BaseShowUserController::invokeSlot(const char* slot, const QByteArray& name, Arguments... arguments)
{
    if (QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection, arguments...))
        return true;
    Logger::CONTROLLER->warn("[{}] {}: no slot {} to run", static_cast<const void*>(this), slot, name.toStdString());
    return false;
}

uint BaseShowUserController::newItemUid(const QVariant& listPath)
{
    const auto resolved = resolve("newItemUid", listPath);
    const auto* list = resolved ? resolved->find<netrep::model::BaseList>(_stack->root()) : nullptr;
    return list ? list->newItemUid() : 0;
}

uint BaseShowUserController::createListItem(
    const QVariant& listPath, const QVariant& json, const QString& selectSlot, const QVariant& selectPath)
{
    const char* slot = "createListItem";
    const auto resolved = resolve(slot, listPath);
    const auto* list = resolved ? resolved->find<netrep::model::BaseList>(_stack->root()) : nullptr;
    const uint uid = list ? list->newItemUid() : 0;
    if (uid == 0)
        return 0;
    bool created = false;
    gather([&] {
        // Inside another gathering the macro may hold commands already: the insert is one more.
        const int before = _gathering->childCount();
        created = invokeSlot(slot, insertSlotOf(*list), Q_ARG(QVariant, listPath), Q_ARG(uint, uid), Q_ARG(QVariant, json))
            && _gathering->childCount() > before;
        if (created && !selectSlot.isEmpty())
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
            new command::SetUserPageActionGroupUid(*pagePath, groupUid, _gathering);
            if (actionUid)
                new command::SetUserPageActionUid(*pagePath, *actionUid, _gathering);
        });
    });
}

} // namespace tesmir
