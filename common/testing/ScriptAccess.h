#pragma once

#include <QJSEngine>
#include <QQmlEngine>

#include <string>
#include <vector>

namespace common::testing {

// The names among `properties` that a script can change on `object`: by assigning the property,
// or through a callable setter ("set" and the name, a leading "is" left out). The object stays
// the caller's.
inline std::vector<std::string> scriptWritable(QObject* object, const std::vector<const char*>& properties)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("object"), engine.newQObject(object));
    std::vector<std::string> writable;
    for (const char* property : properties) {
        const QString name = QString::fromLatin1(property);
        const QString bare = name.startsWith(QStringLiteral("is")) ? name.mid(2) : name;
        const QString setter = QStringLiteral("set") + bare.at(0).toUpper() + bare.mid(1);
        const QVariant before = object->property(property);
        engine.evaluate(QStringLiteral("object.%1 = 7").arg(name));
        const bool assigned = object->property(property) != before;
        const bool callable = engine.evaluate(QStringLiteral("typeof object.%1").arg(setter)).toString()
            != QStringLiteral("undefined");
        if (assigned || callable)
            writable.push_back(property);
    }
    return writable;
}

} // namespace common::testing
