#pragma once

#include "commands/generated/Catalogue.h"

#include <QVariant>

#include <cstdint>

namespace tesmir::command::test {

using netrep::command::Command;
using netrep::obj::Path;

// One class of the catalogue.
struct CatalogueClass {
    const char* family;
    const char* name;
    // The class whose key it answers with, when not its own ("").
    const char* keyOf;
    bool twin;
};

// A property row: what the table declares, and the command and getter it generates.
struct PropertyRow {
    const char* name;
    const char* object;
    const char* type;
    int group;
    const char* label;
    bool twin;
    const char* flag;
    std::uint32_t key;
    netrep::command::BasePropertyCommand* (*make)(const Path& path, const QVariant& value);
    // The property's value as its command holds it; invalid for an object of another class.
    QVariant (*get)(const netrep::obj::ObjectNode* object);
};

template <class SetClass, class T>
netrep::command::BasePropertyCommand* makeCommand(const Path& path, const QVariant& value)
{
    return new SetClass(path, netrep::command::PropertyValue<T>::unwrap(value));
}

template <class Object, class T, auto Getter>
QVariant readProperty(const netrep::obj::ObjectNode* object)
{
    const auto* typed = dynamic_cast<const Object*>(object);
    return typed ? netrep::command::PropertyValue<T>::wrap((typed->*Getter)()) : QVariant();
}

// A list row: the element kind of its texts and its six commands.
struct ListRow {
    const char* name;
    const char* element;
    // False for a list only macros edit: the user controller has no slots for it.
    bool hasSlots;
    // The number of items; -1 for an object of another class.
    int (*count)(const netrep::obj::ObjectNode* list);
    Command* (*append)(const Path& list, const QString& json);
    Command* (*insert)(const Path& list, std::uint32_t uid, const QString& json);
    Command* (*move)(const Path& list, std::uint32_t from, std::uint32_t to);
    Command* (*swap)(const Path& list, std::uint32_t first, std::uint32_t second);
    Command* (*erase)(const Path& list, std::uint32_t uid);
    Command* (*clear)(const Path& list);
};

template <class List, class Append, class Insert, class Move, class Swap, class Erase, class Clear>
constexpr ListRow listCommands(const char* name, const char* element, bool hasSlots)
{
    return {name, element, hasSlots,
        [](const netrep::obj::ObjectNode* list) {
            const auto* typed = dynamic_cast<const List*>(list);
            return typed ? static_cast<int>(typed->rows().size()) : -1;
        },
        [](const Path& p, const QString& json) -> Command* { return new Append(p, json); },
        [](const Path& p, std::uint32_t uid, const QString& json) -> Command* { return new Insert(p, uid, json); },
        [](const Path& p, std::uint32_t a, std::uint32_t b) -> Command* { return new Move(p, a, b); },
        [](const Path& p, std::uint32_t a, std::uint32_t b) -> Command* { return new Swap(p, a, b); },
        [](const Path& p, std::uint32_t uid) -> Command* { return new Erase(p, uid); },
        [](const Path& p) -> Command* { return new Clear(p); }};
}

} // namespace tesmir::command::test

#include "commands/generated/CatalogueTestTable.h"
