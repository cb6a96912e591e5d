#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace lumivex {

// The kinds of capture device: emulated from a record, first generation (local drivers, fixed
// addresses), second generation (everything streamed, address settable). The values are the
// schema's plus one, 0 standing for Unknown.
class DeviceModel : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        Virtual = 1,
        Rpi = 2,
        LattePanda = 3,
    };
    Q_ENUM(Enum)

    explicit DeviceModel(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static QObject* setDeviceModel(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The display text of the value; "Unknown" for any other value.
    QString toString(int value) const;
};

} // namespace lumivex
