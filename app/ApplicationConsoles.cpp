// The routing of the running engines' console lines into the operator logs.
#include "app/Application.h"

#include "engines/Engine.h"
#include "scripting/ActionGroupsLogEntryModelConnector.h"
#include "scripting/DebugActionsLogEntryModelConnector.h"
#include "scripting/EngineLogEntryModelConnector.h"
#include "scripting/ModulesLogEntryModelConnector.h"

#include <type_traits>
#include <utility>

namespace tesmir {

namespace {

// A connector of one child engine's per-item lines; an empty place gives it no engine.
template <class Connector, class Entries>
Connector* makeConsole(QObject* parent, const char* name, Entries* entries, BaseEngine* child)
{
    using ChildEngine = std::remove_pointer_t<decltype(std::declval<Connector&>().engine())>;
    auto* connector = new Connector(parent);
    connector->setObjectName(QString::fromLatin1(name));
    connector->setEntries(entries);
    connector->setEngine(qobject_cast<ChildEngine*>(child));
    return connector;
}

// Cut from its engine first, so nothing a stopping engine prints reaches the logs.
template <class Connector>
void dropConsole(Connector*& connector)
{
    if (!connector)
        return;
    connector->setEngine(nullptr);
    connector->deleteLater();
    connector = nullptr;
}

} // namespace

// Every line into the application log, its category naming the source; the lines of each live
// test, module and action also into the log of that item.
void Application::connectConsoles()
{
    _engineLogConnector = new EngineLogEntryModelConnector(this);
    _engineLogConnector->setShow(_show);
    _engineLogConnector->setModel(_applicationLogEntry);
    _engineLogConnector->setEngine(_engine);
    _debugActionsConnector = makeConsole<DebugActionsLogEntryModelConnector>(
        this, "debugActionsLogEntryModelConnector", _debugActionsLogEntries, _engine->child(EngineSlotId::DebugActions));
    _modulesConnector = makeConsole<ModulesLogEntryModelConnector>(
        this, "modulesLogEntryModelConnector", _modulesLogEntries, _engine->child(EngineSlotId::Modules));
    _actionsConnector = makeConsole<ActionGroupsLogEntryModelConnector>(
        this, "actionsLogEntryModelConnector", _actionsLogEntries, _engine->child(EngineSlotId::Actions));
}

void Application::disconnectConsoles()
{
    if (_engineLogConnector) {
        _engineLogConnector->setShow(nullptr);
        _engineLogConnector->setEngine(nullptr);
        _engineLogConnector->setModel(nullptr);
        _engineLogConnector->deleteLater();
        _engineLogConnector = nullptr;
    }
    dropConsole(_debugActionsConnector);
    dropConsole(_modulesConnector);
    dropConsole(_actionsConnector);
}

} // namespace tesmir
