/*
 * Tests users, screens, pages and themes, both as live objects and through their tables. Passwords
 * come in by three ways: clear text through setPassword, a stored form through the property, and
 * either one in a table. Table tests read into a second object or over changed values, which tells
 * a field that is kept when absent from one that falls back to its default. Relay tests insert
 * objects at the bottom and count the signals further up.
 */
#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/layout/UserList.h"
#include "model/testing/ObjectTestSupport.h"

#include "common/testing/LogCapture.h"
#include "replication/Logger.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::readBytes;
using test::slot;

// The test framework builds a new fixture for each test, so the member is in place before the test
// body makes its first hash and goes after its last.
class Passwords : public ::testing::Test {
    test::CheapPasswordHashing _cheap;
};

// A plain byte search, which also finds the text inside a longer string. An empty text is found in
// any buffer that has bytes, so callers pass one that is not empty.
bool contains(const Bytes& bytes, const std::string& text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Builds the table without a User, because setPassword would hash the clear text before it could
// be written. Both arguments are C strings and end at their first null byte.
Bytes userTable(const char* name, const char* password)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto nameText = builder.CreateString(name);
    const auto passwordText = builder.CreateString(password);
    const auto description = fbs::CreateUserDescription(builder, nameText, passwordText);
    builder.Finish(fbs::CreateUser(builder, description), User::IDENTIFIER);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST_F(Passwords, ClearTextIsNowhere)
{
    const std::string clear = "Tr4pd00r!";
    common::testing::LogCapture<Logger> tesmirLog;
    common::testing::LogCapture<netrep::Logger> replicationLog;
    // The user sits in a list so that the roles shown to views can be checked along with the
    // object itself.
    UserList list;
    User* user = list.append();
    QSignalSpy changed(user, &User::passwordChanged);
    ASSERT_TRUE(user->setPassword(QString::fromStdString(clear)));

    EXPECT_TRUE(user->password().startsWith("$argon2id$"));
    EXPECT_FALSE(user->password().contains(QString::fromStdString(clear)));
    EXPECT_FALSE(contains(finishedBuffer(*user), clear));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).isEmpty()) << "the change signal carries no value";
    for (const auto& [role, name] : test::rolesOf(list))
        EXPECT_NE(name, "password") << role;
    // The number just before editAreaEnabled has no role; the later roles are not moved down to
    // fill it.
    EXPECT_FALSE(list.roleNames().contains(262));
    EXPECT_EQ(list.roleNames().value(263), "editAreaEnabled");
    // A property that is not scriptable is closed to script engines, so the list's roles are not
    // the only way to the password that is shut.
    EXPECT_FALSE(User::staticMetaObject.property(User::staticMetaObject.indexOfProperty("password")).isScriptable());
    EXPECT_EQ(tesmirLog.text().find(clear), std::string::npos);
    EXPECT_EQ(replicationLog.text().find(clear), std::string::npos);
}

TEST_F(Passwords, SetCheckAndRepeat)
{
    User user;
    // The empty text is refused too, although nothing is stored: a user without a password cannot
    // be matched by leaving it blank.
    EXPECT_FALSE(user.checkPassword("")) << "no password accepts nothing";
    EXPECT_FALSE(user.checkPassword("x"));
    ASSERT_TRUE(user.setPassword("one"));
    const QString stored = user.password();
    EXPECT_TRUE(user.checkPassword("one"));
    EXPECT_FALSE(user.checkPassword("two"));
    QSignalSpy changed(&user, &User::passwordChanged);
    // Clears the mark left by the first password, so that the 0 below speaks for the repeated call
    // alone.
    user.resetReplicatedAttributesChanged();
    // A new hash of the same text would differ by its salt, so the repeat has to be found by
    // checking the text against the stored hash, which then stays as it is.
    EXPECT_FALSE(user.setPassword("one")) << "the same password again";
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(user.replicatedAttributesChanged(), 0u);
    EXPECT_EQ(user.password(), stored);

    User other;
    other.setPassword("one");
    EXPECT_NE(other.password(), stored) << "each hash has its own salt";
    // Empty text removes the password; it is stored as nothing, not as the hash of an empty
    // string.
    EXPECT_TRUE(user.setPassword(""));
    EXPECT_TRUE(user.password().isEmpty());
}

