#pragma once

#include "scripting/JavaScriptEngine.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>

#include <functional>

namespace tesmir {

// The one vector object a view hands out for one vector property, reused until the script
// engine's collector takes it. Bringing it up to date on a read never writes back: only a change the
// script makes to the vector reaches `writeBack` (a read of a moving target must not place it).
template <class Vector, class Value>
class JsVectorCache {
public:
    using WriteBack = std::function<void(const Value&)>;

    QJSValue read(JavaScriptEngine& engine, QObject* context, const Value& current, WriteBack writeBack = {})
    {
        if (!_vector || engine.collected(_vector)) {
            _vector = new Vector();
            if (writeBack)
                QObject::connect(_vector, &Vector::valueChanged, context, [this, writeBack = std::move(writeBack)] {
                    if (!_refreshing)
                        writeBack(_vector->value());
                });
        }
        _refreshing = true;
        _vector->setValue(current);
        _refreshing = false;
        return engine.newQObject(_vector);
    }

private:
    QPointer<Vector> _vector;
    bool _refreshing = false;
};

} // namespace tesmir
