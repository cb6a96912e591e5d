#pragma once

#include "model/show/ModuleReference.h"
#include "scripting/JsShowObjectReference.h"

#include <QMap>
#include <QStringList>
#include <QVariantList>

namespace tesmir {

// The script view of one module: one function per name the module offers (plus "send"), one
// callback registration per callback name (plus "onReceive"); calls go out through the module's
// requestFunctionCall, callbacks come back through its requestCallbackCall to the function this
// view registered under that name.
class JsModule : public JsShowObjectReference<ModuleReference> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool logIncoming READ logIncoming WRITE setLogIncoming NOTIFY logIncomingChanged)
    Q_PROPERTY(bool logOutgoing READ logOutgoing WRITE setLogOutgoing NOTIFY logOutgoingChanged)
    Q_PROPERTY(QString connectionState READ connectionState NOTIFY connectionStateChanged)

public:
    static inline const QStringList DEFAULT_FUNCTION_NAMES = {QStringLiteral("send")};
    static inline const QStringList DEFAULT_CALLBACK_NAMES = {QStringLiteral("onReceive")};

    explicit JsModule(JavaScriptEngine* engine);

    QString name() const;
    bool enabled() const;
    bool logIncoming() const;
    bool logOutgoing() const;
    QString connectionState() const;
    void setName(const QString& name);
    void setEnabled(bool enabled);
    void setLogIncoming(bool logIncoming);
    void setLogOutgoing(bool logOutgoing);

signals:
    void nameChanged();
    void enabledChanged();
    void logIncomingChanged();
    void logOutgoingChanged();
    void connectionStateChanged();

public slots:
    void setFunctionNames(const QStringList& names);
    void setCallbackNames(const QStringList& names);
    void dispatchCallback(const QString& name, const QVariantList& args);
    void __callFunction(const QString& functionName, const QVariantList& args);
    void __registerCallback(const QString& name, const QJSValue& callback);

protected:
    void connectToValue() override;
    void disconnectFromValue() override;

private:
    // Replaces the stubs of `installed` by one per name of `names` and `defaults`.
    void installStubs(const char* kind, QStringList& installed, const QStringList& names, const QStringList& defaults);

    QStringList _functionNames;
    QStringList _callbackNames;
    QMap<QString, QJSValue> _callbacks;
};

} // namespace tesmir
