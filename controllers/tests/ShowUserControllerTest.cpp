/*
 * Checks the slots through which views edit a show: a call either becomes the right undo command
 * or is refused with no command built. Tables of slots and properties drive the broad tests:
 * propertyRow finds the property behind a command class, sampleBeside makes a new value for it,
 * and invoke calls the slot by name. Further tests call slots directly for single rules on
 * secrets, numbers, names, paths and merging. The fixture supplies the controller as user, a
 * catalogue of objects with a path to each, and the undo stack, whose count tells whether an edit
 * was taken.
 */
#include "SlotRows.h"
#include "UserControllerFixture.h"

#include "CatalogueRows.h"

#include "common/testing/LogCapture.h"
#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/ActionParam.h"
#include "model/show/ModuleList.h"
#include "model/show/TargetList.h"
#include "replication/Logger.h"
#include "replication/command/BasePropertyCommand.h"

#include <QColor>
#include <QImage>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QVector3D>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tesmir::test {
namespace {

using LogCapture = common::testing::LogCapture<tesmir::Logger>;

// Finds a row by the name of its command class. The map is built once, on first use, and points
// into PROPERTY_ROWS, so that table has to stay in place. An unknown class makes at throw, so a
// wrong name in the slot table fails the test instead of yielding an empty row.
const command::test::PropertyRow& propertyRow(const std::string& commandClass)
{
    static const auto rows = [] {
        std::map<std::string, const command::test::PropertyRow*> byName;
        for (const auto& row : command::test::PROPERTY_ROWS)
            byName[row.name] = &row;
        return byName;
    }();
    return *rows.at(commandClass);
}

// A value of the slot's type that differs from `current`.
QVariant sampleBeside(const QString& type, const QVariant& current)
{
    if (type == "bool")
        return !current.toBool();
    // A ushort also gives an int variant, and invoke passes the variant's own type name on, so a
    // slot listed as ushort has to take an int.
    if (type == "int" || type == "ushort")
        return current.toInt() + 1;
    if (type == "uint")
        return current.toUInt() + 1;
    if (type == "double")
        return current.toDouble() + 0.5;
    // The cast makes the variant hold a float; left as a double it would carry that type name and
    // not match a float parameter.
    if (type == "float")
        return float(current.toDouble() + 0.5);
    if (type == "QString")
        return current.toString() + "x";
    // Red, unless the current colour is red already; then blue.
    if (type == "QColor")
        return current.value<QColor>() == QColor(Qt::red) ? QColor(Qt::blue) : QColor(Qt::red);
    if (type == "QVector3D")
        return current.value<QVector3D>() + QVector3D(1, 2, 3);
    // The current image is not looked at, so this relies on the catalogue not holding the same 2
    // by 2 gray image.
    if (type == "QImage") {
        QImage image(2, 2, QImage::Format_Grayscale8);
        image.fill(Qt::gray);
        return image;
    }
    // Fallback for the types not listed above: the current value as text with a word added, which
    // for an empty value gives just "sample".
    return current.toString() + "sample";
}

// Calls the slot by its name, as QML does; `type` is the value's type in the table.
void invoke(QObject& object, const char* slot, const QVariant& path, const QString& type, const QVariant& value)
{
    // A QVariant parameter must get the variant itself. Other types get the value inside it under
    // its own type name, because Qt picks the slot by comparing type names. The argument merely
    // points at the data, so the value has to live until the call returns.
    const QGenericArgument argument =
        type == "QVariant" ? Q_ARG(QVariant, value) : QGenericArgument(value.typeName(), value.constData());
    // A wrong slot name or type makes invokeMethod return false. The assertion leaves just this
    // helper, so the calling test goes on and needs its own check of the stack.
    ASSERT_TRUE(QMetaObject::invokeMethod(&object, slot, Q_ARG(QVariant, path), argument)) << slot;
}

class ShowUserControllerTest : public ::testing::Test, public UserControllerFixture {
protected:
    // Password hashing is slow by design; the lowest cost keeps the tests that store a password
    // short.
    ShowUserControllerTest() { PasswordHasher::setCost(PasswordHasher::minimumCost()); }
    ~ShowUserControllerTest() override { PasswordHasher::setCost(cost); }

