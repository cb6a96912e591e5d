/*
 * Declares the replicated state of an action as Qt properties over plain members. Writable
 * properties go through virtual setters, and the resets call those same setters, so a subclass
 * that overrides one sees both paths. The error properties are read-only to the property system
 * and are filled from C++, as a set through setScriptError() or one by one. flatbuffersWrite() and
 * flatbuffersReadTable() carry state to and from the generated fbs::Action table.
 */
#pragma once

#include "model/ActionParamList.h"
#include "tesmir/fbs/Action_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace tesmir {

// One scripted action: which script of the show it runs, with its own name, switch and
// parameters, and the last error its script raised. The parameters are its persistent child.
class Action : public netrep::obj::TableObject<fbs::Action, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription RESET resetDescription NOTIFY
            descriptionChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(uint scriptUid READ scriptUid WRITE setScriptUid RESET resetScriptUid NOTIFY scriptUidChanged)
    Q_PROPERTY(bool scriptBuiltIn READ scriptBuiltIn WRITE setScriptBuiltIn RESET resetScriptBuiltIn NOTIFY
            scriptBuiltInChanged)
    Q_PROPERTY(QString scriptErrorName READ scriptErrorName NOTIFY scriptErrorNameChanged)
    Q_PROPERTY(QString scriptErrorMessage READ scriptErrorMessage NOTIFY scriptErrorMessageChanged)
    Q_PROPERTY(int scriptErrorLineNumber READ scriptErrorLineNumber NOTIFY scriptErrorLineNumberChanged)
    Q_PROPERTY(QString scriptErrorStack READ scriptErrorStack NOTIFY scriptErrorStackChanged)
    Q_PROPERTY(QObject* params READ params CONSTANT)

public:
    // Attributes are replicated by group, and a group's number serves as a bit position in the
    // attribute flags, so the numbers must stay distinct.
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t STATUS_GROUP = 2;
    static constexpr std::uint32_t PARAMS_UID = 1;
    // FlatBuffers file identifiers are exactly four characters long.
    static constexpr const char* IDENTIFIER = "TAST";

    explicit Action(QObject* parent = nullptr);
    ~Action() override;

    QString name() const { return _name; }
    QString description() const { return _description; }
    bool enabled() const { return _enabled; }
    uint scriptUid() const { return _scriptUid; }
    bool scriptBuiltIn() const { return _scriptBuiltIn; }
    QString scriptErrorName() const { return _scriptErrorName; }
    QString scriptErrorMessage() const { return _scriptErrorMessage; }
    int scriptErrorLineNumber() const { return _scriptErrorLineNumber; }
    QString scriptErrorStack() const { return _scriptErrorStack; }
    // Handed out without a check, so it relies on the constructor having set the list. The
    // property is CONSTANT and has no notify signal, so the pointer must stay the same for the
    // object's whole life.
    ActionParamList* params() const { return _params; }

    virtual bool setName(const QString& value);
    virtual bool setDescription(const QString& value);
    virtual bool setEnabled(const bool& value);
    virtual bool setScriptUid(const uint& value);
    virtual bool setScriptBuiltIn(const bool& value);
    // This setter and the three after it change one error property each. Their Q_PROPERTY lines
    // have no WRITE, so QML can read the error but not assign it.
    virtual bool setScriptErrorName(const QString& value);
    virtual bool setScriptErrorMessage(const QString& value);
    virtual bool setScriptErrorLineNumber(const int& value);
    virtual bool setScriptErrorStack(const QString& value);

    void resetName() { setName({}); }
    void resetDescription() { setDescription({}); }
    // Matches the initializer of _enabled, so a reset action and a new one agree.
    void resetEnabled() { setEnabled(true); }
    void resetScriptUid() { setScriptUid(0); }
    void resetScriptBuiltIn() { setScriptBuiltIn(false); }

    // The engine's report: the four error properties at once, each signalled only when it
    // changed (stack, line, message, name); runtime state, so no group is marked.
    void setScriptError(const QString& name, const QString& message, int lineNumber, const QString& stack);
    // No error since the engine started: empty texts and line -1.
    void resetScriptError();
    // The parameter of lowest local uid with exactly this name, or null.
    ActionParam* getParam(const QString& name) const;

    // The returned offset has a meaning only within the builder that was passed in.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void nameChanged(QString name);
    void descriptionChanged(QString description);
    void enabledChanged(bool enabled);
    void scriptUidChanged(unsigned int scriptUid);
    void scriptBuiltInChanged(bool scriptBuiltIn);
    void scriptErrorNameChanged(QString scriptErrorName);
    void scriptErrorMessageChanged(QString scriptErrorMessage);
    void scriptErrorLineNumberChanged(int scriptErrorLineNumber);
    void scriptErrorStackChanged(QString scriptErrorStack);
    // Unlike the signals above, this one and the next belong to no property and carry no value:
    // they ask a listener to act.
    void requestReload();
    void requestClearLog();

protected:
    // The table is a view into a serialized buffer, so whatever is to be kept has to be copied
    // into the members.
    bool flatbuffersReadTable(const fbs::Action& table, const netrep::Flags& flags) override;

private:
    QString _name;
    QString _description;
    bool _enabled = true;
    uint _scriptUid = 0;
    bool _scriptBuiltIn = false;
    QString _scriptErrorName;
    QString _scriptErrorMessage;
    // Initializer only; resetScriptError() sets -1 instead.
    int _scriptErrorLineNumber = 0;
    QString _scriptErrorStack;
    ActionParamList* _params;
};

} // namespace tesmir