// Clear text that looks like a stored form is a password like any other.
TEST_F(Passwords, PhcLookingClearTextIsHashed)
{
    User model;
    model.setPassword("seed");
    // One is a real stored form and the other is typed by hand. Had setPassword kept either as it
    // stood, password() would equal the text and the text would not pass checkPassword.
    for (const QString& text : {model.password(), QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaA")}) {
        User user;
        ASSERT_TRUE(user.setPassword(text));
        EXPECT_NE(user.password(), text);
        EXPECT_TRUE(user.checkPassword(text));
    }
}

// The property's write, which undo and redo use, keeps stored forms exactly and refuses the rest.
TEST_F(Passwords, StoredFormsRestoreExactly)
{
    User user;
    user.setPassword("first");
    const QString first = user.password();
    user.setPassword("second");
    // Goes through the meta-object, where the value is taken as a stored form, while a direct
    // setPassword call would hash it again.
    ASSERT_TRUE(user.setProperty("password", first));
    EXPECT_EQ(user.password(), first);
    EXPECT_TRUE(user.checkPassword("first"));
    // Clear text, a hash of another Argon2 variant and a form with broken parameters are turned
    // down in turn, and the earlier hash stays in place.
    for (const char* refused : {"plain", "$argon2i$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaA", "$argon2id$v=19$broken"}) {
        EXPECT_FALSE(user.setPasswordHash(refused)) << refused;
        EXPECT_EQ(user.password(), first);
    }
    // An empty form is accepted, since it is what password() gives for a user without one.
    EXPECT_TRUE(user.setPasswordHash({}));
}

TEST_F(Passwords, TableKeepsStoredFormsAndHashesClearText)
{
    User source;
    source.setName("ana");
    source.setPassword("stage");
    User read;
    ASSERT_TRUE(readBytes(read, finishedBuffer(source)));
    // Hashing again would have brought a new salt, so equal strings show that the stored form was
    // taken over unchanged.
    EXPECT_EQ(read.password(), source.password());

    User fromClear;
    // Clear text in a table is hashed while it is read, so the table written from this user
    // afterwards no longer holds it.
    ASSERT_TRUE(readBytes(fromClear, userTable("ana", "stage")));
    EXPECT_TRUE(fromClear.password().startsWith("$argon2id$"));
    EXPECT_TRUE(fromClear.checkPassword("stage"));
    EXPECT_FALSE(contains(finishedBuffer(fromClear), "stage"));
}

TEST(User, NewUserTableAndGroups)
{
    const Bytes bytes = finishedBuffer(User());
    const auto* description = test::subTable(bytes, slot(0));
    // FlatBuffers writes a string even when it is empty, so the name and password of a new user
    // are present. A scalar at its default is left out, so the configuration sub-table exists but
    // its first field does not.
    EXPECT_TRUE(test::hasField(description, slot(0)));
    EXPECT_TRUE(test::hasField(description, slot(1)));
    ASSERT_TRUE(test::subTable(bytes, slot(1)));
    EXPECT_FALSE(test::hasField(test::subTable(bytes, slot(1)), slot(0)));

    User user;
    user.setName("keep");
    user.setEditAreaEnabled(true);
    flatbuffers::FlatBufferBuilder builder;
    const auto configuration = fbs::CreateUserConfiguration(builder);
    // The 0 is a null offset for the description, so the name is kept. The configuration is
    // present but empty, so its switch falls back to false.
    builder.Finish(fbs::CreateUser(builder, 0, configuration), User::IDENTIFIER);
    ASSERT_TRUE(readBytes(user, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
    EXPECT_EQ(user.name(), QStringLiteral("keep"));
    EXPECT_FALSE(user.editAreaEnabled());

    User cut;
    // The literal has a null byte after "ab", and CreateString measures a C string up to there, so
    // the rest never gets into the table.
    ASSERT_TRUE(readBytes(cut, userTable("ab\0cd", "")));
    EXPECT_EQ(cut.name(), QStringLiteral("ab"));
}

TEST(User, RelaysWhatIsInsertedBelowUntilTheScreenGoes)
{
    User user;
    QSignalSpy screens(&user, &User::screenInserted);
    QSignalSpy pages(&user, &User::pageInserted);
    QSignalSpy areas(&user, &User::areaInserted);
    UserScreen* screen = user.screenList()->append();
    UserPage* page = screen->pageList()->append();
    Area* area = page->areaList()->append();
    ASSERT_EQ(screens.count(), 1);
    ASSERT_EQ(pages.count(), 1);
    // Each level up puts one more object in front: a user's signals have the page at 1 and the
    // area at 2, where a screen's own have them at 0 and 1.
    EXPECT_EQ(pages.at(0).at(1).value<UserPage*>(), page);
    ASSERT_EQ(areas.count(), 1);
    EXPECT_EQ(areas.at(0).at(2).value<Area*>(), area);

    user.screenList()->eraseImpl(screen->uid());
    // The page is still used after its screen was erased, so the test relies on the erase not
    // deleting it at once. The area count stays at 1 because the relay has been cut.
    page->areaList()->append();
    EXPECT_EQ(areas.count(), 1);
}

TEST(UserScreen, DefaultsAndTable)
{
    UserScreen screen;
    EXPECT_EQ(screen.navigationPosition(), 4);
    EXPECT_EQ(screen.currentPageUid(), 1u);
    EXPECT_EQ(screen.currentLumivexDeviceUid(), 0xFFFFFFFFu);
    UserScreen read;
    ASSERT_TRUE(readBytes(read, finishedBuffer(screen)));
    // The two object properties are left out, as each screen makes its own list and reference and
    // the pointers would differ.
    EXPECT_EQ(test::ownPropertiesOf(read, {"pages", "currentPageRef"}), test::ownPropertiesOf(screen, {"pages", "currentPageRef"}));

    using Case = test::DefaultCase<UserScreen>;
    const auto description = [](const Bytes& b) { return test::subTable(b, slot(0)); };
    const auto selection = [](const Bytes& b) { return test::subTable(b, slot(1)); };
    // Each case names a value's sub-table and slot, sets it to 0 and checks for 0. A new screen
    // starts with position 4, page 1 and device 0xFFFFFFFF, so a read that took a missing field as
    // no change would leave those in place of 0.
    const Case cases[] = {
        {"navigationPosition", description, slot(0), [](UserScreen& s) { s.setNavigationPosition(0); },
            [](const UserScreen& s) { return s.navigationPosition() == 0; }},
        {"currentPageUid", selection, slot(0), [](UserScreen& s) { s.setCurrentPageUid(0); },
            [](const UserScreen& s) { return s.currentPageUid() == 0; }},
        {"currentLumivexDeviceUid", selection, slot(1), [](UserScreen& s) { s.setCurrentLumivexDeviceUid(0); },
            [](const UserScreen& s) { return s.currentLumivexDeviceUid() == 0; }},
        {"currentLumivexCameraUid", selection, slot(2), [](UserScreen& s) { s.setCurrentLumivexCameraUid(0); },
            [](const UserScreen& s) { return s.currentLumivexCameraUid() == 0; }},
    };
    for (const auto& c : cases)
        test::expectDefaultCase(c);
}

// The two views travel as 16 bits and come back without sign.
TEST(UserScreen, ViewsTravelAsSixteenBits)
{
    // 65540 is 65536 + 4, so its low 16 bits read back as 4. -2 becomes 65534 and -1 becomes
    // 65535, while 7 fits and is unchanged.
    const struct {
        int value;
        int readBack;
    } cases[] = {{65540, 4}, {-2, 65534}, {-1, 65535}, {7, 7}};
    for (const auto& c : cases) {
        UserScreen screen;
        screen.setNavigationPosition(c.value);
        screen.setFullScreenView(c.value);
        UserScreen read;
        ASSERT_TRUE(readBytes(read, finishedBuffer(screen)));
        EXPECT_EQ(read.navigationPosition(), c.readBack) << c.value;
        EXPECT_EQ(read.fullScreenView(), c.readBack) << c.value;
    }
    for (const auto& [view, valid] : std::vector<std::pair<int, bool>>{{0, true}, {3, true}, {4, false}, {-1, false}})
        EXPECT_EQ(UserScreen::isFullScreenViewValid(view), valid) << view;
}

TEST(UserScreen, RelaysPagesAndAreasAndLeavesItsReferenceUnbound)
{
    UserScreen screen;
    QSignalSpy pages(&screen, &UserScreen::pageInserted);
    QSignalSpy areas(&screen, &UserScreen::areaInserted);
    UserPage* page = screen.pageList()->insert(1u);
    page->areaList()->append();
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(areas.count(), 1);
    // The reference has its list but no uid to follow, so it points to nothing although page 1
    // exists and currentPageUid starts at 1.
    EXPECT_EQ(screen.currentPageRef()->property("ref").value<QObject*>(), nullptr);
    screen.pageList()->eraseImpl(1);
    page->areaList()->append();
    EXPECT_EQ(areas.count(), 1);
}

TEST(UserTheme, SchemaDefaultsAreZero)
{
    using Case = test::DefaultCase<UserTheme>;
    const auto area = [](const Bytes& b) { return test::subTable(b, slot(0)); };
    // The slots run in the order in which the values are passed when the sub-table is written, so
    // a reordered schema shows up here.
    const Case cases[] = {
        {"areaPadding", area, slot(0), [](UserTheme& t) { t.setAreaPadding(0); }, [](const UserTheme& t) { return t.areaPadding() == 0; }},
        {"areaRadius", area, slot(1), [](UserTheme& t) { t.setAreaRadius(0); }, [](const UserTheme& t) { return t.areaRadius() == 0; }},
        {"areaOutlined", area, slot(2), [](UserTheme& t) { t.setAreaOutlined(false); }, [](const UserTheme& t) { return !t.areaOutlined(); }},
        {"areaHorizontalSnapSize", area, slot(3), [](UserTheme& t) { t.setAreaHorizontalSnapSize(0); },
            [](const UserTheme& t) { return t.areaHorizontalSnapSize() == 0; }},
        {"areaVerticalSnapSize", area, slot(4), [](UserTheme& t) { t.setAreaVerticalSnapSize(0); },
            [](const UserTheme& t) { return t.areaVerticalSnapSize() == 0; }},
        {"areaMinStepsToSplit", area, slot(5), [](UserTheme& t) { t.setAreaMinStepsToSplit(0); },
            [](const UserTheme& t) { return t.areaMinStepsToSplit() == 0; }},
    };
    for (const auto& c : cases)
        test::expectDefaultCase(c);

    UserTheme theme;
    theme.setAreaRadius(3);
    flatbuffers::FlatBufferBuilder builder;
    // A table without the area sub-table keeps the radius of 3, whereas a sub-table without the
    // radius would set it to 0, as the cases above have it.
    builder.Finish(fbs::CreateUserTheme(builder), UserTheme::IDENTIFIER);
    ASSERT_TRUE(readBytes(theme, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
    EXPECT_EQ(theme.areaRadius(), 3) << "no sub-table changes nothing";
}

TEST(UserPage, SelectionsPerGroupAndDevice)
{
    UserPage page;
    QSignalSpy actionChanged(&page, &UserPage::actionUidChanged);
    page.setActionGroupUid(3);
    page.setActionUid(7);
    page.setActionGroupUid(4);
    // Group 4 has no entry yet, so the current action reads as 0, while the 7 chosen in group 3
    // stays in the map.
    EXPECT_EQ(page.actionUid(), 0u);
    page.setActionUid(9);
    // Drops the signals of the set-up, so the one counted below comes from going back to group 3
    // and carries the action remembered there.
    actionChanged.clear();
    page.setActionGroupUid(3);
    EXPECT_EQ(page.actionUid(), 7u);
    ASSERT_EQ(actionChanged.count(), 1);
    EXPECT_EQ(actionChanged.at(0).at(0).toUInt(), 7u);
    page.resetReplicatedAttributesChanged();
    EXPECT_FALSE(page.setActionUid(7));
    EXPECT_EQ(page.replicatedAttributesChanged(), 0u);

    const Bytes bytes = finishedBuffer(page);
    const auto* selection = fbs::GetUserPage(bytes.data())->selection();
    ASSERT_TRUE(selection && selection->actionUids());
    // The map holds 3 to 7 and 4 to 9, and both are written, not just the entry of the current
    // group.
    ASSERT_EQ(selection->actionUids()->size(), 2u);
    EXPECT_EQ(selection->actionUids()->Get(0)->key(), 3u);
    EXPECT_EQ(selection->actionUids()->Get(1)->value(), 9u);
    EXPECT_FALSE(selection->cameraUids()) << "an empty map writes no vector";

    UserPage read;
    ASSERT_TRUE(readBytes(read, bytes));
    EXPECT_EQ(read.actionUids().entries(), page.actionUids().entries());
    EXPECT_EQ(read.actionUid(), 7u);
    EXPECT_EQ(read.cameraUid(), 0u);
}

TEST(UserPage, DescriptionTableRules)
{
    UserPage source;
    source.setName("Cues");
    source.setColor(QColor(1, 2, 3));
    source.setIconThumbnail("qrc:/icon.svg");
    source.setUseIconAsThumbnail(true);
    // The write passes no preview to the table, so the reader's stays null although the source has
    // one.
    source.setPreviewThumbnail(QImage(2, 2, QImage::Format_RGB32));
    UserPage read;
    ASSERT_TRUE(readBytes(read, finishedBuffer(source)));
    EXPECT_EQ(read.name(), source.name());
    EXPECT_EQ(read.color(), source.color());
    EXPECT_TRUE(read.useIconAsThumbnail());
    EXPECT_TRUE(read.previewThumbnail().isNull()) << "never saved";

    flatbuffers::FlatBufferBuilder builder;
    // The description is present but has no fields, which parts the two rules: the name is a
    // string and is kept, the switch is a scalar and goes back to false.
    builder.Finish(fbs::CreateUserPage(builder, fbs::CreateUserPageDescription(builder)), UserPage::IDENTIFIER);
    ASSERT_TRUE(readBytes(read, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
    EXPECT_EQ(read.name(), source.name()) << "an absent name is left";
    EXPECT_FALSE(read.useIconAsThumbnail()) << "an absent switch reads false";
}

TEST(UserPage, RelaysInsertedAreasUntilTheyGo)
{
    UserPage page;
    // The page's constructor registers the list under this uid, so the lookup and the getter must
    // give the same object.
    EXPECT_EQ(page.getReplicatedChild(UserPage::AREAS_UID), page.areaList());
    QSignalSpy areas(&page, &UserPage::areaInserted);
    page.areaList()->append();
    EXPECT_EQ(areas.count(), 1);
}

} // namespace
} // namespace tesmir