    // Initialised before the constructor body lowers the setting, so it holds the earlier cost.
    // The setting is static and would otherwise stay lowered for the tests that follow, which is
    // why the destructor puts it back.
    const PasswordHasher::Cost cost = PasswordHasher::cost();
};

TEST_F(ShowUserControllerTest, SlotsStandInTheOrderOfTheTable)
{
    const QMetaObject& meta = ShowUserController::staticMetaObject;
    std::vector<std::string> declared;
    // Starting at methodOffset skips what the base classes declare. The comparison covers order
    // too, so a slot added to the class needs its row at the same position in SLOT_ROWS.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        declared.emplace_back(meta.method(i).name().constData());
    std::vector<std::string> table;
    for (const SlotRow& row : SLOT_ROWS)
        table.emplace_back(row.slot);
    EXPECT_EQ(declared, table);
}

TEST_F(ShowUserControllerTest, EveryPropertySlotPushesOneCommandOfItsClass)
{
    for (const SlotRow& row : SLOT_ROWS) {
        // These two kinds take a path and one value, which is what invoke passes.
        if (row.kind != SlotKind::Plain && row.kind != SlotKind::Mergeable)
            continue;
        SCOPED_TRACE(row.slot);
        // The show's admin slot may have switched admin mode off, which admin edits need.
        catalogue.show.setAdmin(true);
        const auto& property = propertyRow(row.commandClass);
        // Read from the object at this moment, since earlier rows have edited the same catalogue
        // and a value noted beforehand could be out of date.
        const QVariant value = sampleBeside(row.type, property.get(catalogue.object(row.object)));
        const int before = stack().count();
        invoke(user, row.slot, path(row.object), row.type, value);
        // The count must grow by exactly one, so a mergeable set may not join the step of the row
        // before. This has to end the test on failure, because the command at index before is read
        // next and exists only if a step was added.
        ASSERT_EQ(stack().count(), before + 1);
        const auto* pushed = dynamic_cast<const netrep::command::BasePropertyCommand*>(stack().command(before));
        ASSERT_NE(pushed, nullptr);
        EXPECT_EQ(pushed->key(), property.key);
        EXPECT_EQ(pushed->mergeable, row.kind == SlotKind::Mergeable);
        const QString text = QString::fromUtf8(property.label);
        // For a property flagged secret the step's text is the label alone; otherwise the value
        // follows after a blank.
        EXPECT_EQ(pushed->text(), QString(property.flag) == "secret" ? text : text + " " + value.toString());
    }
}

TEST_F(ShowUserControllerTest, ThePasswordReachesNeitherCommandNorLog)
{
    LogCapture log;
    // Lets debug lines through for this one call, so that the search for the password covers them
    // as well. The level belongs to the shared logger, so info is put back before the checks.
    Logger::CONTROLLER->set_level(spdlog::level::debug);
    user.setUserPassword(path("User"), QStringLiteral("s3cret-word"));
    Logger::CONTROLLER->set_level(spdlog::level::info);
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().text(0), QStringLiteral("Set User Password"));
    const auto* stored = catalogue.show.userList()->item(1);
    // The user holds a stored form instead of the plain word, yet checkPassword still accepts the
    // word.
    EXPECT_TRUE(PasswordHasher::isStoredForm(stored->password()));
    EXPECT_TRUE(stored->checkPassword(QStringLiteral("s3cret-word")));
    EXPECT_FALSE(log.contains("s3cret-word"));
    // Guards the check above: the edit was logged, so the password is not missing merely because
    // the log is empty.
    EXPECT_TRUE(log.contains("Exec Set User Password"));
}

