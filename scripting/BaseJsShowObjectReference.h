#pragma once

#include "scripting/JsShowObject.h"

namespace tesmir {

// What scripts see of every view of one show item: whether an item is bound, the uid it is
// pointed at, and a comparison by uid.
class BaseJsShowObjectReference : public JsShowObject {
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid NOTIFY valueChanged)
    Q_PROPERTY(uint uid READ uid CONSTANT)

public:
    explicit BaseJsShowObjectReference(JavaScriptEngine* engine);

    virtual bool isValid() const = 0;
    virtual uint uid() const = 0;
    // Another view pointed at the same uid, whatever its kind.
    virtual bool equals(const QObject* other) const = 0;

public slots:
    bool equals(const QJSValue& other) const;

signals:
    void valueChanged();
};

} // namespace tesmir
