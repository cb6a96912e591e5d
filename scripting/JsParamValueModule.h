#pragma once

#include "scripting/JsModule.h"
#include "scripting/JsParamValueView.h"

namespace tesmir {

// The JsModule that a Module parameter hands to the script.
class JsParamValueModule : public JsParamValueView<JsModule> {
    Q_OBJECT

public:
    explicit JsParamValueModule(JavaScriptEngine* engine)
        : JsParamValueView<JsModule>(engine)
    {
    }
};

} // namespace tesmir
