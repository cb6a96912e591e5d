/*
 * Turns synchronisation role values into their enumerator names and hands QML the shared instance
 * that does so.
 */
#include "lumivex/CameraRole.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex {

CameraRole::CameraRole(QObject* parent) : QObject(parent) {}

QObject* CameraRole::setCameraRole(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<CameraRole>(); }

QString CameraRole::toString(int value) const
{
    return common::qt::enumKey<Enum>(value);
}

} // namespace lumivex
