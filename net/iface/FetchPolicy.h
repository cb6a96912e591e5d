#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace netiface {

// How a fetch brings a list up to date with the system.
class FetchPolicy : public QObject {
    Q_OBJECT

public:
    enum Enum {
        // Empty the list, then take everything the system reports.
        Clear = 0,
        // Mark every listed item present or absent, keep all, add the new ones.
        Incremental = 1,
        // Remove the items the system no longer reports, add the new ones.
        IncrementalClear = 2,
    };
    Q_ENUM(Enum)

    static constexpr int LAST = IncrementalClear;
    // Compared as unsigned, so a negative policy is unknown too.
    static constexpr bool isKnown(int value) { return static_cast<unsigned>(value) <= LAST; }

    explicit FetchPolicy(QObject* parent = nullptr);

    // The process-wide instance QML sees; owned by the program, never by an engine.
    static FetchPolicy* fetchPolicy();
    static QObject* setFetchPolicy(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public slots:
    QString toString(int value) const;
    // The nearest policy: 0 below, 2 above.
    int clamp(int value) const;
};

} // namespace netiface
