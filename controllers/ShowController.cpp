/*
 * Keeps the undo stacks in step with the users of the bound show: setShow hooks the user list's
 * signals, and an insert, removal, move or swap there turns into insertUser and removeUser calls.
 * Handlers on `_stacks` tie each stack's canUndoChanged to evaluateUnsavedChanged, which folds the
 * stacks and the station's own flag into one value. setUnsavedChanged passes that value on to the
 * station and the listeners, only when it changes. User-specific calls find their stack through
 * doOnUserStack and do nothing without one.
 */
#include "controllers/ShowController.h"

#include "model/show/Show.h"
#include "model/layout/UserList.h"
#include "replication/command/Command.h"

#include <algorithm>
#include <memory>

namespace tesmir {

namespace {

std::uint32_t uidOf(const QObject* object)
{
    const auto* user = qobject_cast<const User*>(object);
    return user ? user->netrep::obj::ObjectNode::uid() : 0;
}

} // namespace

ShowController::ShowController(QObject* parent)
    : QObject(parent)
    , _stacks(new StackList(this))
{
    _stacks->onInserted(this, [this](ShowCommandStack* stack) {
        connect(stack, &QUndoStack::canUndoChanged, this, &ShowController::evaluateUnsavedChanged);
    });
    _stacks->onRemoved(this, [this](ShowCommandStack* stack) {
        stack->clear();
        disconnect(stack, nullptr, this, nullptr);
        // Worked out once more after the removal, so that the flag no longer counts the edits of
        // the stack that went.
        evaluateUnsavedChanged();
    });
}

ShowController::~ShowController() = default;

void ShowController::setShow(Show* show)
{
    // Binding the same show again must stay a no-op: going on would drop each user's history and
    // start new stacks.
    if (show == _show)
        return;
    if (_show)
        disconnectFromUsers(*_show->userList());
    _show = show;
    if (_show)
        connectToUsers(*_show->userList());
}

void ShowController::setStation(IShowFileStation* station)
{
    if (station == _station)
        return;
    // Without a controller nothing tells the edits apart: a former station counts them unsaved.
    if (_station) {
        disconnect(_station, nullptr, this, nullptr);
        _station->setEditsUnsaved(true);
    }
    _station = station;
    if (_station) {
        connect(_station, &IShowFileStation::openedWithUnsavedEditsChanged, this,
            &ShowController::evaluateUnsavedChanged);
    }
    doForeach([this](ShowCommandStack& stack) { injectStack(stack); });
    evaluateUnsavedChanged();
    // setUnsavedChanged reports changes only, so a new station would hear nothing if the flag was
    // false before and still is. It is therefore told the current value outright.
    if (_station)
        _station->setEditsUnsaved(_unsavedChanged);
}

ShowCommandStack* ShowController::getUserStack(std::uint32_t userUid) const
{
    for (int i = 0; i < _stacks->count(); ++i) {
        ShowCommandStack* stack = _stacks->get(i);
        if (stack->userUid() == userUid)
            return stack;
    }
    return nullptr;
}

bool ShowController::doOnUserStack(std::uint32_t userUid, const std::function<void(ShowCommandStack&)>& action) const
{
    ShowCommandStack* stack = getUserStack(userUid);
    if (!stack)
        return false;
    action(*stack);
    return true;
}

void ShowController::doForeach(const std::function<void(ShowCommandStack&)>& action) const
{
    for (int i = 0; i < _stacks->count(); ++i)
        action(*_stacks->get(i));
}

void ShowController::push(std::uint32_t userUid, netrep::command::Command* command)
{
    std::unique_ptr<netrep::command::Command> owned(command);
    // Ownership leaves `owned` inside the action, which runs only when a stack is found; otherwise
    // the command is still owned here and dies on return.
    doOnUserStack(userUid, [&owned](ShowCommandStack& stack) { stack.push(owned.release()); });
}

void ShowController::setUndoLimits(int steps, std::size_t bytes)
{
    _undoSteps = steps;
    _undoBytes = bytes;
    doForeach([steps, bytes](ShowCommandStack& stack) { stack.setLimits(steps, bytes); });
}

void ShowController::undo(int userUid)
{
    // A negative uid wraps in the cast: -1 looks for user 4294967295 and, finding no such stack,
    // does nothing.
    doOnUserStack(static_cast<std::uint32_t>(userUid), [](ShowCommandStack& stack) { stack.undo(); });
}

void ShowController::redo(int userUid)
{
    doOnUserStack(static_cast<std::uint32_t>(userUid), [](ShowCommandStack& stack) { stack.redo(); });
}

void ShowController::setClean()
{
    doForeach([](ShowCommandStack& stack) { stack.setClean(); });
}

void ShowController::resetClean()
{
    doForeach([](ShowCommandStack& stack) { stack.resetClean(); });
}

void ShowController::setIndex(int userUid, int idx)
{
    doOnUserStack(static_cast<std::uint32_t>(userUid), [idx](ShowCommandStack& stack) {
        // With three steps on the stack, -1 goes to 0 (all undone) and 99 to 3 (all redone).
        stack.setIndex(std::clamp(idx, 0, stack.count()));
    });
}

// Edits of an earlier run, taken over from the cache, are on no stack.
void ShowController::evaluateUnsavedChanged()
{
    // The question is canUndo, not isClean: setClean leaves the flag alone, while a stack undone
    // back to its start no longer counts.
    bool unsaved = _station && _station->openedWithUnsavedEdits();
    doForeach([&unsaved](ShowCommandStack& stack) { unsaved = unsaved || stack.canUndo(); });
    setUnsavedChanged(unsaved);
}

void ShowController::newShow()
{
    if (!_station)
        return;
    _station->newShow();
    clearStacks();
}

void ShowController::openShow(const QString& path)
{
    if (!_station)
        return;
    _station->openShow(path);
    clearStacks();
}

void ShowController::saveShow()
{
    if (_station && _station->saveShow())
        clearStacks();
}

void ShowController::saveShowAs(const QString& path)
{
    if (_station && _station->saveShowAs(path))
        clearStacks();
}

void ShowController::saveShowToCache()
{
    if (_station)
        _station->saveShowToCache();
}

bool ShowController::areEveryStackClean() const
{
    bool clean = true;
    doForeach([&clean](ShowCommandStack& stack) { clean = clean && stack.isClean(); });
    return clean;
}

bool ShowController::setUnsavedChanged(bool unsavedChanged)
{
    if (unsavedChanged == _unsavedChanged)
        return false;
    _unsavedChanged = unsavedChanged;
    // The station comes before the signal, so a listener that asks it finds it up to date.
    if (_station)
        _station->setEditsUnsaved(unsavedChanged);
    emit unsavedChangedChanged(unsavedChanged);
    return true;
}

void ShowController::injectStack(ShowCommandStack& stack) const
{
    // Setting the root empties the history, so no command outlives the tree it was made for.
    stack.setRoot(_show);
    stack.setStation(_station);
}

void ShowController::clearStacks()
{
    doForeach([](ShowCommandStack& stack) { stack.clear(); });
}

void ShowController::insertUser(std::uint32_t userUid)
{
    auto* stack = new ShowCommandStack(_stacks);
    stack->setUserUid(userUid);
    stack->setLimits(_undoSteps, _undoBytes);
    injectStack(*stack);
    // Appended last, so that whoever hears of the insertion finds the stack's user, limits, show
    // and station already set.
    _stacks->append(stack);
}

void ShowController::removeUser(std::uint32_t userUid)
{
    if (ShowCommandStack* stack = getUserStack(userUid))
        _stacks->remove(stack);
}

void ShowController::connectToUsers(UserList& users)
{
    connect(&users, &UserList::objectInserted, this, [this](QObject* user) { insertUser(uidOf(user)); });
    connect(&users, &UserList::objectRemoved, this, [this](QObject*, uint uid) { removeUser(uid); });
    connect(&users, &UserList::objectMoved, this, [this](QObject* user, uint from) {
        // The user already carries its new uid, so the old stack is found by `from`. Its history
        // is not carried over: the new stack starts empty at the end of the list.
        removeUser(from);
        insertUser(uidOf(user));
    });
    connect(&users, &UserList::objectSwapped, this, [this](QObject* first, QObject* second) {
        // Both stacks go before either is made anew. Inserting earlier would put two stacks of one
        // uid in the list, and getUserStack would return the older.
        removeUser(uidOf(first));
        removeUser(uidOf(second));
        insertUser(uidOf(first));
        insertUser(uidOf(second));
    });
    // The signals tell of later changes only; users already in the show get their stacks here.
    for (const auto& row : users.rows())
        insertUser(row.uid);
}

void ShowController::disconnectFromUsers(UserList& users)
{
    disconnect(&users, nullptr, this, nullptr);
    _stacks->clear();
}

} // namespace tesmir
