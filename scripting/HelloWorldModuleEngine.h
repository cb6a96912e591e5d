#pragma once

#include "scripting/BuiltInModuleEngine.h"

namespace tesmir {

// The sample module: logs every hook it goes through and offers the function "hello" and the
// callback "helloCallback".
class HelloWorldModuleEngine : public BuiltInModuleEngine {
    Q_OBJECT

public:
    explicit HelloWorldModuleEngine(QObject* parent = nullptr);

    void onInit() override;
    void onInitFunctions() override;
    void onInitCallbacks() override;
    void onInitProperties() override;
    void onEnable() override;
    void onUpdate(int dt) override;
    void onDisable() override;

    void callHelloCallback();
};

} // namespace tesmir
