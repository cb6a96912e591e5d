/*
 * Gives QML one shared object that turns colour mode numbers into enumerator names; 2, for
 * example, reads "Bayer".
 */
#include "lumivex/ueye/ColorMode.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex::ueye {

ColorMode::ColorMode(QObject* parent) : QObject(parent) {}

QObject* ColorMode::setColorMode(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<ColorMode>(); }

QString ColorMode::toString(int value) const
{
    return common::qt::enumKey<Mode>(value);
}

} // namespace lumivex::ueye
