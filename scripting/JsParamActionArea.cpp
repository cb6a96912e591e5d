#include "scripting/JsParamActionArea.h"

#include "model/show/Show.h"

namespace tesmir {

JsParamActionArea::JsParamActionArea(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamShowObjectValue<JsParamValueActionArea, ActionAreaReference>(name, fbs::ActionParamType::ActionArea, list, show, engine,
        show ? show->actionAreaList() : nullptr, "ActionArea")
{
}

} // namespace tesmir
