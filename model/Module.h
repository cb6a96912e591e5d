/*
 * Keeps a driver's settings, status and function names in plain members and shows them as Qt
 * properties. Settings can be written and reset from QML, while status values are read-only there
 * and are set from C++. Commands travel as request signals, which need a connected receiver.
 * flatbuffersWrite and flatbuffersReadTable carry state out of and into an fbs::Module table, and
 * the driver's parameters live in a child list exposed as a constant property.
 */
#pragma once

#include "model/ActionParamList.h"
#include "tesmir/fbs/Module_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>

namespace tesmir {

// One module of the show: which native driver it runs and how, the driver's live status and the
// parameters the driver declares (its persistent child "properties").
class Module : public netrep::obj::TableObject<fbs::Module, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription RESET resetDescription NOTIFY
            descriptionChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool logIncoming READ logIncoming WRITE setLogIncoming RESET resetLogIncoming NOTIFY logIncomingChanged)
    Q_PROPERTY(bool logOutgoing READ logOutgoing WRITE setLogOutgoing RESET resetLogOutgoing NOTIFY logOutgoingChanged)
    Q_PROPERTY(quint32 pluginUid READ pluginUid WRITE setPluginUid RESET resetPluginUid NOTIFY pluginUidChanged)
    Q_PROPERTY(bool pluginBuiltIn READ pluginBuiltIn WRITE setPluginBuiltIn RESET resetPluginBuiltIn NOTIFY
            pluginBuiltInChanged)
    Q_PROPERTY(bool connectionAvailable READ connectionAvailable NOTIFY connectionAvailableChanged)
    Q_PROPERTY(bool rxAvailable READ rxAvailable NOTIFY rxAvailableChanged)
    Q_PROPERTY(bool txAvailable READ txAvailable NOTIFY txAvailableChanged)
    Q_PROPERTY(QString scriptErrorName READ scriptErrorName NOTIFY scriptErrorNameChanged)
    Q_PROPERTY(QString scriptErrorMessage READ scriptErrorMessage NOTIFY scriptErrorMessageChanged)
    Q_PROPERTY(qint32 scriptErrorLineNumber READ scriptErrorLineNumber NOTIFY scriptErrorLineNumberChanged)
    Q_PROPERTY(QString scriptErrorStack READ scriptErrorStack NOTIFY scriptErrorStackChanged)
    Q_PROPERTY(qint32 connectionState READ connectionState NOTIFY connectionStateChanged)
    Q_PROPERTY(quint64 rxBytesPerSeconds READ rxBytesPerSeconds NOTIFY rxBytesPerSecondsChanged)
    Q_PROPERTY(quint64 txBytesPerSeconds READ txBytesPerSeconds NOTIFY txBytesPerSecondsChanged)
    Q_PROPERTY(quint64 rxBytesTotal READ rxBytesTotal NOTIFY rxBytesTotalChanged)
    Q_PROPERTY(quint64 txBytesTotal READ txBytesTotal NOTIFY txBytesTotalChanged)
    Q_PROPERTY(quint64 packetSentCount READ packetSentCount NOTIFY packetSentCountChanged)
    Q_PROPERTY(quint64 packetReceivedCount READ packetReceivedCount NOTIFY packetReceivedCountChanged)
    Q_PROPERTY(qint32 infoType READ infoType NOTIFY infoTypeChanged)
    Q_PROPERTY(QString infoMessage READ infoMessage NOTIFY infoMessageChanged)
    Q_PROPERTY(QStringList functionNames READ functionNames NOTIFY functionNamesChanged)
    Q_PROPERTY(QStringList callbackNames READ callbackNames NOTIFY callbackNamesChanged)
    Q_PROPERTY(QObject* properties READ properties CONSTANT)

