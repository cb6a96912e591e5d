#pragma once

#include <QtPlugin>

namespace netrep::command {

class Command;

// Where edits are pushed: a stack that applies them, or a sink that forwards them.
class IStack {
public:
    virtual ~IStack() = default;
    // Takes ownership of `command`: applies it, forwards it or destroys it.
    virtual void push(Command* command) = 0;
    // True when commands pushed here may be applied on this station.
    virtual bool hasAuthority() const = 0;
};

} // namespace netrep::command

Q_DECLARE_INTERFACE(netrep::command::IStack, "IStack")
