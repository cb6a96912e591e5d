#pragma once

#include "replication/obj/List_.h"
#include "replication/obj/Path.h"

namespace netrep::command {

// A list operation over `ListClass`, a QML list class, on top of the base that holds and
// serialises its data; `Key` is the class's merge key from the program's table of command
// keys. Undo and redo first find the list at the base's path from the stamped root; when there
// is none, the command fails and the stack drops it.
template <class Base, class ListClass, std::uint32_t Key>
class ListCommand : public Base {
public:
    static constexpr std::uint32_t KEY = Key;

    using Item = typename ListClass::Item;
    using Items = obj::List_<Item>;
    using Base::Base;
    using Base::redo;
    using Base::undo;

    std::uint32_t key() const override { return Key; }

    void redo(obj::Object* root, const std::uint32_t&) override
    {
        if (ListClass* list = target(root))
            redoOn(*list);
    }

    void undo(obj::Object* root, const std::uint32_t&) override
    {
        if (ListClass* list = target(root))
            undoOn(*list);
    }

protected:
    virtual void redoOn(ListClass& list) = 0;
    virtual void undoOn(ListClass& list) = 0;

private:
    ListClass* target(obj::Object* root)
    {
        auto* list = this->_listPath.template find<ListClass>(root);
        if (!list)
            this->fail();
        return list;
    }
};

} // namespace netrep::command
