#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex {

// The pixel format of a camera's frames. The values are the schema's plus one, 0 standing for Unknown.
class CameraFormat : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        Bayer = 1,
        Mono = 2,
        Rgb = 3,
        Jpeg = 4,
    };
    Q_ENUM(Enum)

    explicit CameraFormat(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setCameraFormat(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
};

} // namespace lumivex
