#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace netiface {

// The kinds of network interface; the values are those of the interface table.
class Type : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        Loopback = 1,
        Virtual = 2,
        Ethernet = 3,
        Wifi = 4,
        Can = 5,
        Fddi = 6,
        Ppp = 7,
        Slip = 8,
        Phonet = 9,
        Ieee802154 = 10,
        SixLoWPAN = 11,
        Ieee80216 = 12,
        Ieee1394 = 13,
    };
    Q_ENUM(Enum)

    static constexpr int LAST = Ieee1394;
    static constexpr bool isKnown(int value) { return value >= 0 && value <= LAST; }

    explicit Type(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static Type* type();
    static QObject* setType(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    // The enumerator's name; "Unknown" for any value outside the enumeration.
    QString toString(int value) const;
};

} // namespace netiface
