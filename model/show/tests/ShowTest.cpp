/*
 * Checks the Show object and the flatbuffer table it is stored in. The Show tests work on live
 * objects: fixed children, paths and lookups, relayed signals, clear() and the setters. The
 * ShowTable tests write a show with finishedBuffer, look for single fields in the bytes or read
 * them into a second show with readBytes, and compare the two. The assertions on table offsets
 * come first because the slot numbers used further down rely on the same layout.
 */
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/show/UwbTagList.h"
#include "model/testing/ObjectTestSupport.h"

#include "common/testing/LogCapture.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::readBytes;
using test::slot;

// The sub-table of group `group` in a finished show buffer.
std::function<const flatbuffers::Table*(const Bytes&)> group(int group)
{
    // The number is captured by value, so the returned function stays valid after this call and
    // can be kept in a table of cases.
    return [group](const Bytes& bytes) { return test::subTable(bytes, slot(group)); };
}

// Every field of the show table at its place: a reader built from these slots reads this build's
// files, and this build reads theirs.
static_assert(fbs::Show::VT_INFO == 4 && fbs::Show::VT_WAYFELL == 18);
// A vtable offset is 4 + 2 * field number, so 4 is field 0 and 6 is field 1. Moving a field in the
// schema changes these numbers and stops the build here, before any file is misread.
static_assert(fbs::ShowInfo::VT_UUID == 4 && fbs::ShowInfo::VT_NAME == 6);
// Offset 14 is field 5, since 4 + 2 * 5 = 14. The default cases below look for the update rate at
// that slot(5), and for the main server switch at slot(2), offset 8.
static_assert(fbs::ShowEliko::VT_USEMAINELIKOSERVER == 8 && fbs::ShowEliko::VT_ELIKOUPDATERATE == 14
    && fbs::ShowEliko::VT_ELIKOXYZOFFSET == 30 && fbs::ShowEliko::VT_ELIKOENABLEUPDATERATE == 42);
static_assert(fbs::ShowState::VT_SHOWTRACKWITHCOLORS == 10);
static_assert(fbs::ShowPSN::VT_PSNXZYMULTICASTPORT == 12 && fbs::ShowPSN::VT_PSNXZYENABLEMULTICAST == 14);
// Offsets 24 and 36 are fields 10 and 16, which the tests below address as slot(10) and slot(16)
// of group 4.
static_assert(fbs::ShowLumivex::VT_LUMIVEXDISPLAYUNDISTORTALPHA == 24 && fbs::ShowLumivex::VT_LUMIVEXSHOWMASKALPHA == 30
    && fbs::ShowLumivex::VT_LUMIVEXSHOWMASKCOLOR == 36);
static_assert(fbs::ShowTargetPatcher::VT_ENABLE2DMODESWITCHINTARGETPATCHER == 12);
static_assert(fbs::ShowSimulator::VT_PLAYBACKSIMULATORFILEPATH == 8 && fbs::ShowWayfell::VT_WAYFELLURL == 4);
// A struct is stored inline without a vtable, so its size and alignment are part of the file
// format: three 4-byte floats and no padding.
static_assert(sizeof(fbs::Vector3f) == 12 && alignof(fbs::Vector3f) == 4);

// The uids of the fixed children are the first step of each path, so their order is part of the
// format: "users" is third and has uid 3, "lumivexDevices" is fourth and has uid 4. A new child
// can only go after the last one without shifting the others.
TEST(Show, FixedChildrenAtTheirUids)
{
    const Show show;
    const char* names[] = {"targets", "trackers", "users", "lumivexDevices", "vorn", "actionAreas", "actionScripts",
        "debugActions", "modules", "actionGroups", "imuBeacons", "sessionRecorder", "timecode", "uwb"};
    for (std::uint32_t uid = 1; uid <= 14; ++uid) {
        // The replicated child isn't handed out as a QObject, so a cross cast is needed to reach
        // its object name.
        const auto* child = dynamic_cast<const QObject*>(show.getReplicatedChild(uid));
        ASSERT_TRUE(child) << uid;
        EXPECT_EQ(child->objectName().toStdString(), names[uid - 1]);
        EXPECT_TRUE(show.isPersistentChild(uid));
        // The child must also be readable as a property under the same name, and be the very same
        // object.
        EXPECT_EQ(show.property(names[uid - 1]).value<QObject*>(), child);
    }
    EXPECT_EQ(show.replicatedChildrenCount(), 14u);
}

