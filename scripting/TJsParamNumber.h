#pragma once

#include "model/show/ActionParam.h"
#include "scripting/JsFinite.h"
#include "scripting/JsParamNumber.h"
#include "scripting/JsParamRange.h"

#include <type_traits>

namespace tesmir {

// A parameter of kind `KIND` holding a `Number`, with its bounds; 0 without a parameter. A script
// may write any int, and a double only when it is finite. The class scripts see derives from it
// and declares the properties, which a template cannot.
template <class Number, fbs::ActionParamType KIND>
class TJsParamNumber : public JsParamNumber {
public:
    TJsParamNumber(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
        : JsParamNumber(name, KIND, list, show, engine)
    {
    }
    TJsParamNumber(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
        : TJsParamNumber(name, list, nullptr, engine)
    {
    }

    Number value() const { return param() ? param()->value().template value<Number>() : Number(0); }
    void setValue(Number value)
    {
        if (!param())
            return;
        if constexpr (std::is_floating_point_v<Number>) {
            if (!acceptFinite(*engine(), value, param()->name()))
                return;
        }
        param()->setValue(QVariant::fromValue(value));
    }
    Number from() const { return param() ? jsparam::bound<Number>(param()->from()) : Number(0); }
    void setFrom(Number from) { jsparam::setFrom(param(), from); }
    Number to() const { return param() ? jsparam::bound<Number>(param()->to()) : Number(0); }
    void setTo(Number to) { jsparam::setTo(param(), to); }
    QVariant defaultParamValue() const override { return QVariant::fromValue(Number(0)); }

protected:
    QJSValue changeArgument() override { return QJSValue(value()); }
};

} // namespace tesmir
