#pragma once

#include "commands/ShowPropertyCommand.h"
#include "commands/TakenName.h"
#include "model/show/OscNameOwner.h"
#include "replication/command/PropertyCommand.h"

#include <functional>

namespace tesmir::command {

// The property of one class, read and written as a held value (PropertyValue's form).
template <class Object, class T, auto Getter, auto Setter>
struct HeldProperty {
    static bool read(const netrep::obj::ObjectNode* object, QVariant& value)
    {
        const auto* typed = dynamic_cast<const Object*>(object);
        if (typed)
            value = netrep::command::PropertyValue<T>::wrap(std::invoke(Getter, *typed));
        return typed != nullptr;
    }

    static bool write(netrep::obj::ObjectNode* object, const QVariant& value)
    {
        auto* typed = dynamic_cast<Object*>(object);
        return typed && std::invoke(Setter, *typed, netrep::command::PropertyValue<T>::unwrap(value));
    }
};

// Whether the object, of a class that tells, holds its value as a secret (`isValueSecret()`).
template <class Object>
bool holdsSecret(const netrep::obj::ObjectNode* object)
{
    const auto* typed = dynamic_cast<const Object*>(object);
    return typed && typed->isValueSecret();
}

// The secret test of a class whose objects are asked; none for the others.
template <class Object, bool AsksObject>
inline constexpr PropertyAccess::SecretTest SECRET_TEST = nullptr;
template <class Object>
inline constexpr PropertyAccess::SecretTest SECRET_TEST<Object, true> = &holdsSecret<Object>;

// The name test of a class whose name is held apart: against the other items of its list.
template <class Object>
QString takenNameOf(const netrep::obj::ObjectNode* object, const QVariant& name, Step step,
    const netrep::command::Command& command)
{
    const auto* typed = dynamic_cast<const Object*>(object);
    const auto* list = typed ? listOf(*typed) : nullptr;
    return list ? takenNameRefusal(step, command, *list, name.toString(), typed->uid()) : QString();
}

// The name test of a property that is a name held apart (the catalogue's name gate); none for the
// others.
template <class Object, bool HeldName>
inline constexpr PropertyAccess::NameTest NAME_TEST = nullptr;
template <class Object>
inline constexpr PropertyAccess::NameTest NAME_TEST<Object, true> = &takenNameOf<Object>;

template <class Object, class T, auto Getter, auto Setter, std::uint32_t Key, const char* Label, bool AsksObject,
    bool HeldName>
inline constexpr PropertyAccess PROPERTY_ACCESS{Key, Label, &HeldProperty<Object, T, Getter, Setter>::read,
    &HeldProperty<Object, T, Getter, Setter>::write, &netrep::command::PropertyValue<T>::exact,
    SECRET_TEST<Object, AsksObject>, NAME_TEST<Object, HeldName>};

// A property command class of the show, one declaration (`Label` names a constant text):
//   inline constexpr char SET_AREA_AREA[] = "Set Area Size & Position";
//   using SetAreaArea = SetCommand<Area, QRect, &Area::area, &Area::setArea,
//       SHOW_COMMAND_KEYS["SetAreaArea"], SET_AREA_AREA>;
// `Getter` is a const member function returning the value, `Setter` a member function taking it
// and returning true when the value changed. All behaviour is ShowPropertyCommand's; `KindOf`
// picks the text and who may apply it; `HeldName` marks a name held apart in its list.
template <class Object, class T, auto Getter, auto Setter, std::uint32_t Key, const char* Label,
    ShowPropertyCommand::Kind KindOf = ShowPropertyCommand::Kind::Plain, bool HeldName = false>
class SetCommand : public ShowPropertyCommand {
public:
    static constexpr std::uint32_t KEY = Key;

    SetCommand(netrep::obj::Path path, const T& value, netrep::command::Command* parent = nullptr);
};

// Out of the class, so that a class instantiated once in the catalogue's sources is only called
// elsewhere.
template <class Object, class T, auto Getter, auto Setter, std::uint32_t Key, const char* Label,
    ShowPropertyCommand::Kind KindOf, bool HeldName>
SetCommand<Object, T, Getter, Setter, Key, Label, KindOf, HeldName>::SetCommand(
    netrep::obj::Path path, const T& value, netrep::command::Command* parent)
    : ShowPropertyCommand(std::move(path), netrep::command::PropertyValue<T>::wrap(value),
        PROPERTY_ACCESS<Object, T, Getter, Setter, Key, Label, KindOf == ShowPropertyCommand::Kind::ObjectSecret, HeldName>,
        KindOf, parent)
{
}

} // namespace tesmir::command