public:
    // Numbers from 0 to 8 without a gap, each used once; a tenth group needs 9. Groups 2 to 6
    // match the five parts that resetStatus puts back, while the name lists in 7 and 8 are not
    // among them.
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t AVAILABILITY_GROUP = 2;
    static constexpr std::uint8_t SCRIPT_STATUS_GROUP = 3;
    static constexpr std::uint8_t CONNECTION_STATUS_GROUP = 4;
    static constexpr std::uint8_t PACKET_STATUS_GROUP = 5;
    static constexpr std::uint8_t INFO_STATUS_GROUP = 6;
    static constexpr std::uint8_t FUNCTION_NAMES_GROUP = 7;
    static constexpr std::uint8_t CALLBACK_NAMES_GROUP = 8;
    static constexpr std::uint32_t PROPERTIES_UID = 1;
    // The one status number that does not start at 0, so code that puts the status back must use
    // this constant and not a zero.
    static constexpr qint32 DEFAULT_INFO_TYPE = 1;
    // A FlatBuffers file identifier is exactly four characters long, so a new value has to keep
    // that length.
    static constexpr const char* IDENTIFIER = "TMDL";

    explicit Module(QObject* parent = nullptr);
    ~Module() override;

    QString name() const { return _name; }
    QString description() const { return _description; }
    bool enabled() const { return _enabled; }
    bool logIncoming() const { return _logIncoming; }
    bool logOutgoing() const { return _logOutgoing; }
    quint32 pluginUid() const { return _pluginUid; }
    bool pluginBuiltIn() const { return _pluginBuiltIn; }
    bool connectionAvailable() const { return _connectionAvailable; }
    bool rxAvailable() const { return _rxAvailable; }
    bool txAvailable() const { return _txAvailable; }
    QString scriptErrorName() const { return _scriptErrorName; }
    QString scriptErrorMessage() const { return _scriptErrorMessage; }
    qint32 scriptErrorLineNumber() const { return _scriptErrorLineNumber; }
    QString scriptErrorStack() const { return _scriptErrorStack; }
    qint32 connectionState() const { return _connectionState; }
    // QML holds numbers as doubles, which are exact up to 2^53, so a 64-bit count above
    // 9007199254740992 can show rounded there while C++ still reads it exactly.
    quint64 rxBytesPerSeconds() const { return _rxBytesPerSeconds; }
    quint64 txBytesPerSeconds() const { return _txBytesPerSeconds; }
    quint64 rxBytesTotal() const { return _rxBytesTotal; }
    quint64 txBytesTotal() const { return _txBytesTotal; }
    quint64 packetSentCount() const { return _packetSentCount; }
    quint64 packetReceivedCount() const { return _packetReceivedCount; }
    qint32 infoType() const { return _infoType; }
    QString infoMessage() const { return _infoMessage; }
    // Returns a copy: a caller that edits the list changes nothing in the module and must hand a
    // whole new list to setFunctionNames.
    QStringList functionNames() const { return _functionNames; }
    QStringList callbackNames() const { return _callbackNames; }
    // The property is declared CONSTANT and has no change signal, so QML bindings do not follow a
    // new pointer; replacing the list later would leave them on the old one. The contents of the
    // list may still change.
    ActionParamList* properties() const { return _properties; }

    // The setters are virtual, and the writable properties and reset methods go through them, so a
    // subclass that overrides one also sees writes and resets coming from QML.
    virtual bool setName(const QString& value);
    virtual bool setDescription(const QString& value);
    virtual bool setEnabled(const bool& value);
    virtual bool setLogIncoming(const bool& value);
    virtual bool setLogOutgoing(const bool& value);
    virtual bool setPluginUid(const quint32& value);
    // The plugin number and this flag are read together. Where both change, setting the flag first
    // lets a listener of pluginUidChanged see the matching pair, which is the order
    // setPluginUidBuiltIn promises.
    virtual bool setPluginBuiltIn(const bool& value);
    // From here to setCallbackNames the properties have no WRITE or RESET, so QML cannot assign
    // these values; C++ code that holds the module can.
    virtual bool setConnectionAvailable(const bool& value);
    virtual bool setRxAvailable(const bool& value);
    virtual bool setTxAvailable(const bool& value);
    virtual bool setScriptErrorName(const QString& value);
    virtual bool setScriptErrorMessage(const QString& value);
    virtual bool setScriptErrorLineNumber(const qint32& value);
    virtual bool setScriptErrorStack(const QString& value);
    virtual bool setConnectionState(const qint32& value);
    virtual bool setRxBytesPerSeconds(const quint64& value);
    virtual bool setTxBytesPerSeconds(const quint64& value);
    virtual bool setRxBytesTotal(const quint64& value);
    virtual bool setTxBytesTotal(const quint64& value);
    virtual bool setPacketSentCount(const quint64& value);
    virtual bool setPacketReceivedCount(const quint64& value);
    virtual bool setInfoType(const qint32& value);
    virtual bool setInfoMessage(const QString& value);
    virtual bool setFunctionNames(const QStringList& value);
    virtual bool setCallbackNames(const QStringList& value);

    // Qt calls a RESET method when QML assigns undefined to the property. Each value here repeats
    // the member's initialiser below, so a new default has to be entered in both places: enabled
    // and pluginBuiltIn go back to true, the two log flags to false.
    void resetName() { setName({}); }
    void resetDescription() { setDescription({}); }
    void resetEnabled() { setEnabled(true); }
    void resetLogIncoming() { setLogIncoming(false); }
    void resetLogOutgoing() { setLogOutgoing(false); }
    void resetPluginUid() { setPluginUid(0); }
    void resetPluginBuiltIn() { setPluginBuiltIn(true); }

    // A built-in driver of that kind: listeners of the kind's change already see it built in.
    void setPluginUidBuiltIn(fbs::ModuleBuiltInUid uid);
    // The parameter of lowest local uid with exactly this name, or null.
    ActionParam* getProperty(const QString& name) const;
    // The driver's status (availability, script error, connection, packets, info) back to what a
    // new module shows, so that a loaded show carries no stale status of its last run.
    void resetStatus();

    // The result is an offset inside this builder and means nothing to another one. FlatBuffers
    // cannot nest objects under construction, so strings and name lists must be written before the
    // table that refers to them is started.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void nameChanged(QString name);
    void descriptionChanged(QString description);
    void enabledChanged(bool enabled);
    void logIncomingChanged(bool logIncoming);
    void logOutgoingChanged(bool logOutgoing);
    void pluginUidChanged(quint32 pluginUid);
    void pluginBuiltInChanged(bool pluginBuiltIn);
    void connectionAvailableChanged(bool connectionAvailable);
    void rxAvailableChanged(bool rxAvailable);
    void txAvailableChanged(bool txAvailable);
    void scriptErrorNameChanged(QString scriptErrorName);
    void scriptErrorMessageChanged(QString scriptErrorMessage);
    void scriptErrorLineNumberChanged(qint32 scriptErrorLineNumber);
    void scriptErrorStackChanged(QString scriptErrorStack);
    void connectionStateChanged(qint32 connectionState);
    void rxBytesPerSecondsChanged(quint64 rxBytesPerSeconds);
    void txBytesPerSecondsChanged(quint64 txBytesPerSeconds);
    void rxBytesTotalChanged(quint64 rxBytesTotal);
    void txBytesTotalChanged(quint64 txBytesTotal);
    void packetSentCountChanged(quint64 packetSentCount);
    void packetReceivedCountChanged(quint64 packetReceivedCount);
    void infoTypeChanged(qint32 infoType);
    void infoMessageChanged(QString infoMessage);
    void functionNamesChanged(QStringList functionNames);
    void callbackNamesChanged(QStringList callbackNames);
    // The four requests are signals: with no receiver connected they do nothing, and they return
    // nothing, so the caller learns neither the outcome nor whether anyone listened.
    void requestReload();
    void requestClearLog();
    // Emitting it does not check the name against functionNames, so a receiver has to cope with an
    // unknown one.
    void requestFunctionCall(QString function, QVariantList args);
    void requestCallbackCall(QString function, QVariantList args);

