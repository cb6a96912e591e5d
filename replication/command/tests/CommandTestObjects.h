/*
 * Supplies what the command tests share: a replicated object with two properties, the table of
 * test keys and two property commands built from it. The commands reach the object through the
 * getter and setter given as template arguments, and each takes its key from the table by name. A
 * new test command class needs an entry in the table first.
 */
#pragma once

#include "replication/Logger.h"
#include "replication/command/Command.h"
#include "replication/command/CommandKeys.h"
#include "replication/command/PropertyCommand.h"
#include "replication/obj/ObjectNode.h"
#include "replication/obj/Path.h"
#include "replication/tests/LogCapture.h"

#include <memory>
#include <vector>

namespace netrep::command::test {

// A replicated object with two plain properties; owns the children it adds.
class Target : public obj::ObjectNode {
public:
    ~Target() override
    {
        // Both calls belong in the destructor body: members, including the owned children, are
        // destroyed only after it ends, so the children are unregistered while they still exist.
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }

    // The vector owns the child and the caller gets a borrowed pointer. It stays good when the
    // vector grows, since only the unique_ptr moves.
    Target* add(std::uint32_t uid)
    {
        owned.push_back(std::make_unique<Target>());
        registerReplicatedChild(uid, owned.back().get());
        return owned.back().get();
    }

    double position() const { return _position; }
    // Returns true only when the value changed; setting the current value again gives false.
    bool setPosition(const double& position)
    {
        if (_position == position)
            return false;
        _position = position;
        return true;
    }

    int level() const { return _level; }
    bool setLevel(const int& level)
    {
        if (_level == level)
            return false;
        _level = level;
        return true;
    }

    std::vector<std::unique_ptr<Target>> owned;

private:
    double _position = 0;
    int _level = 0;
};

// Every command class of the tests, keyed the way the program keys its own.
inline constexpr auto TEST_COMMAND_KEYS = commandKeys(namedKey("SetPosition"), namedKey("SetLevel"),
    namedKey("DragMacro"), namedKey("Reload"), namedKey("AppendFolder"), namedKey("InsertFolder"),
    namedKey("MoveFolder"), namedKey("SwapFolders"), namedKey("EraseFolder"), namedKey("ClearFolders"),
    namedKey("ClearStubborn"), namedKey("ClearLeaves"), namedKey("SetHeld"));
// Joined with the library's table, so a test key equal to a library key stops the build too.
static_assert((LIBRARY_COMMAND_KEYS + TEST_COMMAND_KEYS).unique(), "two test command classes share a merge key");

// Two property classes: same object class, different keys.
using SetPosition =
    PropertyCommand<Target, double, &Target::position, &Target::setPosition, TEST_COMMAND_KEYS["SetPosition"]>;
using SetLevel = PropertyCommand<Target, int, &Target::level, &Target::setLevel, TEST_COMMAND_KEYS["SetLevel"]>;

inline SetPosition* setPosition(const obj::Path& path, double value, bool mergeable, Command* parent = nullptr)
{
    auto* command = new SetPosition(path, value, parent);
    command->mergeable = mergeable;
    return command;
}

using netrep::test::LogCapture;

} // namespace netrep::command::test
