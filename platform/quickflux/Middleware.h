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
// action passes straight on. With `filterFunctionEnabled`, a function of the deriving component
// named like the action type takes the action (with its message) in place of `dispatch`, and
// every other action passes straight on.
class Middleware : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool filterFunctionEnabled READ filterFunctionEnabled WRITE setFilterFunctionEnabled NOTIFY
            filterFunctionEnabledChanged)

public:
    using QObject::QObject;

    bool filterFunctionEnabled() const { return _filterFunctionEnabled; }
    void setFilterFunctionEnabled(bool enabled);

    Q_INVOKABLE void next(const QString& type, const QJSValue& message = QJSValue());

    // From the dispatcher: this middleware's turn for an action.
    void receive(const QString& type, const QJSValue& message);
    void setList(MiddlewareList* list) { _list = list; }

signals:
    void filterFunctionEnabledChanged();

private:
    // The index of the deriving component's method with this signature; -1 when it has none.
    int ownMethod(const QByteArray& signature) const;

    QPointer<MiddlewareList> _list;
    bool _filterFunctionEnabled = false;
};

} // namespace quickflux
