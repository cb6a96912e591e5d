#pragma once

#include <QObject>
#include <QQmlParserStatus>

namespace quickflux {

// Every signal that a QML component deriving from it declares becomes an action on the engine's
// dispatcher: the type is the signal's name, the message an object with one field per
// parameter, named like the parameter. Calling the signal is all a view does to act.
class ActionCreator : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    void classBegin() override {}
    void componentComplete() override;

    // Sends signal `signalIndex` of this creator, called with `arguments`, as an action.
    void relay(int signalIndex, void** arguments);
};

} // namespace quickflux
