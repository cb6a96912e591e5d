#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;
class QJSEngine;

namespace netudp {

// Names of the interfaces able to carry multicast, for QML; refreshed only by fetchInterfaces().
class InterfacesProviderSingleton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList interfaces READ interfaces NOTIFY interfacesChanged)

public:
    explicit InterfacesProviderSingleton(QObject* parent = nullptr);

    QStringList interfaces() const { return _interfaces; }

    static InterfacesProviderSingleton* interfacesProvider();
    static QObject* setInterfacesProvider(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The list is the machine's, read by fetchInterfaces: code sets it, QML only reads it.
    virtual bool setInterfaces(const QStringList& value);

public slots:
    void fetchInterfaces();

signals:
    void interfacesChanged(QStringList interfaces);

private:
    QStringList _interfaces;
};

} // namespace netudp
