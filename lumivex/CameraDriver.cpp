/*
 * Gives QML the names of driver kinds and asks the process-wide factory whether one can be made.
 */
#include "lumivex/CameraDriver.h"

#include "lumivex/CameraDriverFactory.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex {

CameraDriver::CameraDriver(QObject* parent) : QObject(parent) {}

QObject* CameraDriver::setCameraDriver(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<CameraDriver>(); }

QString CameraDriver::toString(int value) const
{
    return common::qt::enumKey<Enum>(value);
}

bool CameraDriver::isDriverAvailable(const int& value) const
{
    // The sign test comes first because -1 cast to unsigned would become a huge kind.
    return value >= 0 && CameraDriverFactory::isAvailable(static_cast<unsigned int>(value));
}

} // namespace lumivex
