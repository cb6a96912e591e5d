#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex {

// How a camera's sensor exposes a frame. The values are the schema's plus one, 0 standing for Unknown.
class CameraShutterMode : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        Rolling = 1,
        RollingGlobalStart = 2,
        Global = 3,
        GlobalAlternativeTiming = 4,
    };
    Q_ENUM(Enum)

    explicit CameraShutterMode(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setCameraShutterMode(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
};

} // namespace lumivex
