/*
 * Gives QML one shared object that turns interface numbers into display text.
 */
#include "lumivex/ueye/InterfaceType.h"

#include "common/qt/QmlSingleton.h"

namespace lumivex::ueye {

InterfaceType::InterfaceType(QObject* parent) : QObject(parent) {}

QObject* InterfaceType::setInterfaceType(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<InterfaceType>(); }

QString InterfaceType::toString(int value) const
{
    // The number is not the USB generation: value 1 reads "Usb 2" and value 2 reads "Usb 3".
    switch (value) {
    case Usb:
        return QStringLiteral("Usb 2");
    case Usb3:
        return QStringLiteral("Usb 3");
    case Eth:
        return QStringLiteral("Ethernet");
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace lumivex::ueye
