#include "replication/command/Stack.h"

#include "replication/Logger.h"
#include "replication/Timestamp.h"
#include "replication/command/Command.h"

#include <QScopedValueRollback>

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

void Stack::setRoot(obj::Object* root)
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
}

void Stack::injectCommand(Command* command) const
{
    if (!_root || !command)
        return;
    command->_root = _root;
    command->_timestamp = Timestamp::now();
    command->_userUid = _userUid;
    command->doOnChildren([this](Command* child) { injectCommand(child); });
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
