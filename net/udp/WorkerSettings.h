#pragma once

#include <QString>

#include <set>

namespace netudp {

// What a worker is started with: the socket's settings at its start (see Socket::start).
struct WorkerSettings {
    // Milliseconds between a failure and the restart.
    qulonglong watchdogTimeout = 5000;
    // Address the receiving socket binds to; empty means any address.
    QString rxAddress;
    ushort rxPort = 0;
    // Local port of the sending socket; 0 lets the system choose.
    ushort txPort = 0;
    bool separateRxTxSockets = false;
    std::set<QString> multicastGroups;
    // Empty means every available interface.
    std::set<QString> multicastListeningInterfaces;
    std::set<QString> multicastOutgoingInterfaces;
    bool inputEnabled = false;
    bool multicastLoopback = false;
};

} // namespace netudp
