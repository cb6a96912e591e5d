/*
 * Puts policy numbers into words and into range, and hands the one process-wide instance to C++
 * and to QML.
 */
#include "net/iface/FetchPolicy.h"

#include "common/qt/QmlSingleton.h"

#include <QMetaEnum>

#include <algorithm>

namespace netiface {

FetchPolicy::FetchPolicy(QObject* parent) : QObject(parent) {}

FetchPolicy* FetchPolicy::fetchPolicy() { return common::qt::processInstance<FetchPolicy>(); }

QObject* FetchPolicy::setFetchPolicy(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<FetchPolicy>(); }

QString FetchPolicy::toString(int value) const
{
    // valueToKey() gives null for a number without an enumerator, so 3 and -1 leave here; 1 gives
    // "Incremental".
    if (!isKnown(value))
        return QStringLiteral("Unknown");
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(value));
}

int FetchPolicy::clamp(int value) const { return std::clamp(value, 0, LAST); }

} // namespace netiface