TEST(Show, PathBuildersAndGetObject)
{
    Show show;
    User* user = show.userList()->insert(2u);
    UserScreen* screen = user->screenList()->insert(5u);
    UserPage* page = screen->pageList()->insert(1u);
    Area* area = page->areaList()->insert(4u);
    EXPECT_EQ(show.getUserScreenPathVector(2, 5), (QVector<uint>{3, 2, 1, 5}));
    // A path alternates between a list and an item in it: users 3, user 2, its screen list 1,
    // screen 5, page list 1, page 1, area list 1, area 4. The lists inside a user, screen and page
    // each have uid 1 in their parent.
    EXPECT_EQ(show.getAreaPathVector(2, 5, 1, 4), (QVector<uint>{3, 2, 1, 5, 1, 1, 1, 4}));
    EXPECT_EQ(show.getLumivexDevicePathVector(8), (QVector<uint>{4, 8}));
    EXPECT_EQ(show.getUserPagePath(9, 9, 9).value<QVector<uint>>(), (QVector<uint>{3, 9, 1, 9, 1, 9}))
        << "paths are built without looking the objects up";

    // The expected pointers are held as const QObject*, so objects of different classes fit in one
    // table. A null or empty path means the show itself, while a path that leads nowhere gives
    // nullptr.
    const struct {
        const char* name;
        QVariant path;
        const QObject* expected;
    } cases[] = {
        {"null", QVariant(), &show},
        {"empty list", QVariant(QVariantList()), &show},
        {"screen path", show.getUserScreenPath(2, 5), screen},
        {"area path", show.getAreaPath(2, 5, 1, 4), area},
        {"names and uids", QVariant(QStringLiteral("users/2")), user},
        {"missing user", show.getUserScreenPath(7, 5), nullptr},
        {"missing name", QVariant(QStringLiteral("people/2")), nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show.getObject(c.path), c.expected) << c.name;
    EXPECT_EQ(show.getArea(2, 5, 1, 4), area);
    EXPECT_EQ(show.getArea(2, 5, 2, 4), nullptr);
    // Uids are unsigned but these getters take int, so a negative number must end in nullptr too.
    EXPECT_EQ(show.getUserScreen(-1, 5), nullptr);
}

TEST(Show, ActionGroupOfAnAction)
{
    Show show;
    // A second group with a lower uid, so that answering with the first group found would give 3
    // and fail.
    show.actionGroupList()->insert(3u);
    ActionGroup* group = show.actionGroupList()->insert(5u);
    Action* action = group->actions()->append();
    Action* debug = show.debugActionList()->append();
    EXPECT_EQ(show.getActionGroupUidFromAction(action), 5u);
    // A debug action has no group above it, and 0 is the answer for that.
    EXPECT_EQ(show.getActionGroupUidFromAction(debug), 0u);
    EXPECT_EQ(show.getAction(5, static_cast<int>(action->uid())), action);
}

// Each level announces what is inserted below it once, up to the show.
TEST(Show, InsertionsAreRelayedOnce)
{
    Show show;
    // The spies are connected before anything is inserted, because they only record signals sent
    // from then on.
    QSignalSpy users(&show, &Show::userInserted);
    QSignalSpy screens(&show, &Show::userScreenInserted);
    QSignalSpy pages(&show, &Show::userPageInserted);
    QSignalSpy areas(&show, &Show::userAreaInserted);
    QSignalSpy actionAreas(&show, &Show::actionAreaInserted);
    User* user = show.userList()->append();
    UserScreen* screen = user->screenList()->append();
    UserPage* page = screen->pageList()->append();
    Area* area = page->areaList()->append();
    // A split inserts a second area into the same list, so it must be announced just like an
    // appended one. That makes two areas with the append above.
    page->areaList()->split(area->uid(), true, 0.5);
    show.actionAreaList()->append();
    EXPECT_EQ(users.count(), 1);
    EXPECT_EQ(screens.count(), 1);
    EXPECT_EQ(pages.count(), 1);
    ASSERT_EQ(areas.count(), 2);
    // The signal carries the chain from the outside in: argument 0 is the user and argument 3 the
    // area.
    EXPECT_EQ(areas.at(0).at(3).value<Area*>(), area);
    EXPECT_EQ(areas.at(0).at(0).value<User*>(), user);
    EXPECT_EQ(actionAreas.count(), 1);

    // Removing a page and adding another checks that the relay follows the new page and that
    // nothing is counted twice: one more page and one more area, so 2 and 3 in total.
    screen->pageList()->eraseImpl(page->uid());
    UserPage* other = screen->pageList()->append();
    other->areaList()->append();
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(areas.count(), 3);
}

// The layout lists of a user carry names, created, loaded or built before the user joins the
// list, so that a text path can name them.
TEST(Show, TheLayoutBelowAUserIsNamed)
{
    const auto buildLayout = [](User* user) {
        user->screenList()->insert(1u)->pageList()->insert(3u)->areaList()->insert(4u);
    };
    Show source;
    buildLayout(source.userList()->insert(2u));
    Show loaded;
    ASSERT_TRUE(test::loadTree(loaded, test::saveTree(source)));
    Show built;
    // Here the screens, pages and areas are made inside the callback, while the user isn't in the
    // list yet. In the source show they are added after it has joined.
    built.userList()->insert(2u, buildLayout);
    for (Show* show : {&source, &loaded, &built}) {
        const User* named = show->getUser(2);
        ASSERT_TRUE(named);
        EXPECT_EQ(named->screenList()->objectName(), "screens");
        EXPECT_EQ(named->userTheme()->objectName(), "theme");
        EXPECT_EQ(show->getUserScreen(2, 1)->pageList()->objectName(), "pages");
        EXPECT_EQ(show->getUserPage(2, 1, 3)->areaList()->objectName(), "areas");
        // The same route written as text: names for the lists and uids for the items. It only
        // works if each list on the way carries its name.
        EXPECT_EQ(show->getObject(QStringLiteral("users/2/screens/1/pages/3/areas")), show->getUserPage(2, 1, 3)->areaList());
        EXPECT_EQ(show->getObject(QStringLiteral("users/2/screens/1/pages/3/areas/4")), show->getArea(2, 1, 3, 4));
        EXPECT_EQ(show->getObject(QStringLiteral("users/2/theme")), named->userTheme());
    }
}

TEST(Show, ClearEmptiesTheDocumentButKeepsSettingsAndFixedObjects)
{
    Show show;
    show.setName("tour");
    show.setEnableEliko(true);
    show.userList()->append();
    show.trackerList()->append();
    show.targetList()->append();
    show.actionGroupList()->append();
    show.actionScriptList()->append();
    show.actionAreaList()->append();
    show.moduleList()->append();
    show.debugActionList()->append();
    show.imuBeaconList()->append();
    show.timecodeObject()->setFps(25);
    show.uwbObject()->tags()->append();
    show.vornObject()->setPort(1);
    // Taken after all the preparation, so that a difference found later can only come from
    // clear().
    const auto settings = test::ownPropertiesOf(show);

    show.clear();
    for (const char* list : {"users", "trackers", "targets", "lumivexDevices", "actionGroups", "debugActions",
             "actionScripts", "actionAreas", "modules"})
        EXPECT_EQ(show.property(list).value<QObject*>()->property("count").toInt(), 0) << list;
    EXPECT_EQ(test::ownPropertiesOf(show), settings);
    // The fixed objects aren't treated alike: beacons, tags and the timecode rate survive clear(),
    // while the vorn object goes back to the values of a new Vorn.
    EXPECT_EQ(show.imuBeaconList()->count(), 1);
    EXPECT_EQ(show.uwbObject()->tags()->count(), 1);
    EXPECT_EQ(show.timecodeObject()->fps(), 25);
    EXPECT_EQ(test::ownPropertiesOf(*show.vornObject()), test::ownPropertiesOf(Vorn()));
}

TEST(Show, SettersFollowTheSetterRule)
{
    Show show;
    // All cases run on one show, so each uses a property that no other case touches. A repeated
    // one would no longer start from its default.
    const std::vector<test::SetterCase> cases{
        {"name", [&] { return show.setName("tour"); }, Show::INFO_GROUP},
        {"showUuid", [&] { return show.setShowUid(QUuid(0x12345678, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)); }, Show::INFO_GROUP},
        {"elikoUpdateRate", [&] { return show.setElikoUpdateRate(std::nan("")); }, Show::ELIKO_GROUP, true},
        {"elikoXYZOffset", [&] { return show.setElikoXYZOffset({1, 2, 3}); }, Show::ELIKO_GROUP},
        {"admin", [&] { return show.setAdmin(false); }, Show::STATE_GROUP},
        {"psnXZYMulticastPort", [&] { return show.setPsnXZYMulticastPort(1); }, Show::PSN_GROUP},
        {"lumivexShowMaskColor", [&] { return show.setLumivexShowMaskColor(Qt::red); }, Show::LUMIVEX_GROUP},
        {"showDisabledSliderInTargetPatcher", [&] { return show.setShowDisabledSliderInTargetPatcher(true); },
            Show::TARGET_PATCHER_GROUP},
        {"playbackSimulatorFilepath", [&] { return show.setPlaybackSimulatorFilepath("a"); }, Show::SIMULATOR_GROUP},
        {"wayfellUrl", [&] { return show.setWayfellUrl("http://10.0.0.1:8766"); }, Show::WAYFELL_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(show, show, c);
}

TEST(Show, DefaultsAndResets)
{
    Show show;
    EXPECT_TRUE(show.showUuid().isNull());
    EXPECT_EQ(show.showUuidString(), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_EQ(show.wayfellUrl(), QStringLiteral("http://127.0.0.1:8766"));
    show.setPsnXZYMulticastAddress("1.2.3.4");
    show.resetPsnXZYMulticastAddress();
    EXPECT_EQ(show.psnXZYMulticastAddress(), QStringLiteral("236.10.10.10"));
    // The mask colour starts out invalid, so this reset changes nothing and must stay silent.
    QSignalSpy colour(&show, &Show::lumivexShowMaskColorChanged);
    show.resetLumivexShowMaskColor();
    EXPECT_EQ(colour.count(), 0) << "already invalid";
    const QMetaObject& meta = Show::staticMetaObject;
    // These have setters in C++, as other tests show, but must not be writable through the
    // property system.
    for (const char* readOnly : {"showUuid", "name", "enabled", "admin"})
        EXPECT_FALSE(meta.property(meta.indexOfProperty(readOnly)).isWritable()) << readOnly;
}

// The main trap of the show table: where the schema default differs from the constructor value,
// a value at the schema default is left out and still reads back, and the constructor value is
// written.
TEST(ShowTable, SchemaDefaultsUnlikeConstructorDefaults)
{
    using Case = test::DefaultCase<Show>;
    // Each case names the group, the slot, a setter to the schema default and the check after
    // reading. For elikoUpdateRate the constructor gives 15 and the schema 1.0: a show at 1.0 has
    // no field in the buffer, and reading must yield 1.0 and not keep the 15 of the new show. A
    // show at 15 must write the field.
    const Case cases[] = {
        {"elikoUpdateRate", group(1), slot(5), [](Show& s) { s.setElikoUpdateRate(1.0); },
            [](const Show& s) { return s.elikoUpdateRate() == 1.0; }},
        {"useMainElikoServer", group(1), slot(2), [](Show& s) { s.setUseMainElikoServer(false); },
            [](const Show& s) { return !s.useMainElikoServer(); }},
        {"delayBeforeUsingPlaybackTag", group(1), slot(8), [](Show& s) { s.setDelayBeforeUsingPlaybackTag(0); },
            [](const Show& s) { return s.delayBeforeUsingPlaybackTag() == 0; }},
        {"elikoPositionStdTooNoisy", group(1), slot(16), [](Show& s) { s.setElikoPositionStdTooNoisy(1.0); },
            [](const Show& s) { return s.elikoPositionStdTooNoisy() == 1.0; }},
        {"enabled", group(2), slot(0), [](Show& s) { s.setEnabled(false); }, [](const Show& s) { return !s.enabled(); }},
        {"psnXYZMulticastPort", group(3), slot(1), [](Show& s) { s.setPsnXYZMulticastPort(0); },
            [](const Show& s) { return s.psnXYZMulticastPort() == 0; }},
        {"psnXYZEnableMulticast", group(3), slot(2), [](Show& s) { s.setPsnXYZEnableMulticast(false); },
            [](const Show& s) { return !s.psnXYZEnableMulticast(); }},
        {"psnXZYMulticastPort", group(3), slot(4), [](Show& s) { s.setPsnXZYMulticastPort(0); },
            [](const Show& s) { return s.psnXZYMulticastPort() == 0; }},
        {"lumivexShowUwbTags", group(4), slot(8), [](Show& s) { s.setLumivexShowUwbTags(false); },
            [](const Show& s) { return !s.lumivexShowUwbTags(); }},
        {"lumivexDisplayUndistortAlpha", group(4), slot(10), [](Show& s) { s.setLumivexDisplayUndistortAlpha(0.0); },
            [](const Show& s) { return s.lumivexDisplayUndistortAlpha() == 0.0; }},
    };
    for (const auto& c : cases)
        test::expectDefaultCase(c);
}

TEST(ShowTable, WholeRoundTripWithFloat32AndStringRules)
{
    Show source;
    source.setName({});
    source.setShowUid(QUuid::createUuid());
    source.setElikoXYZOffset({0.5f, -1, 2});
    // Stored as a 32-bit float, so 0.3 comes back as double(0.3f), slightly more than 0.3, and a
    // comparison with 0.3 would fail.
    source.setLumivexShowMaskAlpha(0.3);
    source.setLumivexShowMaskColor(QColor::fromHsv(10, 20, 30));
    source.setElikoUpdateRate(7);
    source.setPlaybackSimulatorFilepath("/tmp/rec");
    Show read;
    // The reader holds a name beforehand, so an empty result proves that the empty text was in the
    // file and was applied.
    read.setName("old");
    ASSERT_TRUE(readBytes(read, finishedBuffer(source)));
    EXPECT_EQ(read.name(), QString()) << "an empty name is written and read";
    EXPECT_EQ(read.lumivexShowMaskAlpha(), double(0.3f));
    // These properties point to objects that each show owns, so they differ between any two shows
    // and are left out of the comparison.
    const QSet<QByteArray> children{"trackers", "targets", "users", "lumivexDevices", "vorn", "actionAreas",
        "actionScripts", "debugActions", "modules", "actionGroups", "imuBeacons", "sessionRecorder", "timecode", "uwb"};
    auto expected = test::ownPropertiesOf(source, children);
    // The one value adjusted for rounding. The others stored as floats, such as 0.5, -1, 2 and 7,
    // are exact in 32 bits.
    expected["lumivexShowMaskAlpha"] = double(0.3f);
    EXPECT_EQ(test::ownPropertiesOf(read, children), expected);
}

// Each number of the show read as a negative zero writes alike from every show: a fresh one (update
// rate 15) as one that held +0.0.
TEST(ShowTable, ANegativeZeroReadsAlikeWhateverTheShowHeld)
{
    using test::fieldRow;
    // -0.0 compares equal to +0.0 but has other bytes. Without care, a show that held +0.0 could
    // keep it as unchanged while a show that held 15 took the -0.0, and the two would then save
    // differently.
    for (const auto& row : {fieldRow<Show, double>("elikoUpdateRate", &Show::setElikoUpdateRate),
             fieldRow<Show, double>("elikoPositionStdTooNoisy", &Show::setElikoPositionStdTooNoisy),
             fieldRow<Show, double>("lumivexDistortVisibleAmount", &Show::setLumivexDistortVisibleAmount),
             fieldRow<Show, double>("lumivexDisplayUndistortAlpha", &Show::setLumivexDisplayUndistortAlpha),
             fieldRow<Show, double>("lumivexShowMaskAlpha", &Show::setLumivexShowMaskAlpha)})
        test::expectNegativeZeroReadAlike(row);
}

// Each text of the show cleared reads cleared into a show that held one.
TEST(ShowTable, AClearedTextReadsClearedWhateverTheShowHeld)
{
    using test::fieldRow;
    // Some of these texts aren't empty in a new show either, such as wayfellUrl and
    // psnXZYMulticastAddress. A cleared text therefore has to be told apart from one that was
    // never set.
    for (const auto& row : {fieldRow<Show, QString>("name", &Show::setName),
             fieldRow<Show, QString>("serverMainElikoAddress", &Show::setServerMainElikoAddress),
             fieldRow<Show, QString>("serverSpareElikoAddress", &Show::setServerSpareElikoAddress),
             fieldRow<Show, QString>("usedKitName", &Show::setUsedKitName),
             fieldRow<Show, QString>("playbackElikoFile", &Show::setPlaybackElikoFile),
             fieldRow<Show, QString>("psnXYZMulticastAddress", &Show::setPsnXYZMulticastAddress),
             fieldRow<Show, QString>("psnXZYMulticastAddress", &Show::setPsnXZYMulticastAddress),
             fieldRow<Show, QString>("playbackSimulatorFilepath", &Show::setPlaybackSimulatorFilepath),
             fieldRow<Show, QString>("wayfellUrl", &Show::setWayfellUrl)})
        test::expectClearedTextReadAlike(row);
}

TEST(ShowTable, GroupsAreWrittenAndReadApart)
{
    Show source;
    source.setPsnXYZMulticastPort(1234);
    source.setName("tour");
    const Bytes psnOnly = finishedBuffer(source, test::only(Show::PSN_GROUP));
    // The group constants double as field numbers of the show table, so g can be compared with
    // PSN_GROUP directly. The seven other groups must be absent, not merely empty.
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(test::hasField(psnOnly, slot(g)), g == Show::PSN_GROUP) << g;
    Show read;
    // Set away from its default in a group that the buffer lacks. Reading must leave it alone and
    // not reset it to a default.
    read.setEnableEliko(true);
    ASSERT_TRUE(readBytes(read, psnOnly));
    EXPECT_EQ(read.psnXYZMulticastPort(), 1234);
    EXPECT_EQ(read.name(), QString());
    EXPECT_TRUE(read.enableEliko());
    // Slot 4 is the Lumivex group and slot 16 its mask colour. The field is there even though a
    // new show has no valid colour.
    EXPECT_TRUE(test::hasField(test::subTable(finishedBuffer(Show()), slot(4)), slot(16))) << "the colour table, empty";
}

// The name is applied before the uuid, and the NMEA switch before the main-server switch.
TEST(ShowTable, ReadOrderQuirks)
{
    Show source;
    source.setName("tour");
    source.setShowUid(QUuid::createUuid());
    // The main server switch is on in a new show, so only "off" produces a change signal when it
    // is read.
    source.setUseMainElikoServer(false);
    source.setEnableElikoNmeaLog(true);
    Show read;
    std::vector<std::string> order;
    QObject::connect(&read, &Show::nameChanged, [&] { order.push_back("name"); });
    QObject::connect(&read, &Show::showUuidChanged, [&] { order.push_back("uuid"); });
    QObject::connect(&read, &Show::enableElikoNmeaLogChanged, [&] { order.push_back("nmea"); });
    QObject::connect(&read, &Show::useMainElikoServerChanged, [&] { order.push_back("main"); });
    ASSERT_TRUE(readBytes(read, finishedBuffer(source)));
    // Only the order of the signals shows the order of reading. It isn't the schema order, where
    // the uuid at offset 4 comes before the name at 6, so reading the fields in schema order would
    // break this test.
    EXPECT_EQ(order, (std::vector<std::string>{"name", "uuid", "nmea", "main"}));
}

TEST(ShowTable, UuidTextForms)
{
    const QUuid uuid = QUuid::createUuid();
    const struct {
        QString text;
        QUuid expected;
    } cases[] = {{uuid.toString(), uuid}, {uuid.toString(QUuid::WithoutBraces), uuid}, {"not a uuid", QUuid()}};
    for (const auto& c : cases) {
        flatbuffers::FlatBufferBuilder builder;
        const auto text = builder.CreateString(c.text.toStdString());
        // Built by hand because a Show writes its uuid in a single form. The other arguments are
        // left at their defaults, so the buffer holds nothing but the uuid text.
        const auto info = fbs::CreateShowInfo(builder, text);
        builder.Finish(fbs::CreateShow(builder, info), Show::IDENTIFIER);
        Show show;
        // Starts from another uuid, so a null result for unreadable text shows that the old one
        // was replaced and not kept.
        show.setShowUid(QUuid::createUuid());
        ASSERT_TRUE(readBytes(show, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
        EXPECT_EQ(show.showUuid(), c.expected) << c.text.toStdString();
    }
}

TEST(ShowTable, AnotherIdentifierIsRefused)
{
    Bytes bytes = finishedBuffer(Show());
    // The file identifier takes up bytes 4 to 7, after the 4-byte root offset. Changing its last
    // character makes it wrong and leaves the rest of the buffer intact.
    bytes[7] = 'X';
    Show show;
    EXPECT_EQ(show.flatbuffersReadRoot(test::viewOf(bytes)), nullptr);
    // An empty buffer is too short to hold an identifier and has to be refused in the same way,
    // with nullptr.
    EXPECT_EQ(show.flatbuffersReadRoot(test::viewOf(Bytes())), nullptr);
}

} // namespace
} // namespace tesmir
