#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

class BaseEngine;
class Engine;
class Show;

// Turns the console lines of the root engine's camera, modules, live-test, action-groups and UWB
// engines into lines with a category naming their source. Children are reached through the
// root engine's places and their signals by signature, so this needs none of their classes.
class EngineLogsDispatcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(tesmir::Show* show READ show WRITE setShow NOTIFY showChanged)
    Q_PROPERTY(tesmir::Engine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QString modulesPrefix READ modulesPrefix WRITE setModulesPrefix NOTIFY modulesPrefixChanged)
    Q_PROPERTY(QString actionsPrefix READ actionsPrefix WRITE setActionsPrefix NOTIFY actionsPrefixChanged)
    Q_PROPERTY(QString debugActionsPrefix READ debugActionsPrefix WRITE setDebugActionsPrefix NOTIFY
            debugActionsPrefixChanged)
    Q_PROPERTY(QString lumivexPrefix READ lumivexPrefix WRITE setLumivexPrefix NOTIFY lumivexPrefixChanged)
    Q_PROPERTY(QString targetsPrefix READ targetsPrefix WRITE setTargetsPrefix NOTIFY targetsPrefixChanged)

public:
    static inline const QString ELIKO_CATEGORY = QStringLiteral("ondrix");

    explicit EngineLogsDispatcher(QObject* parent = nullptr);

    Show* show() const { return _show; }
    Engine* engine() const { return _engine; }
    QString modulesPrefix() const { return _modulesPrefix; }
    QString actionsPrefix() const { return _actionsPrefix; }
    QString debugActionsPrefix() const { return _debugActionsPrefix; }
    QString lumivexPrefix() const { return _lumivexPrefix; }
    QString targetsPrefix() const { return _targetsPrefix; }
    // The show only names the categories; the engine's children are rewired on a change.
    virtual bool setShow(Show* show);
    virtual bool setEngine(Engine* engine);
    void setModulesPrefix(const QString& prefix);
    void setActionsPrefix(const QString& prefix);
    void setDebugActionsPrefix(const QString& prefix);
    void setLumivexPrefix(const QString& prefix);
    void setTargetsPrefix(const QString& prefix);

    void connectToEngine();
    void disconnectFromEngine();

    QString getModuleName(uint uid) const;
    QString getModuleCategoryName(uint uid) const;
    QString getDebugActionName(uint uid) const;
    QString getDebugActionCategoryName(uint uid) const;
    QString getActionName(uint groupUid, uint actionUid) const;
    QString getActionCategoryName(uint groupUid, uint actionUid) const;

signals:
    void showChanged();
    void engineChanged();
    void modulesPrefixChanged(QString modulesPrefix);
    void actionsPrefixChanged(QString actionsPrefix);
    void debugActionsPrefixChanged(QString debugActionsPrefix);
    void lumivexPrefixChanged(QString lumivexPrefix);
    void targetsPrefixChanged(QString targetsPrefix);
    void consoleDebug(QString msg, QString category);
    void consoleLog(QString msg, QString category);
    void consoleWarn(QString msg, QString category);
    void consoleError(QString msg, QString category);

private slots:
    void onLumivexMessage(int level, const QString& message, uint deviceUid, uint cameraUid);
    void onModuleDebug(uint uid, const QString& msg) { emit consoleDebug(msg, getModuleCategoryName(uid)); }
    void onModuleLog(uint uid, const QString& msg) { emit consoleLog(msg, getModuleCategoryName(uid)); }
    void onModuleWarn(uint uid, const QString& msg) { emit consoleWarn(msg, getModuleCategoryName(uid)); }
    void onModuleError(uint uid, const QString& msg) { emit consoleError(msg, getModuleCategoryName(uid)); }
    void onElikoDebug(const QString& msg) { emit consoleDebug(msg, ELIKO_CATEGORY); }
    void onElikoLog(const QString& msg) { emit consoleLog(msg, ELIKO_CATEGORY); }
    void onElikoWarn(const QString& msg) { emit consoleWarn(msg, ELIKO_CATEGORY); }
    void onElikoError(const QString& msg) { emit consoleError(msg, ELIKO_CATEGORY); }

private:
    // The root engine's child in the place of `id`, or null.
    BaseEngine* child(int id) const;
    void connectToLumivexEngine();
    void connectToModulesEngine();
    void connectToDebugActionsEngine();
    void connectToActionGroupsEngine();
    void connectToElikoEngine();
    void disconnectFrom(int id);
    // Connects each signal of `child` that it has to this object's slot of the same place.
    void connectBySignature(QObject* child, const char* const (*routes)[2], int count);

    Show* _show = nullptr;
    Engine* _engine = nullptr;
    QString _modulesPrefix = QStringLiteral("modules");
    QString _actionsPrefix = QStringLiteral("actions");
    QString _debugActionsPrefix = QStringLiteral("debugActions");
    QString _lumivexPrefix = QStringLiteral("cameras");
    QString _targetsPrefix = QStringLiteral("targets");
};

} // namespace tesmir
