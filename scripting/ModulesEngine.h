#pragma once

#include "engines/BaseEngine.h"

#include <QList>

namespace tesmir {

class Module;
class ModuleEngine;
class ModuleList;

// One running module engine per module of the show's list while this engine runs and has the
// list; their console lines come out here with the module's uid in front.
class ModulesEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(tesmir::ModuleList* modules READ modules WRITE setModules RESET resetModules NOTIFY modulesChanged)
    Q_PROPERTY(bool internalLogs READ internalLogs WRITE setInternalLogs RESET resetInternalLogs NOTIFY
            internalLogsChanged)

public:
    explicit ModulesEngine(QObject* parent = nullptr);

    ModuleList* modules() const { return _modules; }
    bool internalLogs() const { return _internalLogs; }
    virtual void setModules(ModuleList* modules);
    virtual void setInternalLogs(bool internalLogs);
    void resetModules() { setModules(nullptr); }
    void resetInternalLogs() { setInternalLogs(true); }

    const QList<ModuleEngine*>& engines() const { return _engines; }
    // The first engine whose module has this uid now, or null.
    ModuleEngine* getEngine(uint uid) const;

    void connectToModule(Module* module);
    void disconnectFromModule(Module* module);
    void connectToModules();
    void disconnectFromModules();

    void onStart() override { connectToModules(); }
    void onStop() override { disconnectFromModules(); }
    void onUpdate(qulonglong dt) override;

signals:
    void modulesChanged();
    void internalLogsChanged(bool internalLogs);
    void consoleDebug(uint moduleUid, QString msg);
    void consoleLog(uint moduleUid, QString msg);
    void consoleWarn(uint moduleUid, QString msg);
    void consoleError(uint moduleUid, QString msg);
    void consoleClear(uint moduleUid);

protected:
    // The lists come from the root engine's hand-out, never from the show itself.
    void connectToShow() override {}
    void disconnectFromShow() override {}

private:
    ModuleList* _modules = nullptr;
    bool _internalLogs = true;
    QList<ModuleEngine*> _engines;
};

} // namespace tesmir
