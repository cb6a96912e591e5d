#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>

namespace quickflux {

// Receives every action of the dispatcher it is bound to (`bindSource`) and announces it with
// `dispatched`. With `filterFunctionEnabled` it first calls its own function named like the
// action type, declared by the QML component deriving from it, with the message; actions it
// has no such function for pass it by.
class Store : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* bindSource READ bindSource WRITE setBindSource NOTIFY bindSourceChanged)
    Q_PROPERTY(bool filterFunctionEnabled READ filterFunctionEnabled WRITE setFilterFunctionEnabled NOTIFY
            filterFunctionEnabledChanged)

public:
    using QObject::QObject;

    QObject* bindSource() const { return _bindSource; }
    // The dispatcher itself, or an object of its engine (an action creator) that stands for it.
    void setBindSource(QObject* source);
    bool filterFunctionEnabled() const { return _filterFunctionEnabled; }
    void setFilterFunctionEnabled(bool enabled);

signals:
    void bindSourceChanged();
    void filterFunctionEnabledChanged();
    void dispatched(const QString& type, const QJSValue& message);

private:
    void receive(const QString& type, const QJSValue& message);

    QPointer<QObject> _bindSource;
    QMetaObject::Connection _connection;
    bool _filterFunctionEnabled = false;
};

} // namespace quickflux
