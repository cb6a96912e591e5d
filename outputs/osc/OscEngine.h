#pragma once

#include "outputs/osc/AbstractOscEngine.h"

namespace tesmir {

// The generic OSC module: scripts send any message with "send" and receive every message
// through the callback "onReceive".
class OscEngine : public AbstractOscEngine {
    Q_OBJECT

public:
    explicit OscEngine(QObject* parent = nullptr);

    void onInit() override {}
    void onInitFunctions() override;
    void onInitCallbacks() override;
    void onInitProperties() override;

protected:
    void onReceived(const QVariantMap& message) override;
};

} // namespace tesmir
