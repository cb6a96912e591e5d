#pragma once

#include "scripting/JsActionArea.h"
#include "scripting/JsParamValueView.h"

namespace tesmir {

// The JsActionArea that a ActionArea parameter hands to the script.
class JsParamValueActionArea : public JsParamValueView<JsActionArea> {
    Q_OBJECT

public:
    explicit JsParamValueActionArea(JavaScriptEngine* engine)
        : JsParamValueView<JsActionArea>(engine)
    {
    }
};

} // namespace tesmir
