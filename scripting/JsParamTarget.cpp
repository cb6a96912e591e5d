/*
 * Ties the shared show-object parameter to the show's target list; without a show that list is
 * null.
 */
#include "scripting/JsParamTarget.h"

#include "model/show/Show.h"

namespace tesmir {

JsParamTarget::JsParamTarget(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamShowObjectValue<JsParamValueTarget, TargetReference>(name, fbs::ActionParamType::Target, list, show, engine,
        show ? show->targetList() : nullptr, "Target")
{
}

} // namespace tesmir
