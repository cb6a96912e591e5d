#pragma once

#include "scripting/JavaScriptEngine.h"

#include <QJSValue>
#include <QString>

namespace tesmir {

// Whether a script may give `object` the name `name`: a write calls the object's setter, which
// takes any name but a blank one, which answers to no address, one another object of its list
// answers to over OSC, or a module name holding U+0000, which would be read back cut (its
// addressRefusal). A refused name throws a RangeError into the script with the reason, and
// nothing is written.
template <class Object>
bool acceptName(JavaScriptEngine& engine, const Object& object, const QString& name)
{
    const QString refusal = object.addressRefusal(name);
    if (refusal.isEmpty())
        return true;
    engine.throwError(QJSValue::RangeError, refusal);
    return false;
}

} // namespace tesmir
