/*
 * Gives QML one shared object that turns board numbers into enumerator names; 14, for example,
 * reads "SE_R4".
 */
#include "lumivex/ueye/BoardType.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex::ueye {

BoardType::BoardType(QObject* parent) : QObject(parent) {}

QObject* BoardType::setBoardType(QQmlEngine*, QJSEngine*) { return common::qt::qmlSingleton<BoardType>(); }

QString BoardType::toString(int value) const
{
    return common::qt::enumKey<Type>(value);
}

} // namespace lumivex::ueye
