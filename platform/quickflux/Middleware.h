#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>

namespace quickflux {

class MiddlewareList;

// One step between an action creator and the stores. The QML side declares
// `function dispatch(type, message)` and calls `next(type, message)` to pass the action on,
// now or later; an action it never passes on goes no further. Without that function every
// action passes straight on.
class Middleware : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void next(const QString& type, const QJSValue& message = QJSValue());

    // From the dispatcher: this middleware's turn for an action.
    void receive(const QString& type, const QJSValue& message);
    void setList(MiddlewareList* list) { _list = list; }

private:
    QPointer<MiddlewareList> _list;
};

} // namespace quickflux
