#pragma once

#include "replication/command/BaseMethodCommand.h"

namespace netrep::command {

// A method command on objects of class T. The concrete class overrides the methods it
// supports; the others drop the command from the history and leave the object alone.
template <class T>
class MethodCommand : public BaseMethodCommand {
public:
    using BaseMethodCommand::BaseMethodCommand;
    using Command::redo;
    using Command::undo;

    void undo(obj::ObjectNode* root, const std::uint32_t& userUid) override
    {
        if (T* object = _path.find<T>(root))
            undoMethod(object, userUid);
        else
            setObsolete(true);
    }

    void redo(obj::ObjectNode* root, const std::uint32_t& userUid) override
    {
        if (T* object = _path.find<T>(root))
            redoMethod(object, userUid);
        else
            fail();
    }

    virtual void undoMethod(T*, const std::uint32_t&) { setObsolete(true); }
    virtual void redoMethod(T*, const std::uint32_t&) { fail(); }
};

} // namespace netrep::command
