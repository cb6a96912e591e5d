#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex {

// How a camera's frames are synchronised: a master, a slave following its master camera, or on its own.
// The values are the schema's plus one, 0 standing for Unknown.
class CameraRole : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        Master = 1,
        Slave = 2,
        Async = 3,
    };
    Q_ENUM(Enum)

    explicit CameraRole(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setCameraRole(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
};

} // namespace lumivex
