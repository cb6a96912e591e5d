#pragma once

#include "scripting/JsShow.h"

namespace tesmir {

// The script global `show`.
class JsGlobalShow : public JsShow {
    Q_OBJECT

public:
    JsGlobalShow(Show* show, JavaScriptEngine* engine);

    QJSValue registerAsGlobal();
};

} // namespace tesmir
