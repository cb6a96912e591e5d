#include "scripting/JsGlobalShow.h"

#include "scripting/JavaScriptEngine.h"

namespace tesmir {

JsGlobalShow::JsGlobalShow(Show* show, JavaScriptEngine* engine)
    : JsShow(engine)
{
    setShow(show);
}

QJSValue JsGlobalShow::registerAsGlobal()
{
    return engine()->newGlobalObject(QStringLiteral("show"), this);
}

} // namespace tesmir
