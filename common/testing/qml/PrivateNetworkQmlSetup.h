#pragma once

#include "common/testing/qml/QmlTestSetup.h"

namespace common::testing {

// The setup of a network library's Qt Quick Test program: the program first moves into a network
// namespace of its own with only loopback (root may), so nothing its tests send reaches a network.
// Each test file's engine sees the modules under qrc:/, the singleton `FreePorts` and the context
// property `privateNetwork`, false when the namespace could not be made (tests that would send
// beyond loopback then skip).
class PrivateNetworkQmlSetup : public QmlTestSetup {
protected:
    // Once, inside the namespace: the library's types and resources.
    virtual void registerLibraryTypes() = 0;

private:
    void registerTypes() final;
    void prepareEngine(QQmlEngine* engine) final;

    bool _privateNetwork = false;
};

} // namespace common::testing
