#pragma once

#include "model/show/ActionParam.h"
#include "scripting/JsFinite.h"
#include "scripting/JsParamObject.h"
#include "scripting/JsVectorCache.h"
#include "scripting/JsVectorWrite.h"

namespace tesmir {

// A parameter of kind `KIND` holding a `Value`: its value is a live `JsVector` whose component
// changes write the parameter; undefined without a parameter. The class scripts see derives
// from it and declares the property and the change slot, which a template cannot.
template <class JsVector, class Value, fbs::ActionParamType KIND>
class TJsParamVector : public JsParamObject {
public:
    TJsParamVector(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
        : JsParamObject(name, KIND, list, show, engine)
    {
        connectToParam(param());
        deliverChanges();
    }
    TJsParamVector(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
        : TJsParamVector(name, list, nullptr, engine)
    {
    }

    QJSValue value()
    {
        if (!param())
            return QJSValue();
        return _cachedVector.read(*engine(), this, param()->value().template value<Value>(),
            [this](const Value& v) { setValue(v); });
    }
    void setValue(const QJSValue& value)
    {
        writeJsVector<JsVector>(*engine(), value, [this](const Value& v) { setValue(v); });
    }
    void setValue(const Value& value)
    {
        if (param() && acceptFinite(*engine(), value, param()->name()))
            param()->setValue(value);
    }
    QVariant defaultParamValue() const override { return Value(); }

protected:
    void connectToParam(ActionParam* param) override { announceValueChanges(param); }
    QJSValue changeArgument() override { return value(); }

private:
    JsVectorCache<JsVector, Value> _cachedVector;
};

} // namespace tesmir
