/*
 * Turns camera type values into their enumerator names and hands QML the shared instance that does
 * so.
 */
#include "lumivex/CameraType.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex {

CameraType::CameraType(QObject* parent) : QObject(parent) {}

QObject* CameraType::setCameraType(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<CameraType>(); }

QString CameraType::toString(int value) const
{
    return common::qt::enumKey<Enum>(value);
}

} // namespace lumivex