protected:
    // In a FlatBuffers table a string or vector that was left out reads as null, and a plain
    // number as its schema default. The table is a view of the buffer, so what is kept must be
    // copied into the members.
    bool flatbuffersReadTable(const fbs::Module& table, const netrep::Flags& flags) override;

private:
    void readStatus(const fbs::Module& table);

    QString _name;
    QString _description;
    bool _enabled = true;
    bool _logIncoming = false;
    bool _logOutgoing = false;
    quint32 _pluginUid = 0;
    bool _pluginBuiltIn = true;
    bool _connectionAvailable = false;
    bool _rxAvailable = false;
    bool _txAvailable = false;
    QString _scriptErrorName;
    QString _scriptErrorMessage;
    qint32 _scriptErrorLineNumber = 0;
    QString _scriptErrorStack;
    qint32 _connectionState = 0;
    quint64 _rxBytesPerSeconds = 0;
    quint64 _txBytesPerSeconds = 0;
    quint64 _rxBytesTotal = 0;
    quint64 _txBytesTotal = 0;
    quint64 _packetSentCount = 0;
    quint64 _packetReceivedCount = 0;
    qint32 _infoType = DEFAULT_INFO_TYPE;
    QString _infoMessage;
    QStringList _functionNames;
    QStringList _callbackNames;
    // No initialiser here, unlike the numbers and flags above, so the constructor has to set it
    // before anything calls properties().
    ActionParamList* _properties;
};

} // namespace tesmir
