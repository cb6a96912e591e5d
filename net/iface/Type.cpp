/*
 * Names interface kinds through Qt's enum metadata and gives C++ and QML one shared object.
 */
#include "net/iface/Type.h"

#include "common/qt/QmlSingleton.h"

#include <QMetaEnum>

namespace netiface {

Type::Type(QObject* parent) : QObject(parent) {}

Type* Type::type() { return common::qt::processInstance<Type>(); }

QObject* Type::setType(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<Type>(); }

QString Type::toString(int value) const
{
    // valueToKey returns null for a number without an enumerator, so 14 or -1 is looked up as
    // Unknown instead.
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(isKnown(value) ? value : Unknown));
}

} // namespace netiface