// Every logger of the show and its object model at its most verbose: the console module's
// password is in no line of its edit.
TEST_F(ShowUserControllerTest, ASecretParameterValueReachesNoLogLine)
{
    auto* param = dynamic_cast<ActionParam*>(catalogue.object("ActionParam"));
    ASSERT_NE(param, nullptr);
    param->setName(QStringLiteral("userPassword"));
    // Loggers may stand at different levels, so each is kept together with its own and gets that
    // one back after the call.
    std::vector<std::pair<std::shared_ptr<spdlog::logger>, spdlog::level::level_enum>> levels;
    for (const auto* registry : {&Logger::loggers(), &netrep::Logger::loggers()}) {
        for (const auto& logger : *registry) {
            levels.emplace_back(logger, logger->level());
            logger->set_level(spdlog::level::trace);
        }
    }
    LogCapture log;
    // The object model writes through its own set of loggers, which the first capture does not
    // stand for, so it gets a second one.
    common::testing::LogCapture<netrep::Logger> objectLog;
    user.setActionParamValue(path("ActionParam"), QStringLiteral("hunter2"));
    for (const auto& [logger, level] : levels)
        logger->set_level(level);
    // The value did arrive in the parameter; it is the step's text and the log lines that leave it
    // out.
    EXPECT_EQ(param->value(), QStringLiteral("hunter2"));
    EXPECT_EQ(stack().text(0), QStringLiteral("Set ActionParam Value"));
    EXPECT_TRUE(log.contains("Exec Set ActionParam Value"));
    EXPECT_FALSE(log.contains("hunter2")) << log.text();
    EXPECT_FALSE(objectLog.contains("hunter2")) << objectLog.text();
}

TEST_F(ShowUserControllerTest, PortsOutsideTheirRangeAreRefused)
{
    LogCapture log;
    // In 16 unsigned bits 70000 would turn into 4464 and -1 into 65535, both of which look like
    // ports, so the range has to be checked before the number is narrowed.
    for (const int port : {70000, -1})
        user.setVornPort(path("Vorn"), port);
    EXPECT_EQ(stack().count(), 0);
    EXPECT_EQ(log.count("is no port"), 2);
    // The upper bound itself is still a port and must be accepted.
    user.setVornPort(path("Vorn"), 65535);
    EXPECT_EQ(catalogue.show.vornObject()->port(), 65535);
}

TEST_F(ShowUserControllerTest, InfiniteAndNaNNumbersAreRefused)
{
    LogCapture log;
    QSignalSpy refused(&user, &ShowUserController::refused);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QVariant area = path("ActionArea");
    // The bad number sits in different places: in one component of a vector, alone as a double, or
    // inside a QVariant, where the check has to look at the type held. One bad component is enough
    // to refuse the whole vector. The eight calls must give eight log lines and eight signals.
    user.setActionAreaScale(area, QVector3D(1, float(inf), 1));
    user.setActionAreaPosition(area, QVector3D(float(nan), 0, 0));
    user.setTargetManualZ(path("Target"), inf);
    user.setTargetManualZMergeable(path("Target"), nan);
    user.setActionParamValue(path("ActionParam"), QVariant(-inf));
    user.setActionParamValue(path("ActionParam"), QVariant::fromValue(QVector3D(0, 0, float(nan))));
    user.areaListSplitArea(path("UserPage"), 1, true, nan);
    user.drawLineMask(path("LumivexDevice"), 0, 0, inf, 1, 2, true, 1);
    EXPECT_EQ(stack().count(), 0);
    EXPECT_EQ(log.count("a number is infinite or NaN"), 8);
    EXPECT_EQ(refused.count(), 8) << "each told to the window";
    EXPECT_TRUE(log.contains("Refused setActionAreaScale: a number is infinite or NaN"));
    // A slot that refused before takes finite numbers and pushes a step, so a refusal leaves no
    // lasting block.
    user.setActionAreaScale(area, QVector3D(3, 4, 5));
    EXPECT_EQ(stack().count(), 1);
}

TEST_F(ShowUserControllerTest, AdminEditsAreRefusedOutsideAdminMode)
{
    catalogue.show.setAdmin(false);
    LogCapture log;
    for (const SlotRow& row : SLOT_ROWS) {
        // Covers the admin rows that set one value or clear something; rows of other kinds are
        // passed over here.
        if (!row.admin || (row.kind != SlotKind::Plain && row.kind != SlotKind::Clear))
            continue;
        SCOPED_TRACE(row.slot);
        // A Clear slot takes the path alone, so it cannot go through invoke, which also passes a
        // value.
        if (row.kind == SlotKind::Clear)
            ASSERT_TRUE(QMetaObject::invokeMethod(&user, row.slot, Q_ARG(QVariant, path(row.object))));
        else
            invoke(user, row.slot, path(row.object), row.type,
                sampleBeside(row.type, propertyRow(row.commandClass).get(catalogue.object(row.object))));
    }
    user.clearMask(path("LumivexDevice"));
    EXPECT_EQ(stack().count(), 0);
    EXPECT_TRUE(log.contains("Refused clearMask: the show is not in admin mode"));
    // The show's name is no admin edit, so the same controller still pushes a step while admin
    // mode is off.
    user.setShowName(path("Show"), QStringLiteral("still editable"));
    EXPECT_EQ(stack().count(), 1);
}

