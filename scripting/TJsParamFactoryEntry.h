#pragma once

#include "scripting/IJsParamFactoryEntry.h"

namespace tesmir {

template <class T>
class TJsParamFactoryEntry : public IJsParamFactoryEntry {
public:
    JsParamObject* createJsParam(
        const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine) const override
    {
        return new T(name, list, show, engine);
    }
};

} // namespace tesmir
