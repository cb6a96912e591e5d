#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex {

// What a camera sees. The values are the schema's plus one, 0 standing for Unknown.
class CameraType : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        Visible = 1,
        InfraRed = 2,
        Thermal = 3,
    };
    Q_ENUM(Enum)

    explicit CameraType(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setCameraType(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
};

} // namespace lumivex
