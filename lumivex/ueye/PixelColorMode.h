#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex::ueye {

// The pixel formats of uEye cameras, with the bits each pixel takes.
class PixelColorMode : public QObject {
    Q_OBJECT

public:
    enum Mode {
        BGRA8Packed = 0,
        BGR8Packed = 1,
        BGR565Packed = 2,
        BGR5Packed = 3,
        Mono8 = 6,
        Raw8 = 11,
        UYVYPacked = 12,
        UYVYMonoPacked = 13,
        UYVYBayerPacked = 14,
        CBYCRYPacked = 23,
        BGRY8Packed = 24,
        BGR10Packed = 25,
        Mono12 = 26,
        Raw12 = 27,
        Mono16 = 28,
        Raw16 = 29,
        BGR12UnPacked = 30,
        BGRA12UnPacked = 31,
        Raw10 = 33,
        Mono10 = 34,
        BGR10UnPacked = 35,
        RGBA8Packed = 128,
        RGB8Packed = 129,
        RGBY8Packed = 152,
        RGB10Packed = 153,
        RGB12UnPacked = 158,
        RGBA12UnPacked = 159,
        RGB10UnPacked = 163,
        RGB8Plannar = 8320,
    };
    Q_ENUM(Mode)

    explicit PixelColorMode(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setPixelColorMode(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
    // Bits per pixel of the mode; -1 for any value outside the enumeration.
    int getBitsPerPixel(int value) const;
};

} // namespace lumivex::ueye
