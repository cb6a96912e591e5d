#pragma once

#include "scripting/JavaScriptEngine.h"
#include "scripting/JsVector2D.h"
#include "scripting/JsVector3D.h"

#include <QJSValue>
#include <QString>

namespace tesmir {

// A script value written to a vector property: converted, then handed to `write`; a value that
// is no vector throws the conversion's error into the script and writes nothing.
template <class Vector, class Write>
bool writeJsVector(JavaScriptEngine& engine, const QJSValue& value, Write&& write)
{
    int errorType = 0;
    QString errorMessage;
    const auto vector = Vector::extractFromJsValue(value, &errorType, &errorMessage);
    if (!errorMessage.isEmpty()) {
        engine.throwError(static_cast<QJSValue::ErrorType>(errorType), errorMessage);
        return false;
    }
    write(vector);
    return true;
}

template <class Write>
bool writeJsVector3D(JavaScriptEngine& engine, const QJSValue& value, Write&& write)
{
    return writeJsVector<JsVector3D>(engine, value, std::forward<Write>(write));
}

} // namespace tesmir
