#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex::ueye {

// How a uEye camera is attached.
class InterfaceType : public QObject {
    Q_OBJECT

public:
    enum Type {
        Unknown = 0,
        Usb = 1,
        Usb3 = 2,
        Eth = 3,
    };
    Q_ENUM(Type)

    explicit InterfaceType(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setInterfaceType(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The display text of the value; "Unknown" for any other value.
    QString toString(int value) const;
};

} // namespace lumivex::ueye
