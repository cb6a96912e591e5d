#pragma once

#include "model/show/ConnectionState.h"
#include "model/show/MessageLevel.h"
#include "model/show/Show.h"
#include "tesmir/fbs/ActionParam_generated.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

namespace tesmir {

class ActionParam;
class ActionParamList;

// The base of every native module: seven hooks the module engine calls in a fixed order, the
// functions, callbacks and parameters a module may declare only inside the hook meant for them,
// the module's status that the module engine mirrors onto the show's module, and its console.
// Main thread only.
class BuiltInModuleEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool connectionAvailable READ connectionAvailable NOTIFY connectionAvailableChanged)
    Q_PROPERTY(bool rxAvailable READ rxAvailable NOTIFY rxAvailableChanged)
    Q_PROPERTY(bool txAvailable READ txAvailable NOTIFY txAvailableChanged)
    Q_PROPERTY(int connectionState READ connectionState NOTIFY connectionStateChanged)
    Q_PROPERTY(qulonglong rxBytesPerSeconds READ rxBytesPerSeconds NOTIFY rxBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong txBytesPerSeconds READ txBytesPerSeconds NOTIFY txBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong rxBytesTotal READ rxBytesTotal NOTIFY rxBytesTotalChanged)
    Q_PROPERTY(qulonglong txBytesTotal READ txBytesTotal NOTIFY txBytesTotalChanged)
    Q_PROPERTY(qulonglong packetSentCount READ packetSentCount NOTIFY packetSentCountChanged)
    Q_PROPERTY(qulonglong packetReceivedCount READ packetReceivedCount NOTIFY packetReceivedCountChanged)
    Q_PROPERTY(int infoType READ infoType NOTIFY infoTypeChanged)
    Q_PROPERTY(QString infoMessage READ infoMessage NOTIFY infoMessageChanged)
    Q_PROPERTY(bool logIncoming READ logIncoming WRITE setLogIncoming NOTIFY logIncomingChanged)
    Q_PROPERTY(bool logOutgoing READ logOutgoing WRITE setLogOutgoing NOTIFY logOutgoingChanged)
    Q_PROPERTY(tesmir::Show* show READ show WRITE setShow NOTIFY showChanged)

public:
    using Function = std::function<void(const QVariantList&)>;
    using ParamInit = std::function<void(ActionParam*)>;
    using ParamHandler = std::function<void(const ActionParam*)>;

    explicit BuiltInModuleEngine(QObject* parent = nullptr);

    bool connectionAvailable() const { return _connectionAvailable; }
    bool rxAvailable() const { return _rxAvailable; }
    bool txAvailable() const { return _txAvailable; }
    int connectionState() const { return _connectionState; }
    qulonglong rxBytesPerSeconds() const { return _rxBytesPerSeconds; }
    qulonglong txBytesPerSeconds() const { return _txBytesPerSeconds; }
    qulonglong rxBytesTotal() const { return _rxBytesTotal; }
    qulonglong txBytesTotal() const { return _txBytesTotal; }
    qulonglong packetSentCount() const { return _packetSentCount; }
    qulonglong packetReceivedCount() const { return _packetReceivedCount; }
    int infoType() const { return _infoType; }
    QString infoMessage() const { return _infoMessage; }
    bool logIncoming() const { return _logIncoming; }
    bool logOutgoing() const { return _logOutgoing; }
    Show* show() const { return _show; }

    // Each compares, stores, emits its change signal and returns true only on a change.
    virtual bool setConnectionAvailable(const bool& value);
    virtual bool setRxAvailable(const bool& value);
    virtual bool setTxAvailable(const bool& value);
    virtual bool setConnectionState(const int& value);
    virtual bool setRxBytesPerSeconds(const qulonglong& value);
    virtual bool setTxBytesPerSeconds(const qulonglong& value);
    virtual bool setRxBytesTotal(const qulonglong& value);
    virtual bool setTxBytesTotal(const qulonglong& value);
    virtual bool setPacketSentCount(const qulonglong& value);
    virtual bool setPacketReceivedCount(const qulonglong& value);
    virtual bool setInfoType(const int& value);
    virtual bool setInfoMessage(const QString& value);
    virtual bool setLogIncoming(const bool& value);
    virtual bool setLogOutgoing(const bool& value);
    virtual bool setShow(Show* value);

    // The runtime side, used by the module engine.
    void setParams(ActionParamList* params);
    ActionParamList* params() const { return _params; }
    void callOnInitFunctions();
    void callOnInitCallbacks();
    void callOnInitProperties();
    // The declared names, sorted, trimmed and with every inner run of blanks as one "_".
    QStringList functionNames() const;
    QStringList callbackNames() const;
    bool dispatchCallback(const QString& name, const QVariantList& args);
    void setInitFunctionsPending(bool pending) { _initFunctionsPending = pending; }
    void setInitCallbackPending(bool pending) { _initCallbackPending = pending; }
    void setInitPropertiesPending(bool pending) { _initPropertiesPending = pending; }

    // The parameter of lowest local uid with this name, or null.
    ActionParam* getParam(const QString& name) const;
    QVariant getParamVariant(const QString& name) const;
    QString getStringParam(const QString& name, const QString& def) const;
    quint16 getUInt16Param(const QString& name, const quint16& def) const;
    int getIntParam(const QString& name, const int& def) const;
    bool getBoolParam(const QString& name, const bool& def) const;

    static QString publishedName(const QString& name);

