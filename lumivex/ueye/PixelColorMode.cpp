/*
 * Gives QML one shared object that names a pixel format and tells how many bits a pixel takes in
 * memory.
 */
#include "lumivex/ueye/PixelColorMode.h"

#include "common/qt/EnumText.h"
#include "common/qt/QmlSingleton.h"

namespace lumivex::ueye {

PixelColorMode::PixelColorMode(QObject* parent) : QObject(parent) {}

QObject* PixelColorMode::setPixelColorMode(QQmlEngine*, QJSEngine*)
{
    return common::qt::qmlSingleton<PixelColorMode>();
}

QString PixelColorMode::toString(int value) const
{
    return common::qt::enumKey<Mode>(value);
}

int PixelColorMode::getBitsPerPixel(int value) const
{
    // The result is the storage size, not the count of significant bits: Mono10 and Mono12 each
    // fill 16 bits, RGB10Packed fits 3 x 10 bits into 32, and RGB12UnPacked takes 3 x 16 = 48.
    switch (value) {
    case Mono8:
    case Raw8:
        return 8;
    case BGR565Packed:
    case BGR5Packed:
    case UYVYPacked:
    case UYVYMonoPacked:
    case UYVYBayerPacked:
    case CBYCRYPacked:
    case Mono12:
    case Raw12:
    case Mono16:
    case Raw16:
    case Raw10:
    case Mono10:
        return 16;
    case BGR8Packed:
    case RGB8Packed:
    case RGB8Plannar:
        return 24;
    case BGRA8Packed:
    case BGRY8Packed:
    case BGR10Packed:
    case RGBA8Packed:
    case RGBY8Packed:
    case RGB10Packed:
        return 32;
    case BGR12UnPacked:
    case BGR10UnPacked:
    case RGB12UnPacked:
    case RGB10UnPacked:
        return 48;
    case BGRA12UnPacked:
    case RGBA12UnPacked:
        return 64;
    default:
        // Callers must test for -1 before computing a buffer size from the result.
        return -1;
    }
}

} // namespace lumivex::ueye