// The views ask the controller's own rule, so a name they show as refused is the one it refuses.
TEST_F(ShowUserControllerTest, TargetNamesOutsideTheRuleAreRefused)
{
    LogCapture log;
    const QVariant target = path("Target");
    // The names break the rule in different ways: by a slash, by a number sign, and by a length of
    // 33 characters.
    for (const char* name : {"Lead/Solo", "#1", "a name of thirty-three characters"}) {
        QString refusal;
        ASSERT_TRUE(QMetaObject::invokeMethod(&user, "targetNameRefusal", Q_RETURN_ARG(QString, refusal),
            Q_ARG(QString, QString::fromUtf8(name)), Q_ARG(uint, 1)));
        EXPECT_FALSE(refusal.isEmpty()) << name;
        user.setTargetName(target, QString::fromUtf8(name));
        // The reason in the log must be word for word the one targetNameRefusal gave, so the two
        // cannot drift apart unnoticed.
        EXPECT_TRUE(log.contains("Refused setTargetName: " + refusal.toStdString())) << log.text();
    }
    EXPECT_EQ(stack().count(), 0);
    user.setTargetName(target, QStringLiteral("Lead [2]"));
    EXPECT_EQ(static_cast<Target*>(catalogue.object("Target"))->name(), QStringLiteral("Lead [2]"));
}

