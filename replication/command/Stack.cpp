#include "replication/command/Stack.h"

#include "replication/Logger.h"
#include "replication/Timestamp.h"
#include "replication/command/Command.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace netrep::command {

// Qt emits indexChanged before it reads the undo and redo texts, and this connection is the
// first: a deferred text is settled before anyone reads it through QUndoCommand.
Stack::Stack(QObject* parent)
    : QUndoStack(parent)
{
    connect(this, &QUndoStack::indexChanged, this, &Stack::settleTexts, Qt::DirectConnection);
}

// QUndoStack's destructor clears the history and signals an index of its own, after this part
// is gone.
Stack::~Stack()
{
    disconnect(this, &QUndoStack::indexChanged, this, &Stack::settleTexts);
}

bool Stack::setNetworkStack(IStack* networkStack)
{
    if (forwardsBackHere(networkStack)) {
        Logger::COMMAND->error("[{}] Refuse network stack {}: its chain of stacks leads back here",
            static_cast<const void*>(this), static_cast<const void*>(networkStack));
        return false;
    }
    _networkStack = networkStack;
    clear();
    return true;
}

void Stack::setRoot(obj::ObjectNode* root)
{
    _root = root;
    clear();
}

bool Stack::setUserUid(std::uint32_t userUid)
{
    const bool changed = userUid != _userUid;
    _userUid = userUid;
    clear();
    return changed;
}

bool Stack::hasAuthority() const
{
    if (!_networkStack)
        return true;
    if (_asking) {
        Logger::COMMAND->error("[{}] Network stacks ask each other in a cycle: no authority",
            static_cast<const void*>(this));
        return false;
    }
    QScopedValueRollback<bool> asking(_asking, true);
    return _networkStack->hasAuthority();
}

void Stack::push(Command* command)
{
    if (!command)
        return;
    if (_forwarding) {
        Logger::COMMAND->error("[{}] Drop a command that came back through a cycle of network stacks",
            static_cast<const void*>(this));
        delete command;
        return;
    }
    if (!hasAuthority()) {
        if (!_networkStack) {
            delete command;
            return;
        }
        QScopedValueRollback<bool> forwarding(_forwarding, true);
        _networkStack->push(command);
        return;
    }
    if (!_root) {
        delete command;
        return;
    }
    injectCommand(command);
    QUndoStack::push(command);
    trim();
}

void Stack::setLimits(int steps, std::size_t bytes)
{
    _stepLimit = std::max(1, steps);
    _memoryLimit = std::max<std::size_t>(1, bytes);
    trim();
}

std::size_t Stack::memoryUse() const
{
    std::size_t bytes = 0;
    for (int at = 0; at < count(); ++at) {
        if (const auto* entry = dynamic_cast<const Command*>(command(at)))
            bytes += entry->memoryUse();
    }
    return bytes;
}

void Stack::trim()
{
    std::vector<std::size_t> sizes;
    std::size_t total = 0;
    for (int at = 0; at < count(); ++at) {
        const auto* entry = dynamic_cast<const Command*>(command(at));
        sizes.push_back(entry ? entry->memoryUse() : 0);
        total += sizes.back();
    }
    // Past a bound the history goes a tenth under it, so that a flood of edits walks it only
    // once in so many pushes.
    const int steps = count() > _stepLimit ? _stepLimit - _stepLimit / 10 : count();
    const std::size_t bytes = total > _memoryLimit ? _memoryLimit - _memoryLimit / 10 : total;
    int drop = count() - steps;
    for (int at = 0; at < drop; ++at)
        total -= sizes[std::size_t(at)];
    while (total > bytes && drop < count() - 1)
        total -= sizes[std::size_t(drop++)];
    // Only applied steps can go: an undone one is what the steps above it are redone upon.
    drop = std::min(drop, index());
    if (drop > 0)
        dropOldest(drop);
}

// Qt's stack drops old commands only by a count fixed while it is empty. So the history is
// walked down and back up with every command held, applying nothing, and the oldest steps are
// marked obsolete, which makes Qt delete them on the way down. Signals wait for the end.
void Stack::dropOldest(int steps)
{
    // Only the marked steps may go on the way: a foreign or obsolete entry stops the walk.
    std::vector<Command*> entries;
    for (int at = 0; at < count(); ++at) {
        auto* entry = dynamic_cast<Command*>(const_cast<QUndoCommand*>(command(at)));
        if (!entry || entry->isObsolete())
            return;
        entries.push_back(entry);
    }
    const int top = index() - steps;
    const int clean = cleanIndex();
    const bool wasClean = isClean();
    {
        const QSignalBlocker quiet(this);
        for (std::size_t at = 0; at < entries.size(); ++at) {
            entries[at]->_held = true;
            if (at < std::size_t(steps))
                entries[at]->setObsolete(true);
        }
        setIndex(0);
        if (clean >= steps) {
            setIndex(clean - steps);
            setClean();
        } else {
            resetClean();
        }
        setIndex(top);
        for (std::size_t at = std::size_t(steps); at < entries.size(); ++at)
            entries[at]->_held = false;
    }
    Logger::COMMAND->debug("[{}] Dropped the {} oldest undo steps", static_cast<const void*>(this), steps);
    emit indexChanged(index());
    emit canUndoChanged(canUndo());
    emit undoTextChanged(undoText());
    emit canRedoChanged(canRedo());
    emit redoTextChanged(redoText());
    if (isClean() != wasClean)
        emit cleanChanged(isClean());
}

void Stack::injectCommand(Command* command)
{
    if (!_root || !command)
        return;
    command->_root = _root;
    command->_stack = this;
    command->_timestamp = Timestamp::now();
    command->_userUid = _userUid;
    command->doOnChildren([this](Command* child) { injectCommand(child); });
}

void Stack::announceRefusal(const QString& reason)
{
    Logger::COMMAND->warn("[{}] {}", static_cast<const void*>(this), reason.toStdString());
    emit stepRefused(reason);
}

void Stack::settleTexts(int index) const
{
    for (const int at : {index - 1, index}) {
        if (const auto* entry = dynamic_cast<const Command*>(command(at)))
            entry->settleText();
    }
}

bool Stack::forwardsBackHere(IStack* networkStack) const
{
    for (auto* next = dynamic_cast<const Stack*>(networkStack); next;
         next = dynamic_cast<const Stack*>(next->_networkStack)) {
        if (next == this)
            return true;
    }
    return false;
}

} // namespace netrep::command
