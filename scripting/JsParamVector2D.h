/*
 * Declares the Vector2D script object, whose constructors and shared behaviour come from
 * TJsParamVector.
 */
#pragma once

#include "scripting/JsVector2D.h"
#include "scripting/TJsParamVector.h"

#include <QVector2D>

namespace tesmir {

// A Vector2D parameter as scripts see it.
class JsParamVector2D : public TJsParamVector<JsVector2D, QVector2D, fbs::ActionParamType::Vector2D> {
    Q_OBJECT
    Q_PROPERTY(QJSValue value READ value WRITE setValue NOTIFY valueChanged)

public:
    using TJsParamVector::TJsParamVector;

public slots:
    // One callback is held at a time, so a later call replaces the earlier one.
    void onChange(const QJSValue& callback) { storeCallback(callback); }
};

} // namespace tesmir
