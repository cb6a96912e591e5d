/*
 * Runs scripts as short-lived tests and reports their console output by script uid. Requests come
 * in through the slots with the script concerned, the running tests sit in one list of entries,
 * and a timer drives the expiry of those no longer requested. The console signals put the script
 * uid first, which EngineLogsDispatcher turns into the script's name when it builds a category.
 */
#pragma once

#include "engines/BaseEngine.h"

#include <QVector>

#include <cstdint>

class QTimer;

namespace tesmir {

class Action;
class ActionEngine;
class ActionList;
class ActionScript;
class ActionScriptList;

// The script editor's live tests: one action engine per script under test, running a debug
// action kept at the script's uid in the show's debug-action list. A test lives while the editor
// keeps asking for it; one not asked for during `actionLifetime` ms ends at the next expiry tick.
class DebugActionsEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(int actionLifetime READ actionLifetime WRITE setActionLifeTime RESET resetActionLifetime NOTIFY
            actionLifetimeChanged)
    Q_PROPERTY(bool internalLogs READ internalLogs WRITE setInternalLogs RESET resetInternalLogs NOTIFY
            internalLogsChanged)

public:
    static constexpr int DEFAULT_ACTION_LIFETIME_MS = 5000;
    // Together with the default lifetime this bounds how long an abandoned test goes on: after
    // 5000 ms without a request it is due, and with a tick each 1000 ms it ends by about 6000 ms.
    static constexpr int EXPIRY_PERIOD_MS = 1000;

    // Holds the engine as a plain pointer, so copying or removing an entry neither copies nor
    // deletes the ActionEngine behind it.
    struct DebugActionEntry {
        ActionEngine* engine;
        std::uint64_t lastRequest;
    };

    explicit DebugActionsEngine(QObject* parent = nullptr);

    int actionLifetime() const { return _actionLifetime; }
    bool internalLogs() const { return _internalLogs; }
    virtual bool setActionLifeTime(int actionLifetime);
    virtual bool setInternalLogs(bool internalLogs);
    // Goes through the virtual setter, so an override sees a reset like any other change.
    void resetActionLifetime() { setActionLifeTime(DEFAULT_ACTION_LIFETIME_MS); }
    void resetInternalLogs() { setInternalLogs(true); }

    const QVector<DebugActionEntry>& entries() const { return _entries; }
    bool expiryTimerActive() const;
    Action* getDebugAction(uint uid) const;
    ActionEngine* getActionEngine(uint scriptUid) const;
    void connectToActionScript(ActionScript* script);
    void disconnectFromActionScript(ActionScript* script);
    void connectToActionScripts();
    void disconnectFromActionScripts();
    void clearActionEngines();

    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

public slots:
    // The slot parameters are written with their namespace because moc keeps the type text, and
    // string-based connections match on it.
    void setActionScripts(tesmir::ActionScriptList* scripts);
    void setDebugActions(tesmir::ActionList* actions);
    void onRequestTestLive(tesmir::ActionScript* script);
    void onRequestStopLive(tesmir::ActionScript* script);
    void onRequestReload(tesmir::ActionScript* script);
    void deleteExpiredActions();

signals:
    void consoleDebug(uint scriptUid, QString msg);
    void consoleLog(uint scriptUid, QString msg);
    void consoleWarn(uint scriptUid, QString msg);
    void consoleError(uint scriptUid, QString msg);
    void consoleClear(uint scriptUid);
    void actionLifetimeChanged(int actionLifetime);
    void internalLogsChanged(bool internalLogs);

protected:
    void connectToShow() override;
    void disconnectFromShow() override;

private:
    int entryOf(const ActionScript* script) const;
    DebugActionEntry& createEntry(ActionScript* script);
    Action* appendAction(ActionScript* script);
    static void initAction(Action* action, ActionScript* script);

    int _actionLifetime = DEFAULT_ACTION_LIFETIME_MS;
    bool _internalLogs = true;
    ActionScriptList* _scripts = nullptr;
    ActionList* _debugActions = nullptr;
    QVector<DebugActionEntry> _entries;
    QTimer* _expiryTimer = nullptr;
};

} // namespace tesmir
