#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex::ueye {

// The colour modes of a uEye sensor.
class ColorMode : public QObject {
    Q_OBJECT

public:
    enum Mode {
        Invalid = 0,
        Monochrome = 1,
        Bayer = 2,
        Cbycry = 3,
        Jpeg = 4,
    };
    Q_ENUM(Mode)

    explicit ColorMode(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setColorMode(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
};

} // namespace lumivex::ueye
