/*
 * Listens to five children of the root engine and re-emits their console messages with a category
 * such as "modules/name". Three children are wired by signature from the route tables, the
 * live-test and action-groups engines by typed connections to lambdas. Setting an engine unhooks
 * the old children, then hooks up the new ones. Uids are turned into names through the show only
 * when a message arrives, so the wiring doesn't depend on the show.
 */
#include "scripting/EngineLogsDispatcher.h"

#include "engines/Engine.h"
#include "model/show/Action.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionList.h"
#include "model/show/ActionScript.h"
#include "model/show/Module.h"
#include "model/show/Show.h"
#include "scripting/ActionGroupsEngine.h"
#include "scripting/DebugActionsEngine.h"

#include <QMetaMethod>

#include <iterator>

namespace tesmir {

namespace {

// Each row pairs a source signal with the slot that receives it. This source has a single signal,
// and its first argument is the level that onLumivexMessage sorts by.
const char* const LUMIVEX_ROUTES[][2] = {
    {SIGNAL(consoleMessage(int, QString, uint, uint)), SLOT(onLumivexMessage(int, QString, uint, uint))},
};
const char* const MODULES_ROUTES[][2] = {
    {SIGNAL(consoleDebug(uint, QString)), SLOT(onModuleDebug(uint, QString))},
    {SIGNAL(consoleLog(uint, QString)), SLOT(onModuleLog(uint, QString))},
    {SIGNAL(consoleWarn(uint, QString)), SLOT(onModuleWarn(uint, QString))},
    {SIGNAL(consoleError(uint, QString)), SLOT(onModuleError(uint, QString))},
};
const char* const ELIKO_ROUTES[][2] = {
    {SIGNAL(consoleDebug(QString)), SLOT(onElikoDebug(QString))},
    {SIGNAL(consoleLog(QString)), SLOT(onElikoLog(QString))},
    {SIGNAL(consoleWarn(QString)), SLOT(onElikoWarn(QString))},
    {SIGNAL(consoleError(QString)), SLOT(onElikoError(QString))},
};

// "modules" and "dmx" give "modules/dmx". An empty name keeps the slash, so a source that can't be
// found shows up as "modules/".
QString joinCategory(const QString& prefix, const QString& name)
{
    return prefix + QLatin1Char('/') + name;
}

} // namespace

EngineLogsDispatcher::EngineLogsDispatcher(QObject* parent)
    : QObject(parent)
{
}

bool EngineLogsDispatcher::setShow(Show* show)
{
    if (show == _show)
        return false;
    // Nothing is reconnected: the next message already takes its names from the new show. The
    // plain pointer is read on later messages, so set null here before the show is destroyed.
    _show = show;
    emit showChanged();
    return true;
}

bool EngineLogsDispatcher::setEngine(Engine* engine)
{
    if (engine == _engine)
        return false;
    // The old children are found through _engine, so they must be unhooked before it is
    // overwritten, and the old engine must still exist at this point.
    disconnectFromEngine();
    _engine = engine;
    connectToEngine();
    emit engineChanged();
    return true;
}

// Defines a setter that ignores an equal value. A new prefix applies to later messages; lines
// already emitted keep their category.
#define TESMIR_PREFIX_SETTER(setter, member, signal) \
    void EngineLogsDispatcher::setter(const QString& prefix) \
    { \
        if (prefix == member) \
            return; \
        member = prefix; \
        emit signal(prefix); \
    }

TESMIR_PREFIX_SETTER(setModulesPrefix, _modulesPrefix, modulesPrefixChanged)
TESMIR_PREFIX_SETTER(setActionsPrefix, _actionsPrefix, actionsPrefixChanged)
TESMIR_PREFIX_SETTER(setDebugActionsPrefix, _debugActionsPrefix, debugActionsPrefixChanged)
TESMIR_PREFIX_SETTER(setLumivexPrefix, _lumivexPrefix, lumivexPrefixChanged)
TESMIR_PREFIX_SETTER(setTargetsPrefix, _targetsPrefix, targetsPrefixChanged)

#undef TESMIR_PREFIX_SETTER

BaseEngine* EngineLogsDispatcher::child(int id) const
{
    return _engine ? _engine->child(static_cast<EngineSlotId>(id)) : nullptr;
}

// Looks the children up once, at the time of the call, so one put in its place later stays unwired
// until the next connect. Calling this twice without disconnectFromEngine in between doubles the
// connections, and each message would then be emitted twice.
void EngineLogsDispatcher::connectToEngine()
{
    if (!_engine)
        return;
    connectToLumivexEngine();
    connectToModulesEngine();
    connectToDebugActionsEngine();
    connectToActionGroupsEngine();
    connectToElikoEngine();
}

void EngineLogsDispatcher::disconnectFromEngine()
{
    if (!_engine)
        return;
    // The camera engine's routes go too: a new engine must not leave the old lines doubled.
    for (EngineSlotId id : {EngineSlotId::Lumivex, EngineSlotId::Modules, EngineSlotId::DebugActions,
             EngineSlotId::Actions, EngineSlotId::Eliko})
        disconnectFrom(static_cast<int>(id));
}

void EngineLogsDispatcher::disconnectFrom(int id)
{
    // Removes every connection from this child to the dispatcher, the lambdas included, because
    // they were connected with `this` as their context object.
    if (BaseEngine* engine = child(id))
        disconnect(engine, nullptr, this, nullptr);
}

void EngineLogsDispatcher::connectBySignature(QObject* engine, const char* const (*routes)[2], int count)
{
    if (!engine)
        return;
    for (int i = 0; i < count; ++i) {
        // SIGNAL() texts carry a code digit in front of the signature.
        const QByteArray signature = QMetaObject::normalizedSignature(routes[i][0] + 1);
        // indexOfSignal wants the bare normalized form: "2consoleLog(uint, QString)" is looked up
        // as "consoleLog(uint,QString)". A signal the child doesn't have is skipped quietly, where
        // connect would print a runtime warning.
        if (engine->metaObject()->indexOfSignal(signature.constData()) >= 0)
            connect(engine, routes[i][0], this, routes[i][1]);
    }
}

void EngineLogsDispatcher::connectToLumivexEngine()
{
    connectBySignature(child(int(EngineSlotId::Lumivex)), LUMIVEX_ROUTES, int(std::size(LUMIVEX_ROUTES)));
}

void EngineLogsDispatcher::connectToModulesEngine()
{
    connectBySignature(child(int(EngineSlotId::Modules)), MODULES_ROUTES, int(std::size(MODULES_ROUTES)));
}

void EngineLogsDispatcher::connectToElikoEngine()
{
    connectBySignature(child(int(EngineSlotId::Eliko)), ELIKO_ROUTES, int(std::size(ELIKO_ROUTES)));
}

void EngineLogsDispatcher::connectToDebugActionsEngine()
{
    // The cast gives null both for an empty place and for an engine of another class, and either
    // way nothing is wired.
    auto* engine = qobject_cast<DebugActionsEngine*>(child(int(EngineSlotId::DebugActions)));
    if (!engine)
        return;
    connect(engine, &DebugActionsEngine::consoleDebug, this,
        [this](uint uid, const QString& msg) { emit consoleDebug(msg, getDebugActionCategoryName(uid)); });
    connect(engine, &DebugActionsEngine::consoleLog, this,
        [this](uint uid, const QString& msg) { emit consoleLog(msg, getDebugActionCategoryName(uid)); });
    connect(engine, &DebugActionsEngine::consoleWarn, this,
        [this](uint uid, const QString& msg) { emit consoleWarn(msg, getDebugActionCategoryName(uid)); });
    connect(engine, &DebugActionsEngine::consoleError, this,
        [this](uint uid, const QString& msg) { emit consoleError(msg, getDebugActionCategoryName(uid)); });
}

void EngineLogsDispatcher::connectToActionGroupsEngine()
{
    auto* engine = qobject_cast<ActionGroupsEngine*>(child(int(EngineSlotId::Actions)));
    if (!engine)
        return;
    // An action's uid is looked up inside its group, so both uids travel with the message.
    connect(engine, &ActionGroupsEngine::consoleDebug, this, [this](uint group, uint action, const QString& msg) {
        emit consoleDebug(msg, getActionCategoryName(group, action));
    });
    connect(engine, &ActionGroupsEngine::consoleLog, this, [this](uint group, uint action, const QString& msg) {
        emit consoleLog(msg, getActionCategoryName(group, action));
    });
    connect(engine, &ActionGroupsEngine::consoleWarn, this, [this](uint group, uint action, const QString& msg) {
        emit consoleWarn(msg, getActionCategoryName(group, action));
    });
    connect(engine, &ActionGroupsEngine::consoleError, this, [this](uint group, uint action, const QString& msg) {
        emit consoleError(msg, getActionCategoryName(group, action));
    });
}

// Levels 0 to 3 become debug, log, warning and error; any other level is dropped. With the default
// prefix, level 2 comes out as consoleWarn in the category "cameras". The two uids are not used.
void EngineLogsDispatcher::onLumivexMessage(int level, const QString& message, uint, uint)
{
    switch (level) {
    case 0:
        emit consoleDebug(message, _lumivexPrefix);
        break;
    case 1:
        emit consoleLog(message, _lumivexPrefix);
        break;
    case 2:
        emit consoleWarn(message, _lumivexPrefix);
        break;
    case 3:
        emit consoleError(message, _lumivexPrefix);
        break;
    default:
        break;
    }
}

// Gives an empty string without a show or for an unknown uid, so a message from a module already
// removed is still passed on.
QString EngineLogsDispatcher::getModuleName(uint uid) const
{
    const Module* module = _show ? _show->moduleList()->item(uid) : nullptr;
    return module ? module->name() : QString();
}

QString EngineLogsDispatcher::getModuleCategoryName(uint uid) const
{
    return joinCategory(_modulesPrefix, getModuleName(uid));
}

// The uid is that of the script under test, so the name comes from the show's script list and not
// from an action.
QString EngineLogsDispatcher::getDebugActionName(uint uid) const
{
    const ActionScript* script = _show ? _show->actionScriptList()->item(uid) : nullptr;
    return script ? script->name() : QString();
}

QString EngineLogsDispatcher::getDebugActionCategoryName(uint uid) const
{
    return joinCategory(_debugActionsPrefix, getDebugActionName(uid));
}

// Group "Lights" and action "Blink" give "Lights/Blink", hence "actions/Lights/Blink" as the
// default category. If either one is missing the whole name is empty; a group found without its
// action isn't named alone.
QString EngineLogsDispatcher::getActionName(uint groupUid, uint actionUid) const
{
    const ActionGroup* group = _show ? _show->actionGroupList()->item(groupUid) : nullptr;
    const Action* action = group ? group->actions()->item(actionUid) : nullptr;
    return action ? group->name() + QLatin1Char('/') + action->name() : QString();
}

QString EngineLogsDispatcher::getActionCategoryName(uint groupUid, uint actionUid) const
{
    return joinCategory(_actionsPrefix, getActionName(groupUid, actionUid));
}

} // namespace tesmir