public slots:
    // The module's own status: shown unless refused parameter values stand, and shown again once
    // they are gone. A new status goes to the console at its level.
    void setInfo(int messageType, const QString& message);
    void setInfoDebug(const QString& message) { setInfo(MessageLevel::Debug, message); }
    void setInfoLog(const QString& message) { setInfo(MessageLevel::Info, message); }
    void setInfoWarn(const QString& message) { setInfo(MessageLevel::Warning, message); }
    void setInfoError(const QString& message) { setInfo(MessageLevel::Error, message); }

    virtual void onInit() = 0;
    virtual void onInitFunctions() = 0;
    virtual void onInitCallbacks() = 0;
    virtual void onInitProperties() = 0;
    virtual void onEnable() = 0;
    virtual void onUpdate(int dt) = 0;
    virtual void onDisable() = 0;

    // A call under the registered name or under its published form.
    bool dispatchFunctionCall(const QString& name, const QVariantList& args);
    bool dispatchParamChanged(const QString& param);

signals:
    void connectionAvailableChanged(bool value);
    void rxAvailableChanged(bool value);
    void txAvailableChanged(bool value);
    void connectionStateChanged(int value);
    void rxBytesPerSecondsChanged(qulonglong value);
    void txBytesPerSecondsChanged(qulonglong value);
    void rxBytesTotalChanged(qulonglong value);
    void txBytesTotalChanged(qulonglong value);
    void packetSentCountChanged(qulonglong value);
    void packetReceivedCountChanged(qulonglong value);
    void infoTypeChanged(int value);
    void infoMessageChanged(QString value);
    void logIncomingChanged(bool value);
    void logOutgoingChanged(bool value);
    void showChanged();

    void consoleDebug(QString msg);
    void consoleLog(QString msg);
    void consoleWarn(QString msg);
    void consoleError(QString msg);
    void consoleClear();
    void callCallback(QString callback, QVariantList args);
    // Queued to `dispatchParamChanged`, so handlers run after declaration and restore.
    void paramChangeQueued(QString name);

protected:
    void addFunction(const QString& name, Function fn);
    void addCallback(const QString& name);
    ActionParam* addParam(fbs::ActionParamType type, const QString& name, const ParamInit& init);
    ActionParam* addBool(const QString& name, const ParamInit& init);
    ActionParam* addInt(const QString& name, const ParamInit& init);
    ActionParam* addDouble(const QString& name, const ParamInit& init);
    ActionParam* addString(const QString& name, const ParamInit& init);
    ActionParam* addTrigger(const QString& name, const ParamInit& init);
    ActionParam* addColor(const QString& name, const ParamInit& init);
    ActionParam* addVector2D(const QString& name, const ParamInit& init);
    ActionParam* addVector3D(const QString& name, const ParamInit& init);
    ActionParam* addTarget(const QString& name, const ParamInit& init);
    void onParamChanged(const QString& name, ParamHandler fn);
    // A parameter whose value is refused: the info says why, as an error, until the parameter
    // holds a valid value again (`acceptParam`). Every refusal standing is shown, one a line, in
    // the order they came, whatever status the module sets meanwhile.
    void refuseParam(const QString& name, const QString& message);
    // The parameter's value holds: its refusal leaves the info, which shows the other refusals
    // still standing, or else the module's status.
    void acceptParam(const QString& name);

    void logError(const std::string& message) const;

private:
    struct Refusal {
        QString param;
        QString message;
    };

    void followParam(ActionParam* param);
    std::vector<Refusal>::iterator refusalOf(const QString& param);
    // The info of the status and the refusals standing.
    void showInfo();

    bool _connectionAvailable = false;
    bool _rxAvailable = false;
    bool _txAvailable = false;
    int _connectionState = ConnectionState::Disconnected;
    qulonglong _rxBytesPerSeconds = 0;
    qulonglong _txBytesPerSeconds = 0;
    qulonglong _rxBytesTotal = 0;
    qulonglong _txBytesTotal = 0;
    qulonglong _packetSentCount = 0;
    qulonglong _packetReceivedCount = 0;
    int _infoType = MessageLevel::Info;
    QString _infoMessage;
    bool _logIncoming = true;
    bool _logOutgoing = true;
    Show* _show = nullptr;
    bool _initFunctionsPending = false;
    QHash<QString, Function> _functions;
    bool _initCallbackPending = false;
    QSet<QString> _callbacks;
    bool _initPropertiesPending = false;
    QHash<QString, ParamHandler> _paramHandlers;
    ActionParamList* _params = nullptr;
    int _statusType = MessageLevel::Info;
    QString _statusMessage;
    std::vector<Refusal> _refusals;
};

} // namespace tesmir
