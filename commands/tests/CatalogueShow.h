#pragma once

#include "commands/ShowCommandStack.h"
#include "model/show/Show.h"
#include "replication/obj/Path.h"

#include <map>
#include <string>

namespace tesmir::command::test {

// A show holding one object of each class that a property command edits and an item in each
// edited list, with the path of each by its name in the catalogue ("Target", "TargetList"),
// and the administrator's stack on it.
class CatalogueShow {
public:
    CatalogueShow();

    // The path of the object or list of that name in the catalogue.
    const netrep::obj::Path& path(const std::string& name) const { return _paths.at(name); }
    netrep::obj::ObjectNode* object(const std::string& name) { return path(name).find(&show); }

    Show show;
    ShowCommandStack stack;

private:
    void add(const std::string& name, const netrep::obj::ObjectNode* object);

    std::map<std::string, netrep::obj::Path> _paths;
};

} // namespace tesmir::command::test
