#pragma once

#include "replication/command/IStack.h"

#include <QUndoStack>

#include <cstdint>

namespace netrep::obj {
class Object;
}

namespace netrep::command {

// One user's undo stack. With authority it stamps and applies pushed commands against its
// root; without, it hands them unstamped to its network stack. Main thread only.
class Stack : public QUndoStack, public IStack {
    Q_OBJECT
    Q_INTERFACES(netrep::command::IStack)

public:
    explicit Stack(QObject* parent = nullptr);
    ~Stack() override;

    IStack* networkStack() const { return _networkStack; }
    obj::Object* root() const { return _root; }
    std::uint32_t userUid() const { return _userUid; }

    // Each setter empties the history, so no command runs against other values than the ones
    // it was stamped with. A network stack whose chain of stacks leads back here is refused.
    bool setNetworkStack(IStack* networkStack);
    void setRoot(obj::Object* root);
    // Returns whether the uid changed. Virtual, so that a stack that publishes its user's uid
    // sees every change of it.
    virtual bool setUserUid(std::uint32_t userUid);

    bool hasAuthority() const override;
    void push(Command* command) override;
    // Stamps root, user and time on `command` and on every command below it.
    void injectCommand(Command* command) const;

private:
    // Builds the deferred texts of the commands on either side of the history's index.
    void settleTexts(int index) const;
    bool forwardsBackHere(IStack* networkStack) const;

    IStack* _networkStack = nullptr;
    obj::Object* _root = nullptr;
    std::uint32_t _userUid = 0;
    // Set while this stack asks or pushes down its chain: meeting it again means a cycle.
    mutable bool _asking = false;
    bool _forwarding = false;
};

} // namespace netrep::command
