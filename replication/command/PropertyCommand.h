#pragma once

#include "replication/command/BasePropertyCommand.h"

#include <functional>

namespace netrep::command {

// `value` as a T when it converts to T and back to itself; invalid otherwise (2.7 for an int).
template <class T>
QVariant exactVariant(const QVariant& value)
{
    const int type = qMetaTypeId<T>();
    if (value.userType() == type)
        return value;
    QVariant converted = value;
    if (!value.isValid() || !converted.convert(type))
        return {};
    QVariant back = converted;
    if (!back.convert(value.userType()) || !sameValue(back, value))
        return {};
    return converted;
}

// A property command bound to one property of one object class: `Getter` is a const member
// function returning the value, `Setter` a member function taking it by const reference and
// returning true when the value changed, `Key` the class's merge key from the program's table
// of command keys. A property command class is one declaration:
//   using SetTargetPrediction = PropertyCommand<Target, bool, &Target::prediction,
//       &Target::setPrediction, SHOW_COMMAND_KEYS["SetTargetPrediction"]>;
template <class Object, class T, auto Getter, auto Setter, std::uint32_t Key>
class PropertyCommand : public BasePropertyCommand {
public:
    static constexpr std::uint32_t KEY = Key;

    PropertyCommand(obj::Path path, const T& value, Command* parent = nullptr)
        : BasePropertyCommand(std::move(path), QVariant::fromValue(value), parent)
    {
    }

    using Command::redo;
    using Command::undo;

    std::uint32_t key() const override { return Key; }

    // Changing nothing leaves no undo step.
    void redo(obj::Object* root, const std::uint32_t&) override
    {
        Object* object = _path.find<Object>(root);
        if (!object) {
            fail();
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
        if (!object || !sameValue(currentValue(*object), _newValue)) {
            setObsolete(true);
            return;
        }
        std::invoke(Setter, *object, _oldValue.template value<T>());
    }

protected:
    QVariant exactValue(const QVariant& value) const override { return exactVariant<T>(value); }

private:
    static QVariant currentValue(const Object& object) { return QVariant::fromValue<T>(std::invoke(Getter, object)); }
};

} // namespace netrep::command
