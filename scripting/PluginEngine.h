#pragma once

#include "engines/BaseEngine.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace tesmir {

class ActionParam;
class ActionParamList;

// The engine of one plug-in (an action script or a module): a four-state life cycle driven by
// the running flag, the unit's enable request, restarts and errors, and the rule by which
// parameter values survive a restart (same name and type). The unit itself lives behind nine
// hooks. Main thread only.
class PluginEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(bool internalLogs READ internalLogs WRITE setInternalLogs RESET resetInternalLogs NOTIFY
            internalLogsChanged)

public:
    enum State {
        Stopped = 0,
        Initializing = 1,
        Enabled = 2,
        Disabled = 3,
    };

    struct PropertyBackup {
        int type = 0;
        QVariant value;
    };

    explicit PluginEngine(QObject* parent = nullptr);

    bool internalLogs() const { return _internalLogs; }
    virtual bool setInternalLogs(bool internalLogs);
    void resetInternalLogs() { setInternalLogs(true); }
    State state() const { return _state; }

    void startPlugin();
    void stopPlugin();
    void stopPluginDueToError();
    void callEnablePlugin();
    void callDisablePlugin();
    void setProperties(ActionParamList* properties);
    void savePluginProperties();
    void restorePluginProperties();

public slots:
    void restartPlugin();
    void requestReload();
    void requestClearConsole();
    void onEnabledChanged(bool value);
    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void internalLogsChanged(bool internalLogs);
    void consoleDebug(QString msg);
    void consoleLog(QString msg);
    void consoleWarn(QString msg);
    void consoleError(QString msg);
    void consoleClear();

protected:
    virtual bool isInitAllowed() const = 0;
    virtual void initPlugin() = 0;
    virtual void deinitPlugin() = 0;
    virtual void initProperties() = 0;
    virtual void enablePlugin() = 0;
    virtual void updatePlugin(unsigned long dt) = 0;
    virtual void disablePlugin() = 0;
    virtual bool isPluginInError() const = 0;
    virtual bool isEnabledRequested() const = 0;

private:
    void clearProperties();
    // A saved value whose type is not the one the plug-in declares is dropped, said in one line.
    void reportOtherType(const ActionParam& param, const PropertyBackup& kept);

    bool _internalLogs = true;
    State _state = Stopped;
    ActionParamList* _properties = nullptr;
    QHash<QString, PropertyBackup> _propertyBackups;
};

} // namespace tesmir
