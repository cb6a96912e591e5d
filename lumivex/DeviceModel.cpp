/*
 * Maps device model values to fixed display texts and gives QML one shared instance through the
 * common singleton helper.
 */
#include "lumivex/DeviceModel.h"

#include "common/qt/QmlSingleton.h"

namespace lumivex {

DeviceModel::DeviceModel(QObject* parent) : QObject(parent) {}

// Neither engine argument is used, so every engine gets the same object.
QObject* DeviceModel::setDeviceModel(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<DeviceModel>(); }

QString DeviceModel::toString(int value) const
{
    switch (value) {
    case Virtual:
        return QStringLiteral("Lumivex Virtual");
    case Rpi:
        return QStringLiteral("Lumivex Beta");
    case LattePanda:
        return QStringLiteral("Lumivex Pro");
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace lumivex
