#pragma once

#include "tesmir/fbs/User_generated.h"

#include "model/layout/UserScreenList.h"
#include "model/layout/UserTheme.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QList>

#include <cstdint>

namespace tesmir {

// One user of the show: a name, a password held only as its stored hash, whether the user edits
// the layout, its screens (persistent child 1) and theme (persistent child 2). It relays the
// screens, pages and areas inserted below it. The password stays out of QML and of every view:
// the property is not scriptable and its change signal carries no value.
class User : public netrep::obj::TableObject<fbs::User, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(QString password READ password WRITE setPasswordHash RESET resetPassword NOTIFY passwordChanged
            SCRIPTABLE false)
    Q_PROPERTY(bool editAreaEnabled READ editAreaEnabled WRITE setEditAreaEnabled RESET resetEditAreaEnabled NOTIFY
            editAreaEnabledChanged)
    Q_PROPERTY(QObject* screens READ screens CONSTANT)
    Q_PROPERTY(QObject* theme READ theme CONSTANT)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint32_t SCREENS_UID = 1;
    static constexpr std::uint32_t THEME_UID = 2;
    static constexpr const char* IDENTIFIER = "TUSR";

    explicit User(QObject* parent = nullptr);

    QString name() const { return _name; }
    // The stored form: an argon2id hash, or empty for no password.
    QString password() const { return _password; }
    bool editAreaEnabled() const { return _editAreaEnabled; }
    UserScreenList* screenList() const { return _screens; }
    QObject* screens() const { return _screens; }
    UserTheme* userTheme() const { return _theme; }
    QObject* theme() const { return _theme; }

    virtual bool setName(const QString& value);
    // A clear password, hashed with a fresh salt; false when it is the current password. An
    // empty text removes the password.
    virtual bool setPassword(const QString& clear);
    // A stored form, kept as it is: empty or an argon2id hash, anything else is refused.
    bool setPasswordHash(const QString& stored);
    virtual bool setEditAreaEnabled(const bool& value);
    void resetName() { setName({}); }
    void resetPassword() { setPasswordHash({}); }
    void resetEditAreaEnabled() { setEditAreaEnabled(false); }

    // Whether a typed password is this user's; never true for a user without password.
    bool checkPassword(const QString& clear) const;

    // Every property name but the password's: the roles of a user list.
    static QList<QByteArray> propertiesShownToViews();

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void nameChanged(const QString& name);
    void passwordChanged();
    void editAreaEnabledChanged(bool editAreaEnabled);
    void screenInserted(tesmir::UserScreen* screen);
    void pageInserted(tesmir::UserScreen* screen, tesmir::UserPage* page);
    void areaInserted(tesmir::UserScreen* screen, tesmir::UserPage* page, tesmir::Area* area);

protected:
    bool flatbuffersReadTable(const fbs::User& table, const netrep::Flags& flags) override;

private:
    bool storePassword(const QString& stored);

    QString _name;
    QString _password;
    bool _editAreaEnabled = false;
    UserScreenList* _screens;
    UserTheme* _theme;
};

} // namespace tesmir
