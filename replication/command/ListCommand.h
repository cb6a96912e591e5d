#pragma once

#include "replication/obj/ObjectList.h"
#include "replication/obj/Path.h"

namespace netrep::command {

// A list operation over `ListClass`, a QML list class, on top of the base that holds and
// serialises its data. Undo and redo first find the list at the base's path from the stamped
// root; when there is none, the command fails and the stack drops it. The merge key is left to
// the concrete class (KeyedCommand), so that classes that differ only in their key share one
// body.
template <class Base, class ListClass>
class ListCommand : public Base {
public:
    using Item = typename ListClass::Item;
    using Items = obj::ObjectList<Item>;
    using Base::Base;
    using Base::redo;
    using Base::undo;

    void redo(obj::ObjectNode* root, const std::uint32_t&) override
    {
        if (ListClass* list = target(root))
            redoOn(*list);
    }

    void undo(obj::ObjectNode* root, const std::uint32_t&) override
    {
        if (ListClass* list = target(root))
            undoOn(*list);
    }

protected:
    virtual void redoOn(ListClass& list) = 0;
    virtual void undoOn(ListClass& list) = 0;

private:
    ListClass* target(obj::ObjectNode* root)
    {
        auto* list = this->_listPath.template find<ListClass>(root);
        if (!list)
            this->fail();
        return list;
    }
};

} // namespace netrep::command
