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

// How a property of type T is held in a command's variants: wrapped as itself, except that a
// 16-bit unsigned value is widened to an int (so that its text and its buffer form are a
// number's), and a QVariant property holds its value as it is.
template <class T>
struct PropertyValue {
    static QVariant wrap(const T& value) { return QVariant::fromValue(value); }
    static T unwrap(const QVariant& held) { return held.value<T>(); }
    static QVariant exact(const QVariant& value) { return exactVariant<T>(value); }
};

template <>
struct PropertyValue<unsigned short> {
    static QVariant wrap(const unsigned short& value) { return QVariant(static_cast<int>(value)); }
    static unsigned short unwrap(const QVariant& held) { return static_cast<unsigned short>(held.toUInt()); }
    static QVariant exact(const QVariant& value)
    {
        const QVariant held = exactVariant<int>(value);
        return held.isValid() && held.toInt() >= 0 && held.toInt() <= 0xFFFF ? held : QVariant();
    }
};

template <>
struct PropertyValue<QVariant> {
    static QVariant wrap(const QVariant& value) { return value; }
    static QVariant unwrap(const QVariant& held) { return held; }
    static QVariant exact(const QVariant& value) { return value; }
};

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
        : BasePropertyCommand(std::move(path), PropertyValue<T>::wrap(value), parent)
    {
    }

    using Command::redo;
    using Command::undo;

    std::uint32_t key() const override { return Key; }

    // Changing nothing leaves no undo step.
    void redo(obj::ObjectNode* root, const std::uint32_t&) override
    {
        Object* object = _path.find<Object>(root);
        if (!object) {
            fail();
            return;
        }
        _oldValue = currentValue(*object);
        if (!std::invoke(Setter, *object, PropertyValue<T>::unwrap(_newValue)))
            setObsolete(true);
    }

    // A property changed by someone else since is left as it is, and the step is dropped.
    void undo(obj::ObjectNode* root, const std::uint32_t&) override
    {
        Object* object = _path.find<Object>(root);
        if (!object || !sameValue(currentValue(*object), _newValue)) {
            setObsolete(true);
            return;
        }
        std::invoke(Setter, *object, PropertyValue<T>::unwrap(_oldValue));
    }

protected:
    QVariant exactValue(const QVariant& value) const override { return PropertyValue<T>::exact(value); }

private:
    static QVariant currentValue(const Object& object) { return PropertyValue<T>::wrap(std::invoke(Getter, object)); }
};

} // namespace netrep::command
