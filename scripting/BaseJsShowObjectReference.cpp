/*
 * Compares script values by handing the QObject inside them to the subclass's equals; other values
 * are unequal.
 */
#include "scripting/BaseJsShowObjectReference.h"

namespace tesmir {

BaseJsShowObjectReference::BaseJsShowObjectReference(JavaScriptEngine* engine)
    : JsShowObject(engine)
{
}

bool BaseJsShowObjectReference::equals(const QJSValue& other) const
{
    return other.isQObject() && equals(other.toQObject());
}

} // namespace tesmir
