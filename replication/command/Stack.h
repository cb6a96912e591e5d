#pragma once

#include "replication/command/IStack.h"

#include <QUndoStack>

#include <cstddef>
#include <cstdint>

namespace netrep::obj {
class ObjectNode;
}

namespace netrep::command {

// One user's undo stack. With authority it stamps and applies pushed commands against its
// root; without, it hands them unstamped to its network stack. Its history is bounded in steps
// and in the memory its commands hold: beyond either bound the oldest applied steps go until it
// is a tenth under it; the newest always stays. Main thread only.
class Stack : public QUndoStack, public IStack {
    Q_OBJECT
    Q_INTERFACES(netrep::command::IStack)

public:
    static constexpr int DEFAULT_STEP_LIMIT = 1000;
    static constexpr std::size_t DEFAULT_MEMORY_LIMIT = std::size_t{64} << 20;

    explicit Stack(QObject* parent = nullptr);
    ~Stack() override;

    IStack* networkStack() const { return _networkStack; }
    obj::ObjectNode* root() const { return _root; }
    std::uint32_t userUid() const { return _userUid; }

    // Each setter empties the history, so no command runs against other values than the ones
    // it was stamped with. A network stack whose chain of stacks leads back here is refused.
    bool setNetworkStack(IStack* networkStack);
    void setRoot(obj::ObjectNode* root);
    // Returns whether the uid changed. Virtual, so that a stack that publishes its user's uid
    // sees every change of it.
    virtual bool setUserUid(std::uint32_t userUid);

    int stepLimit() const { return _stepLimit; }
    std::size_t memoryLimit() const { return _memoryLimit; }
    // Takes effect at once. A bound below 1 is raised to 1: a history is never unbounded.
    void setLimits(int steps, std::size_t bytes);
    // What the history's commands hold, as they estimate it.
    std::size_t memoryUse() const;

    bool hasAuthority() const override;
    void push(Command* command) override;
    // Stamps root, user, time and this stack on `command` and on every command below it.
    void injectCommand(Command* command);

signals:
    // An undo or redo of a step (or of a part of one) did not make its edit, for `reason`; the step
    // is obsolete, so the history drops it as it drops every step that cannot apply. Emitted
    // while the undo or redo runs: a receiver edits nothing through this stack.
    void stepRefused(const QString& reason);

private:
    friend class Command;

    // Logs the reason and emits stepRefused.
    void announceRefusal(const QString& reason);
    // Builds the deferred texts of the commands on either side of the history's index.
    void settleTexts(int index) const;
    bool forwardsBackHere(IStack* networkStack) const;
    // Drops the oldest applied steps until the history is within its bounds.
    void trim();
    void dropOldest(int steps);

    IStack* _networkStack = nullptr;
    obj::ObjectNode* _root = nullptr;
    std::uint32_t _userUid = 0;
    // Set while this stack asks or pushes down its chain: meeting it again means a cycle.
    mutable bool _asking = false;
    bool _forwarding = false;
    int _stepLimit = DEFAULT_STEP_LIMIT;
    std::size_t _memoryLimit = DEFAULT_MEMORY_LIMIT;
};

} // namespace netrep::command
