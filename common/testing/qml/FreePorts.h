#pragma once

#include <QObject>

namespace common::testing {

// Free loopback ports for QML tests: the singleton `FreePorts` of "TesmirTesting" 1.0
// (PrivateNetworkQmlSetup registers it).
class FreePorts : public QObject {
    Q_OBJECT

public:
    explicit FreePorts(QObject* parent = nullptr);

    static void registerTypes();

public slots:
    int udp() const;
    int tcp() const;
};

} // namespace common::testing
