#pragma once

#include "commands/generated/Catalogue.h"

#include <QVariant>

#include <cstdint>
#include <string>
#include <vector>

namespace tesmir::command::test {

using netrep::command::Command;
using netrep::obj::Path;

// One class of the catalogue.
struct CatalogueClass {
    std::string family;
    std::string name;
    // The class whose key it answers with, when not its own.
    std::string keyOf;
    bool twin;
};

// A property row: what the table declares, and the command and getter it generates.
struct PropertyRow {
    std::string name;
    std::string object;
    std::string type;
    int group;
    std::string label;
    bool twin;
    std::string flag;
    std::uint32_t key;
    netrep::command::BasePropertyCommand* (*make)(const Path& path, const QVariant& value);
    // The property's value as its command holds it; invalid for an object of another class.
    QVariant (*get)(const netrep::obj::Object* object);
};

// A list row: the element kind of its texts and its six commands.
struct ListRow {
    std::string name;
    std::string element;
    // The number of items; -1 for an object of another class.
    int (*count)(const netrep::obj::Object* list);
    Command* (*append)(const Path& list, const QString& json);
    Command* (*insert)(const Path& list, std::uint32_t uid, const QString& json);
    Command* (*move)(const Path& list, std::uint32_t from, std::uint32_t to);
    Command* (*swap)(const Path& list, std::uint32_t first, std::uint32_t second);
    Command* (*erase)(const Path& list, std::uint32_t uid);
    Command* (*clear)(const Path& list);
};

} // namespace tesmir::command::test

#include "commands/generated/CatalogueTestTable.h"
