#pragma once

#include "scripting/JavaScriptEngine.h"

#include <QJSValue>
#include <QString>

namespace tesmir {

// Whether a script may give `object` the name `name`: the rule the views and the controller hold
// it to (its renameRefusal: a name another object of its list answers to over OSC among them). A
// refused name throws a RangeError into the script with the reason, and nothing is written.
template <class Object>
bool acceptName(JavaScriptEngine& engine, const Object& object, const QString& name)
{
    const QString refusal = object.renameRefusal(name);
    if (refusal.isEmpty())
        return true;
    engine.throwError(QJSValue::RangeError, refusal);
    return false;
}

} // namespace tesmir
