#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QVector>

namespace quickflux {

class Dispatcher;
class Middleware;

// The middlewares declared inside it, in declaration order, put in front of the stores of the
// dispatcher that `applyTarget` (an action creator or the dispatcher) sends its actions to.
class MiddlewareList : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* applyTarget READ applyTarget WRITE setApplyTarget NOTIFY applyTargetChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    using QObject::QObject;

    QObject* applyTarget() const { return _applyTarget; }
    void setApplyTarget(QObject* target);
    QQmlListProperty<QObject> data();

    // The middleware at `stage`, null past the last.
    Middleware* middleware(int stage) const;
    void passOn(const Middleware* from, const QString& type, const QJSValue& message);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void applyTargetChanged();

private:
    static void append(QQmlListProperty<QObject>* property, QObject* child);
    static int count(QQmlListProperty<QObject>* property);
    static QObject* at(QQmlListProperty<QObject>* property, int index);
    static void clear(QQmlListProperty<QObject>* property);
    void apply();

    QPointer<QObject> _applyTarget;
    QPointer<Dispatcher> _dispatcher;
    QVector<QObject*> _children;
    QVector<Middleware*> _middlewares;
    bool _complete = false;
};

} // namespace quickflux
