/*
 * Turns shutter mode values into their enumerator names and hands QML the shared instance that
 * does so.
 */
#include "lumivex/CameraShutterMode.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex {

CameraShutterMode::CameraShutterMode(QObject* parent) : QObject(parent) {}

QObject* CameraShutterMode::setCameraShutterMode(QQmlEngine*, QJSEngine*)
{
    return common::qt::qmlSingleton<CameraShutterMode>();
}

QString CameraShutterMode::toString(int value) const
{
    return common::qt::enumKey<Enum>(value);
}

} // namespace lumivex
