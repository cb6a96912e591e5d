#pragma once

#include "model/show/Action.h"
#include "model/show/ActionParamList.h"
#include "model/show/Show.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsVector2D.h"
#include "scripting/JsVector3D.h"

#include "common/testing/WaitFor.h"

#include <QJSEngine>
#include <QStringList>

namespace tesmir::jstest {

// A show, one action's parameter list and a script interpreter with console and vectors, in
// which the test publishes script objects as globals.
struct ScriptRig {
    ScriptRig()
    {
        engine.registerConsole();
        JsVector2D::registerAsGlobal(engine);
        JsVector3D::registerAsGlobal(engine);
        QObject::connect(&engine, &JavaScriptEngine::consoleLog, [this](const QString& line) { console << line; });
    }

    // Handed to the interpreter, which owns it from then on, and published as `name`.
    template <class T>
    T* publish(const QString& name, T* object)
    {
        engine.newGlobalObject(name, object);
        return object;
    }

    QString run(const QString& program) { return engine.evaluate(program).toString(); }

    // Deliveries queued for a later turn, run now; the console lines they wrote.
    QStringList deliver()
    {
        common::testing::runQueued();
        QStringList lines = console;
        console.clear();
        return lines;
    }

    Show show;
    Action action;
    ActionParamList* params = action.params();
    JavaScriptEngine engine;
    QStringList console;
};

} // namespace tesmir::jstest
