/*
 * Builds a user with its screens and theme, and passes insertions in that tree upwards with the
 * screen added as context. Name and password share one replicated group and the layout-editing
 * switch has another. Every password change ends in storePassword, which receives either an empty
 * text or a hash, so clear text is never kept in the member.
 */
#include "model/layout/User.h"

#include "model/layout/PasswordHasher.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

namespace tesmir {

User::User(QObject* parent) : TableObject(parent), _screens(new UserScreenList(this)), _theme(new UserTheme(this))
{
    // Named for the text paths of the show.
    _screens->setObjectName(QStringLiteral("screens"));
    _theme->setObjectName(QStringLiteral("theme"));
    // The fixed uids identify the two children in replicated and saved data, so they must keep
    // their values.
    registerPersistentChild(SCREENS_UID, _screens);
    registerPersistentChild(THEME_UID, _theme);
    _screens->onInserted(this, [this](UserScreen* screen) {
        connect(screen, &UserScreen::areaInserted, this,
            [this, screen](UserPage* page, Area* area) { emit areaInserted(screen, page, area); });
        connect(screen, &UserScreen::pageInserted, this, [this, screen](UserPage* page) { emit pageInserted(screen, page); });
        // Announced after the relays are connected, so pages a listener adds in response are
        // relayed as well.
        emit screenInserted(screen);
    });
    // Drops just the connections from this screen to this user; without it, a screen inserted
    // again would be relayed twice.
    _screens->onRemoved(this, [this](UserScreen* screen, std::uint32_t) { disconnect(screen, nullptr, this, nullptr); });
}

bool User::setName(const QString& value)
{
    return common::assignReplicated(this, _name, value, &User::nameChanged, DESCRIPTION_GROUP);
}

bool User::setPassword(const QString& clear)
{
    if (clear.isEmpty())
        return storePassword({});
    // Each hash has a fresh salt, so the same password hashes to a different text and comparing
    // hashes could not reveal it. Verifying first keeps a repeated password from counting as a
    // change.
    if (PasswordHasher::verify(_password, clear))
        return false;
    const QString stored = PasswordHasher::hash(clear);
    // An empty result means hashing failed; storing it would remove the password, so the old one
    // stays.
    return !stored.isEmpty() && storePassword(stored);
}

bool User::setPasswordHash(const QString& stored)
{
    if (!stored.isEmpty() && !PasswordHasher::isStoredForm(stored))
        return false;
    return storePassword(stored);
}

bool User::storePassword(const QString& stored)
{
    if (_password == stored)
        return false;
    _password = stored;
    emit passwordChanged();
    // The group also holds the name, so both are sent when either changes.
    setReplicatedAttributeChanged(DESCRIPTION_GROUP);
    return true;
}

bool User::setEditAreaEnabled(const bool& value)
{
    return common::assignReplicated(this, _editAreaEnabled, value, &User::editAreaEnabledChanged, CONFIGURATION_GROUP);
}

bool User::checkPassword(const QString& clear) const { return PasswordHasher::verify(_password, clear); }

QList<QByteArray> User::propertiesShownToViews()
{
    QList<QByteArray> names;
    const QMetaObject& meta = staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        // The password is declared not scriptable, which is what keeps it off this list. Inherited
        // properties are included, since the index starts at 0.
        if (meta.property(i).isScriptable())
            names.append(meta.property(i).name());
    }
    return names;
}

flatbuffers::uoffset_t User::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::UserDescription> description;
    if ((attributes >> DESCRIPTION_GROUP) & 1u) {
        // Strings have to be written before the table that refers to them is begun.
        const auto nameText = builder.CreateString(_name.toStdString());
        const auto passwordText = builder.CreateString(_password.toStdString());
        description = fbs::CreateUserDescription(builder, nameText, passwordText);
    }
    flatbuffers::Offset<fbs::UserConfiguration> configuration;
    if ((attributes >> CONFIGURATION_GROUP) & 1u)
        configuration = fbs::CreateUserConfiguration(builder, _editAreaEnabled);
    return fbs::CreateUser(builder, description, configuration).o;
}

bool User::flatbuffersReadTable(const fbs::User& table, const netrep::Flags&)
{
    if (const auto* description = table.description()) {
        // A missing string gives a null pointer and keeps the current name, whereas an empty one
        // clears it.
        if (const auto* text = description->name())
            setName(common::qt::textOf(*text));
        // A stored form is kept; any other text is a clear password, hashed before it is kept.
        if (const auto* text = description->password()) {
            const QString value = common::qt::textOf(*text);
            // Empty text takes the stored-form path and removes the password; a text such as "abc"
            // lacks the argon2id prefix and goes to be hashed.
            if (value.isEmpty() || PasswordHasher::isStoredForm(value))
                setPasswordHash(value);
            else
                setPassword(value);
        }
    }
    if (const auto* configuration = table.configuration())
        setEditAreaEnabled(configuration->editAreaEnabled());
    return true;
}

} // namespace tesmir
