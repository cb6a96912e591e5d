#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex::ueye {

// The board families of uEye cameras.
class BoardType : public QObject {
    Q_OBJECT

public:
    enum Type {
        Unknown = 0,
        SE = 1,
        RE = 2,
        ME = 3,
        LE = 4,
        XS = 5,
        ML = 6,
        XC = 7,
        CP = 8,
        SEP = 9,
        REP = 10,
        LEET = 11,
        TE = 12,
        FA = 13,
        SE_R4 = 14,
        CP_R2 = 15,
    };
    Q_ENUM(Type)

    explicit BoardType(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setBoardType(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
};

} // namespace lumivex::ueye
