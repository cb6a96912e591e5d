#pragma once

#include <QString>

#include <string>

namespace common::testing {

// A network namespace for tests, so nothing they send can reach a real network. Either a named
// one made for one test program and removed with it (its only links are the veth pairs the test
// adds), or, through enterPrivate, an anonymous one the calling thread moves into for good.
// Both need root.
class NetworkNamespace {
public:
    explicit NetworkNamespace(const QString& name);
    ~NetworkNamespace();
    NetworkNamespace(const NetworkNamespace&) = delete;
    NetworkNamespace& operator=(const NetworkNamespace&) = delete;

    bool isValid() const { return _valid; }
    const QString& name() const { return _name; }
    // Runs `ip -n <name> <arguments>`.
    bool ip(const QString& arguments) const;
    // Moves the calling thread (and the threads it starts later) into the namespace.
    bool enter() const;
    // Moves the calling thread back into the namespace the program started in.
    static bool leave();

    // Moves the calling thread (and the threads it starts later) into a namespace of its own
    // with only the loopback interface, up and able to multicast. False with the reason when
    // the namespace cannot be made.
    static bool enterPrivate(std::string& why);

private:
    QString _name;
    bool _valid = false;
};

} // namespace common::testing
