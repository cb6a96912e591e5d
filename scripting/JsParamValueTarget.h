#pragma once

#include "scripting/JsTarget.h"
#include "scripting/JsParamValueView.h"

namespace tesmir {

// The JsTarget that a Target parameter hands to the script.
class JsParamValueTarget : public JsParamValueView<JsTarget> {
    Q_OBJECT

public:
    explicit JsParamValueTarget(JavaScriptEngine* engine)
        : JsParamValueView<JsTarget>(engine)
    {
    }
};

} // namespace tesmir
