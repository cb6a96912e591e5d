/*
 * Ties the shared show-object parameter to the show's module list; without a show that list is
 * null.
 */
#include "scripting/JsParamModule.h"

#include "model/show/Show.h"

namespace tesmir {

JsParamModule::JsParamModule(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamShowObjectValue<JsParamValueModule, ModuleReference>(name, fbs::ActionParamType::Module, list, show, engine,
        show ? show->moduleList() : nullptr, "Module")
{
}

} // namespace tesmir
