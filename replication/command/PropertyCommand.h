#pragma once

#include "replication/command/BasePropertyCommand.h"

#include <functional>

namespace netrep::command {

// A property command bound to one property of one object class: `Getter` is a const member
// function returning the value, `Setter` a member function taking it by const reference and
// returning true when the value changed.
template <class Object, class T, auto Getter, auto Setter>
class PropertyCommand : public BasePropertyCommand {
public:
    PropertyCommand(obj::Path path, const T& value, Command* parent = nullptr)
        : BasePropertyCommand(std::move(path), QVariant::fromValue(value), parent)
    {
    }

    using Command::redo;
    using Command::undo;

    // Changing nothing leaves no undo step.
    void redo(obj::Object* root, const std::uint32_t&) override
    {
        Object* object = _path.find<Object>(root);
        if (!object) {
            setObsolete(true);
            return;
        }
        _oldValue = currentValue(*object);
        if (!std::invoke(Setter, *object, _newValue.template value<T>()))
            setObsolete(true);
    }

    // A property changed by someone else since is left as it is, and the step is dropped.
    void undo(obj::Object* root, const std::uint32_t&) override
    {
        Object* object = _path.find<Object>(root);
        if (!object || currentValue(*object) != _newValue) {
            setObsolete(true);
            return;
        }
        std::invoke(Setter, *object, _oldValue.template value<T>());
    }

private:
    static QVariant currentValue(const Object& object) { return QVariant::fromValue<T>(std::invoke(Getter, object)); }
};

} // namespace netrep::command
