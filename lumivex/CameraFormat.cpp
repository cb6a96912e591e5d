/*
 * Turns format values into their enumerator names and hands QML the shared instance that does so.
 */
#include "lumivex/CameraFormat.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex {

CameraFormat::CameraFormat(QObject* parent) : QObject(parent) {}

QObject* CameraFormat::setCameraFormat(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<CameraFormat>(); }

QString CameraFormat::toString(int value) const
{
    return common::qt::enumKey<Enum>(value);
}

} // namespace lumivex
