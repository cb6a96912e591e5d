#pragma once

#include "common/qt/Finite.h"
#include "scripting/JavaScriptEngine.h"

#include <QJSValue>
#include <QString>

namespace tesmir {

// Whether a script may write `value` into the show: every number a script writes there is a
// size, a position, a level or a time. An infinite or NaN number throws a RangeError into the
// script, naming `what`, and nothing is written.
template <class T>
bool acceptFinite(JavaScriptEngine& engine, const T& value, const QString& what)
{
    if (common::qt::isFinite(value))
        return true;
    engine.throwError(QJSValue::RangeError, QStringLiteral("Fail to assign a non-finite number to ") + what);
    return false;
}

} // namespace tesmir
