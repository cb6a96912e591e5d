#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex {

// The ways a camera can be driven. The values are the schema's plus one, 0 standing for Unknown
// (the schema has no unknown driver).
class CameraDriver : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        None = 1,
        Streamed = 2,
        UEye = 3,
        BosonTcp = 4,
        BosonUdp = 5,
        Boson = 6,
        Zed = 7,
        Ossel = 8,
    };
    Q_ENUM(Enum)

    explicit CameraDriver(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setCameraDriver(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
    // Whether the driver factory can make a driver of this kind.
    bool isDriverAvailable(const int& value) const;
};

} // namespace lumivex
