/*
 * Hooks a numeric parameter's value changes up to the script callback while the object is being
 * built.
 */
#include "scripting/JsParamNumber.h"

namespace tesmir {

JsParamNumber::JsParamNumber(
    const QString& name, fbs::ActionParamType type, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, type, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

} // namespace tesmir
