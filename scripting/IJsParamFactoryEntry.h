#pragma once

#include <QString>

namespace tesmir {

class ActionParamList;
class JavaScriptEngine;
class JsParamObject;
class Show;

// Makes the typed script object of one parameter kind; the caller takes it.
class IJsParamFactoryEntry {
public:
    virtual ~IJsParamFactoryEntry() = default;
    virtual JsParamObject* createJsParam(
        const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine) const = 0;
};

} // namespace tesmir
