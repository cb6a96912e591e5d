#pragma once

#include "model/show/Action.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionList.h"
#include "model/show/ActionScript.h"
#include "model/show/ActionScriptList.h"
#include "model/show/Show.h"
#include "scripting/ActionEngine.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"

#include <QStringList>

#include <string>

namespace tesmir::jstest {

// Lines as one text, so that a failure shows them readably.
inline std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// A show with one script, one group and one action running that script.
struct ShowRig {
    explicit ShowRig(const QString& source)
    {
        script = show.actionScriptList()->append([&source](ActionScript* s) { s->setScript(source); });
        group = show.actionGroupList()->append([](ActionGroup* g) { g->setName(QStringLiteral("group")); });
        action = group->actions()->append([this](Action* a) {
            a->setName(QStringLiteral("act"));
            a->setScriptUid(script->uid());
        });
    }

    Show show;
    ActionScript* script = nullptr;
    ActionGroup* group = nullptr;
    Action* action = nullptr;
};

// The console lines of a plug-in engine, as "<kind> <text>".
class ConsoleRecord {
public:
    explicit ConsoleRecord(PluginEngine& engine)
    {
        auto add = [this](const char* kind) {
            return [this, kind](const QString& text) { lines << QString::fromLatin1(kind) + ' ' + text; };
        };
        QObject::connect(&engine, &PluginEngine::consoleDebug, add("debug"));
        QObject::connect(&engine, &PluginEngine::consoleLog, add("log"));
        QObject::connect(&engine, &PluginEngine::consoleWarn, add("warn"));
        QObject::connect(&engine, &PluginEngine::consoleError, add("error"));
        QObject::connect(&engine, &PluginEngine::consoleClear, [this] { lines << QStringLiteral("clear"); });
    }

    // The lines so far, forgotten afterwards.
    QStringList take()
    {
        QStringList taken = lines;
        lines.clear();
        return taken;
    }

    QStringList lines;
};

// An action engine over the rig's action, ready to start, with its console recorded.
struct EngineRig : ShowRig {
    explicit EngineRig(const QString& source)
        : ShowRig(source)
    {
        engine.setShow(&show);
        engine.setAction(action);
        engine.setScripts(show.actionScriptList());
    }

    ActionParam* param(const QString& name) const { return action->getParam(name); }

    ActionEngine engine;
    ConsoleRecord console { engine };
};

} // namespace tesmir::jstest
