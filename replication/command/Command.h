#pragma once

#include "replication/serialization/IFlatbuffersSerializable.h"

#include <QUndoCommand>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace netrep::obj {
class ObjectNode;
}

namespace netrep::command {

class Stack;

// An undoable edit of a replicated tree. The stack that applies it stamps the tree's root,
// the editing user and the push time; undo and redo then run against those values.
// Main thread only, like the tree.
class Command : public QUndoCommand, public serialization::IFlatbuffersSerializable {
public:
    using ChildFunction = std::function<void(Command*)>;

    explicit Command(Command* parent = nullptr);
    explicit Command(const QString& text, Command* parent = nullptr);
    ~Command() override;

    // The undo text, built on first read when the command deferred it. Qt reads QUndoCommand's
    // own text, which the stack settles as the command enters its history.
    QString text() const;
    QString actionText() const;
    void setText(const QString& text);

    void undo() override;
    void redo() override;
    // The key, so that Qt's stack offers a merge exactly to commands of the same class.
    int id() const override;

    virtual void undo(obj::ObjectNode* root, const std::uint32_t& userUid);
    virtual void redo(obj::ObjectNode* root, const std::uint32_t& userUid);
    // Merge key of the concrete class; commands that may meet on one stack need distinct keys.
    virtual std::uint32_t key() const = 0;
    // Whether `mergeWith(other)` would accept, without changing anything. A command that merges
    // answers both the same way, so that a group can merge all its children or none.
    virtual bool canMergeWith(const QUndoCommand* other) const;

    // Rough bytes this command and its children hold, for the stack's memory bound. A class
    // that keeps values, snapshots or images adds them to the base's figure.
    virtual std::size_t memoryUse() const;

    std::int64_t timestamp() const { return _timestamp; }
    // Whether the last redo could not make its edit. A command that changes nothing is
    // obsolete too, without having failed.
    bool hasFailed() const { return _failed; }

    // Calls `function` with every child that is a command, first to last.
    void doOnChildren(const ChildFunction& function) const;
    // Redoes the command children first to last. When one fails, those done before it are
    // undone and the result is false.
    bool redoChildren();
    // Undoes the command children that took effect in the last redo, last to first, so that
    // later edits are taken back before the edits they build on.
    void undoChildren();

protected:
    obj::ObjectNode* rootObject() const { return _root; }
    std::uint32_t userUid() const { return _userUid; }
    // Marks the command obsolete because its redo could not make the edit.
    void fail();
    // Marks the command obsolete, as fail() does, because its undo or redo may not make its edit
    // for `reason`, and has the stack that applies it tell why (Stack::stepRefused).
    void refuse(const QString& reason);
    // Leaves the undo text to deferredText() until it is read, so that a drag step merged away
    // never builds one. Called from the constructor of the class that overrides deferredText;
    // a child builds its text at once, as nothing settles a child's text before Qt reads it.
    void deferText();
    virtual QString deferredText() const;
    // Builds a deferred text now: before a change of what the text is made from.
    void settleText() const;

private:
    friend class Stack;

    Command* commandChild(int index) const;
    void undoChildrenBefore(int end);

    const bool _child;
    bool _textDeferred = false;
    // Set by the stack while it walks its history to drop old steps: undo and redo do nothing.
    bool _held = false;
    obj::ObjectNode* _root = nullptr;
    Stack* _stack = nullptr;
    std::uint32_t _userUid = 0;
    std::int64_t _timestamp = 0;
    bool _failed = false;
};

} // namespace netrep::command
