/*
 * Declares the Vector3D script object, whose constructors and shared behaviour come from
 * TJsParamVector.
 */
#pragma once

#include "scripting/JsVector3D.h"
#include "scripting/TJsParamVector.h"

#include <QVector3D>

namespace tesmir {

// A Vector3D parameter as scripts see it.
class JsParamVector3D : public TJsParamVector<JsVector3D, QVector3D, fbs::ActionParamType::Vector3D> {
    Q_OBJECT
    Q_PROPERTY(QJSValue value READ value WRITE setValue NOTIFY valueChanged)

public:
    using TJsParamVector::TJsParamVector;

public slots:
    // One callback is held at a time, so a later call replaces the earlier one.
    void onChange(const QJSValue& callback) { storeCallback(callback); }
};

} // namespace tesmir
