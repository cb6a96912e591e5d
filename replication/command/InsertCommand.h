#pragma once

#include "replication/command/BaseInsertCommand.h"
#include "replication/command/KeyedCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Creates an item in a list of class `ListClass`; undo erases it again.
template <class ListClass>
class InsertOperation : public ListCommand<BaseInsertCommand, ListClass> {
public:
    using Item = typename ListClass::Item;

    InsertOperation(const obj::Path& listPath, const std::uint32_t& uid, const QString& json, Command* parent = nullptr)
        : ListCommand<BaseInsertCommand, ListClass>(listPath, uid, json, parent)
    {
    }

    // Local uid of the item the last redo created; 0 before and after undo.
    std::uint32_t insertedUid() const { return _insertedUid; }

protected:
    // The JSON text reaches the item as property values, set before the item is registered.
    void redoOn(ListClass& list) override
    {
        obj::ObjectList<Item>& items = list;
        const auto init = [this](Item* item) { this->readPropertyFromJson(item); };
        Item* created = this->_uid != 0 ? items.insert(this->_uid, init) : items.append(init);
        if (created)
            _insertedUid = created->obj::ObjectNode::uid();
        else
            this->fail();
    }

    void undoOn(ListClass& list) override
    {
        if (_insertedUid == 0) {
            this->setObsolete(true);
            return;
        }
        obj::ObjectList<Item>& items = list;
        const bool erased = items.eraseImpl(_insertedUid);
        _insertedUid = 0;
        if (!erased)
            this->setObsolete(true);
    }

    std::uint32_t _insertedUid = 0;
};

template <class ListClass, std::uint32_t Key>
using InsertCommand = KeyedCommand<InsertOperation<ListClass>, Key>;

} // namespace netrep::command