// A rename to a name another target or module answers to over OSC, to a blank one or to one
// holding U+0000, at which a stored name ends, is refused with the reason the views show,
// whatever its case and blanks; one to its own OSC form is not.
TEST_F(ShowUserControllerTest, RenamesToANameInUseAreRefused)
{
    Show& show = catalogue.show;
    // The items with uid 2 hold the names that the items with uid 1 are then asked to take.
    show.targetList()->insert(2, [](Target* t) { t->setName(QStringLiteral("Lead")); });
    show.moduleList()->insert(2, [](Module* m) { m->setName(QStringLiteral("PosiStageNet")); });
    struct Case {
        const char* slot;
        const char* refusalOf;
        const char* object;
        QStringList names;
    };
    // QStringLiteral takes its length from the literal, so a name keeps what follows U+0000; built
    // from a plain char pointer it would end there and test something else. The 2 stands in a
    // literal of its own because "\02" would be read as one octal escape.
    const std::vector<Case> cases = {
        {"setTargetName", "targetNameRefusal", "Target",
            {"lead", " LEAD ", "", "   ", QStringLiteral("\0Solo"), QStringLiteral("So\0lo"), QStringLiteral("Solo\0")}},
        {"setModuleName", "moduleNameRefusal", "Module",
            {"posistagenet", "Posi Stage Net", "", " ", QStringLiteral("\0Desk"), QStringLiteral("PosiStageNet\0" "2"),
                QStringLiteral("Desk\0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        for (const QString& name : c.names) {
            LogCapture log;
            QString refusal;
            // The 1 is the uid of the item being renamed, whose own present name must not count as
            // taken.
            ASSERT_TRUE(QMetaObject::invokeMethod(&user, c.refusalOf, Q_RETURN_ARG(QString, refusal),
                Q_ARG(QString, name), Q_ARG(uint, 1)));
            invoke(user, c.slot, path(c.object), "QString", name);
            // The blanks become underscores, so the form differs from the "posistagenet" that
            // module 2 answers to. This name is therefore accepted and leaves the one step counted
            // after the loops.
            if (name == QLatin1String("Posi Stage Net")) {
                EXPECT_EQ(refusal, QString()) << "another OSC form: posi_stage_net";
                continue;
            }
            EXPECT_FALSE(refusal.isEmpty()) << name.toStdString();
            EXPECT_TRUE(log.contains("Refused " + std::string(c.slot) + ": " + refusal.toStdString())) << log.text();
        }
    }
    EXPECT_EQ(stack().count(), 1) << "only the free name";
    // Module 1 is called "Posi Stage Net" by now, so this spelling clashes with no other module.
    // It is stored as typed, with its lower case and double blank.
    user.setModuleName(path("Module"), QStringLiteral("posi stage  NET"));
    user.setTargetName(path("Target"), QStringLiteral("Soloist"));
    EXPECT_EQ(stack().count(), 3);
    EXPECT_EQ(show.moduleList()->item(1)->name(), QStringLiteral("posi stage  NET"));
}

// Every way a new target or module comes in holds its name to the rule a rename keeps to, under
// the name it would be stored with: JSON read drops a leading byte order mark, so "\uFEFFLead"
// would be a second "Lead" and "\uFEFF" a blank name; a stored name ends at U+0000, so a name
// holding it would come back as another. A refusal says why, in the log and to the window, and
// builds no command.
TEST_F(ShowUserControllerTest, NewItemsNamedAsAnotherOrBlankAreRefused)
{
    Show& show = catalogue.show;
    // Set on the objects directly, so the names to collide with are in place without a step on the
    // stack.
    show.targetList()->item(1)->setName(QStringLiteral("Lead"));
    show.moduleList()->item(1)->setName(QStringLiteral("PosiStageNet"));
    const QVariant targets = path("TargetList");
    const QVariant modules = path("ModuleList");
    const auto named = [](const QString& name) { return QVariant(QVariantMap{{"name", name}}); };
    struct Case {
        const char* how;
        std::function<void()> create;
        QString stored; // the name checked: the one the item would have
        bool refused;
    };
    // The rows share one show and run in order. Inserting a module at uid 5 is refused twice
    // before the last row succeeds there, which shows that a refusal does not use up the uid.
    const std::vector<Case> cases = {
        {"target append, another's OSC form", [&] { user.targetListAppend(targets, named(" LEAD ")); }, " LEAD ", true},
        {"target insert, a byte order mark before another's name",
            [&] { user.targetListInsert(targets, 7, named(QStringLiteral("\uFEFFLead"))); }, "Lead", true},
        {"target append, a byte order mark alone", [&] { user.targetListAppend(targets, named(QStringLiteral("\uFEFF"))); }, "", true},
        {"target append, no name", [&] { user.targetListAppend(targets, QVariantMap{{"manual", true}}); }, "", true},
        {"target append, outside the characters", [&] { user.targetListAppend(targets, named("Lead/2")); }, "Lead/2", true},
        {"target create from a view, taken",
            [&] { user.createListItem(targets, BaseShowUserController::SmallestFreeUid, named("lead"), {}, {}); }, "lead", true},
        {"module append, another's OSC form", [&] { user.moduleListAppend(modules, named("posistagenet")); }, "posistagenet", true},
        {"module insert, a byte order mark before another's name",
            [&] { user.moduleListInsert(modules, 5, named(QStringLiteral("\uFEFFPosiStageNet"))); }, "PosiStageNet", true},
        {"module append, a byte order mark alone", [&] { user.moduleListAppend(modules, named(QStringLiteral("\uFEFF"))); }, "", true},
        {"module append, U+0000 first", [&] { user.moduleListAppend(modules, named(QStringLiteral("\0Desk"))); },
            QStringLiteral("\0Desk"), true},
        {"module insert, U+0000 after another's name",
            [&] { user.moduleListInsert(modules, 5, named(QStringLiteral("PosiStageNet\0" "2"))); },
            QStringLiteral("PosiStageNet\0" "2"), true},
        {"module create from a view, U+0000 last",
            [&] {
                user.createListItem(modules, BaseShowUserController::SmallestFreeUid, named(QStringLiteral("Desk\0")), {}, {});
            },
            QStringLiteral("Desk\0"), true},
        {"target append, U+0000 inside", [&] { user.targetListAppend(targets, named(QStringLiteral("So\0lo"))); },
            QStringLiteral("So\0lo"), true},
        {"target append, free", [&] { user.targetListAppend(targets, named("Solo")); }, "Solo", false},
        {"module insert, free", [&] { user.moduleListInsert(modules, 5, named("Desk")); }, "Desk", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The first word of the label picks the list and the rule to ask, so a new row has to
        // begin with "target" or "module".
        const bool isTarget = QByteArray(c.how).startsWith("target");
        QString expected;
        // Asked for the name as it would be stored, not as typed: for a byte order mark before
        // "Lead" that is "Lead", which target 1 has. Uid 0 belongs to no item here, so target 1
        // and module 1 both count as others.
        ASSERT_TRUE(QMetaObject::invokeMethod(&user, isTarget ? "targetNameRefusal" : "moduleNameRefusal",
            Q_RETURN_ARG(QString, expected), Q_ARG(QString, c.stored), Q_ARG(uint, 0)));
        EXPECT_EQ(expected.isEmpty(), !c.refused);
        LogCapture log;
        QSignalSpy refused(&user, &BaseShowUserController::refused);
        // Taken anew for each row, because an accepted row raises the counts for those after it.
        const int steps = stack().count();
        const int count = isTarget ? show.targetList()->count() : show.moduleList()->count();
        c.create();
        EXPECT_EQ(stack().count(), steps + (c.refused ? 0 : 1));
        EXPECT_EQ(isTarget ? show.targetList()->count() : show.moduleList()->count(), count + (c.refused ? 0 : 1));
        if (!c.refused)
            continue;
        // Ends the test when no signal came, since the next line reads the first one and would be
        // out of range.
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.at(0).at(0).toString(), expected);
        EXPECT_TRUE(log.contains("Refused") && log.contains(expected.toStdString())) << log.text();
    }
    EXPECT_EQ(show.targetList()->item(1)->name(), QStringLiteral("Lead"));
    EXPECT_EQ(show.moduleList()->item(5)->name(), QStringLiteral("Desk"));
}

// The name a view offers a new target or module: the default when free, else the next by its
// number that no other answers to over OSC.
TEST_F(ShowUserControllerTest, ATakenDefaultNameBecomesTheNextFreeOne)
{
    struct Case {
        const char* slot;
        QStringList taken;
        const char* offered;
        const char* free;
    };
    // The search counts up from the number offered and stops at the first gap: with 2, 3 and 5
    // taken, "Target 2" becomes "Target 4", not 6. A default without a number goes on with 2.
    // "Tesmir OSC" blocks "Tesmir_OSC" because both have the same OSC form.
    const std::vector<Case> cases = {
        {"freeTargetName", {}, "Target 2", "Target 2"},
        {"freeTargetName", {"Target 2"}, "Target 2", "Target 3"},
        {"freeTargetName", {"target_2"}, "Target 2", "Target 3"},
        {"freeTargetName", {"Target 2", "TARGET 3", "Target 5"}, "Target 2", "Target 4"},
        {"freeModuleName", {}, "PosiStageNet", "PosiStageNet"},
        {"freeModuleName", {"PosiStageNet"}, "PosiStageNet", "PosiStageNet 2"},
        {"freeModuleName", {"PosiStageNet", "posistagenet 2"}, "PosiStageNet", "PosiStageNet 3"},
        {"freeModuleName", {"Tesmir OSC"}, "Tesmir_OSC", "Tesmir_OSC 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        // A fixture of its own for each row keeps the names taken in one row from being taken in
        // the next.
        UserControllerFixture fresh;
        const bool isTarget = std::string(c.slot) == "freeTargetName";
        for (int i = 0; i < c.taken.size(); ++i) {
            // Uids from 10 up keep the added items away from the catalogue's own item 1.
            if (isTarget)
                fresh.catalogue.show.targetList()->insert(std::uint32_t(10 + i), [&](Target* t) { t->setName(c.taken[i]); });
            else
                fresh.catalogue.show.moduleList()->insert(std::uint32_t(10 + i), [&](Module* m) { m->setName(c.taken[i]); });
        }
        QString free;
        ASSERT_TRUE(QMetaObject::invokeMethod(
            &fresh.user, c.slot, Q_RETURN_ARG(QString, free), Q_ARG(QString, QString::fromUtf8(c.offered))));
        EXPECT_EQ(free, QString::fromUtf8(c.free));
    }
}

TEST_F(ShowUserControllerTest, AnUnresolvedPathBuildsNoCommand)
{
    const QVariant paths[] = {QVariant(), QVariantList{99}, QVariantList{0}, QStringLiteral("no/such/object")};
    for (const QVariant& unresolved : paths)
        user.setShowName(unresolved, QStringLiteral("edited"));
    EXPECT_EQ(stack().count(), 0);
    // The empty list is a valid path and names the show itself, so an invalid QVariant, the first
    // entry above, must not be treated like one.
    user.setShowName(QVariantList{}, QStringLiteral("edited"));
    EXPECT_EQ(catalogue.show.name(), QStringLiteral("edited"));
}

TEST_F(ShowUserControllerTest, AGestureOfMergeableSetsIsOneStep)
{
    const QVariant target = path("Target");
    const int before = catalogue.show.targetList()->item(1)->prediction();
    // Ten sets, from 50 to 500, join into one step. It keeps the text of the first, 50, while undo
    // goes back to the value before the gesture and redo to the last, 500.
    for (int value = 50; value <= 500; value += 50)
        user.setTargetPredictionMergeable(target, value);
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().text(0), QStringLiteral("Set Target Prediction (Ms) 50"));
    stack().undo();
    EXPECT_EQ(catalogue.show.targetList()->item(1)->prediction(), before);
    stack().redo();
    EXPECT_EQ(catalogue.show.targetList()->item(1)->prediction(), 500);
    // The plain set joins the step of the gesture and closes it: the count stays 1, and the
    // mergeable set of 600 after it opens a second step.
    user.setTargetPrediction(target, 550);
    EXPECT_EQ(stack().count(), 1);
    user.setTargetPredictionMergeable(target, 600);
    EXPECT_EQ(stack().count(), 2);
}

// One path is shared by the edits of the object edited last: each edit still lands on the object
// its own path names, also when the path before named a sibling, a parent or nothing.
TEST_F(ShowUserControllerTest, EachEditReachesTheObjectItsPathNames)
{
    const Target* firstTarget = catalogue.show.targetList()->item(1);
    const Target* secondTarget = catalogue.show.targetList()->insert(2);
    const int firstBefore = firstTarget->prediction();
    const int secondBefore = secondTarget->prediction();
    // The path of the target list has one element; adding a uid to that element names a target in
    // the list, here the sibling with uid 2.
    const QVariant list = path("TargetList").toList().value(0);
    const QVariant first = path("Target");
    const QVariant second = QVariantList{list, 2};
    const QVariant steps[] = {first, first, second, QVariantList{list}, first, QVariantList{list, 99}, second, first};
    int value = 100;
    // The values run from 101 to 108. 101 and 102 merge on the first target, then 103, 105, 107
    // and 108 start a step each because the target edited last was the other one or the step
    // between them was refused, which makes five.
    for (const QVariant& step : steps)
        user.setTargetPredictionMergeable(step, ++value);
    EXPECT_EQ(firstTarget->prediction(), 108);
    EXPECT_EQ(secondTarget->prediction(), 107);
    // The list is no target and target 99 does not exist: neither leaves a step.
    EXPECT_EQ(stack().count(), 5);
    // Undoing down to the bottom has to bring back both targets, so a step must have kept the old
    // value of its own object and not of the one edited before it.
    while (stack().canUndo())
        stack().undo();
    EXPECT_EQ(firstTarget->prediction(), firstBefore);
    EXPECT_EQ(secondTarget->prediction(), secondBefore);
}

TEST_F(ShowUserControllerTest, OnlyMergeableSetsOfOnePropertyOfOneObjectMerge)
{
    catalogue.show.targetList()->insert(2);
    const QVariant first = path("Target");
    const QVariant second = QVariantList{path("TargetList").toList().value(0), 2};
    struct Case {
        const char* name;
        std::function<void(int)> set;
    };
    // The first case repeats one property of one target, but through the plain slot. In the other
    // two, odd and even values go to different targets or properties, so no two neighbouring sets
    // match.
    const Case cases[] = {
        {"plain sets", [&](int v) { user.setTargetPrediction(first, v); }},
        {"two targets", [&](int v) { user.setTargetPredictionMergeable(v % 2 ? first : second, v); }},
        {"two properties",
            [&](int v) {
                if (v % 2)
                    user.setTargetPredictionMergeable(first, v);
                else
                    user.setTargetSmoothingTimeMergeable(first, v);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller and its objects are shared by the cases, so the stack is emptied to count
        // from zero.
        stack().clear();
        for (int v = 101; v <= 110; ++v)
            c.set(v);
        // Values 101 to 110 are ten sets, and a single merge would leave fewer than ten steps.
        EXPECT_EQ(stack().count(), 10);
    }
}

} // namespace
} // namespace tesmir::test
