#pragma once

#include <QString>

namespace netudp::testing {

// A named network namespace made for one test program and removed with it. Nothing sent in
// it can leave the machine: its only links are the veth pairs the test adds.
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

private:
    QString _name;
    bool _valid = false;
};

} // namespace netudp::testing
