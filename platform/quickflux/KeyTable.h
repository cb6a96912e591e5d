#pragma once

#include <QObject>
#include <QQmlParserStatus>

namespace quickflux {

// A table of action type names: each string property that a QML component deriving from it
// declares without a value holds its own name once the component is complete.
class KeyTable : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    void classBegin() override {}
    void componentComplete() override;
};

} // namespace quickflux
