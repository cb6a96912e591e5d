#include "net/iface/FetchPolicy.h"

#include "net/iface/Singleton.h"

#include <QMetaEnum>

#include <algorithm>

namespace netiface {

FetchPolicy::FetchPolicy(QObject* parent) : QObject(parent) {}

FetchPolicy* FetchPolicy::fetchPolicy() { return processInstance<FetchPolicy>(); }

QObject* FetchPolicy::setFetchPolicy(QQmlEngine*, QJSEngine*) { return qmlSingleton<FetchPolicy>(); }

QString FetchPolicy::toString(int value) const
{
    if (!isKnown(value))
        return QStringLiteral("Unknown");
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(value));
}

int FetchPolicy::clamp(int value) const { return std::clamp(value, 0, LAST); }

} // namespace netiface
