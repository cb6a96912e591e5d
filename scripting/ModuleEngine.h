#pragma once

#include "scripting/PluginEngine.h"

#include <QString>
#include <QVariantList>

namespace tesmir {

class BuiltInModuleEngine;
class Module;

// Runs one module of the show: creates the native engine its kind names through the factory,
// drives it through the plug-in life cycle, mirrors its status onto the module, publishes its
// function and callback names there and relays calls and callbacks between the two.
class ModuleEngine : public PluginEngine {
    Q_OBJECT

public:
    explicit ModuleEngine(QObject* parent = nullptr);

    void setModule(Module* module);
    Module* module() const { return _module; }
    BuiltInModuleEngine* builtInEngine() const { return _builtInEngine; }
    bool isBuiltIn() const;
    void initBuiltInEngineFromModule() const;

public slots:
    void dispatchFunctionCall(const QString& name, const QVariantList& args) const;
    void setLogIncoming(bool value) const;
    void setLogOutgoing(bool value) const;

protected:
    void connectToShow() override;
    void disconnectFromShow() override;
    bool isInitAllowed() const override;
    void initPlugin() override;
    void deinitPlugin() override;
    void initProperties() override;
    void enablePlugin() override;
    void updatePlugin(unsigned long dt) override;
    void disablePlugin() override;
    bool isPluginInError() const override;
    bool isEnabledRequested() const override;

    void connectToModule();
    void disconnectFromModule();

private:
    void mirrorStatus() const;

    Module* _module = nullptr;
    BuiltInModuleEngine* _builtInEngine = nullptr;
};

} // namespace tesmir
