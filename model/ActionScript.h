/*
 * Holds the text and labels of one script as Qt properties that can also be written to and read
 * from a FlatBuffers table. Getters return the plain fields, and changes go through virtual
 * setters. The resets call those same setters, so a subclass that overrides a setter sees resets
 * too. The request signals carry no data, so a receiver takes what it needs from the object
 * itself.
 */
#pragma once

#include "tesmir/fbs/ActionScript_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace tesmir {

// One JavaScript source of the show's script library, kept verbatim; actions name it by its
// local uid. Nothing here runs it.
class ActionScript : public netrep::obj::TableObject<fbs::ActionScript, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory RESET resetCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription RESET resetDescription NOTIFY
            descriptionChanged)
    Q_PROPERTY(bool builtIn READ builtIn NOTIFY builtInChanged)
    Q_PROPERTY(QString script READ script WRITE setScript RESET resetScript NOTIFY scriptChanged)
    Q_PROPERTY(bool liveTestEnabled READ liveTestEnabled WRITE setLiveTestEnabled RESET resetLiveTestEnabled NOTIFY
            liveTestEnabledChanged)

public:
    // Group numbers name the part of the object that changed. Each must stay distinct, or two
    // parts could no longer be told apart.
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t SOURCE_GROUP = 1;
    static constexpr std::uint8_t LIVE_TEST_GROUP = 2;
    // Four characters, the fixed length of a FlatBuffers file identifier; flatbuffersIdentifier()
    // hands it out.
    static constexpr const char* IDENTIFIER = "TAST";

    explicit ActionScript(QObject* parent = nullptr);

    QString name() const { return _name; }
    QString category() const { return _category; }
    QString description() const { return _description; }
    bool builtIn() const { return _builtIn; }
    QString script() const { return _script; }
    bool liveTestEnabled() const { return _liveTestEnabled; }

    virtual bool setName(const QString& value);
    virtual bool setCategory(const QString& value);
    virtual bool setDescription(const QString& value);
    // For C++ callers: the builtIn property has no WRITE and this is neither a slot nor invokable,
    // so QML can read the flag but not set it.
    virtual bool setBuiltIn(const bool& value);
    virtual bool setScript(const QString& value);
    virtual bool setLiveTestEnabled(const bool& value);

    void resetName() { setName({}); }
    void resetCategory() { setCategory({}); }
    void resetDescription() { setDescription({}); }
    void resetScript() { setScript({}); }
    // False is also the field's initial value, so a reset and a new object agree. builtIn has no
    // reset.
    void resetLiveTestEnabled() { setLiveTestEnabled(false); }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void nameChanged(QString name);
    void categoryChanged(QString category);
    void descriptionChanged(QString description);
    void builtInChanged(bool builtIn);
    void scriptChanged(QString script);
    void liveTestEnabledChanged(bool liveTestEnabled);
    // QML can raise these four by calling them like methods, since Qt exposes signals that way.
    void requestTestLive();
    void requestStopLive();
    void requestReload();
    void requestClearLog();

protected:
    bool flatbuffersReadTable(const fbs::ActionScript& table, const netrep::Flags& flags) override;

private:
    QString _name;
    QString _category;
    QString _description;
    bool _builtIn = false;
    QString _script;
    bool _liveTestEnabled = false;
};

} // namespace tesmir
