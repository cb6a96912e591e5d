/*
 * Checks how item properties become roles: their numbering, lookup by name, reading and writing
 * through them, and the change signals that carry them. Role tables are compared whole, so an
 * extra role fails as well as a missing one. The change tests spy on dataChanged and compare the
 * announced row and roles, in order, after changing an item directly or through setData().
 */
#include "listmodel/tests/Fixtures.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using RoleTable = QHash<int, QByteArray>;

const QString BLACKLIST_WARNING = QStringLiteral(
    "Can't have \"model\" as a role name in Ivra<Blacklisted> , because it's a blacklisted keywork in QML!. Please "
    "don't use any of the following words when declaring your Q_PROPERTY:(id, index, class, model, modelData)");

TEST(IvraRoles, tableNumbersEveryPropertyAndKeepsGaps)
{
    struct Case {
        const char* name;
        QList<QByteArray> exposed;
        QByteArray display;
        RoleTable expected;
    };
    // Role 256 is the item itself, and properties follow in declaration order, inherited ones
    // first. Exposing only "done" hides the others but leaves it at 259. The display role is an
    // extra entry at 0 and works even if its property isn't exposed.
    const QList<Case> cases{
        { "all properties", {}, {}, { { 256, "qtObject" }, { 257, "objectName" }, { 258, "text" }, { 259, "done" } } },
        { "display role", {}, "text",
            { { 0, "display" }, { 256, "qtObject" }, { 257, "objectName" }, { 258, "text" }, { 259, "done" } } },
        { "exposed done", { "done" }, {}, { { 256, "qtObject" }, { 259, "done" } } },
        { "exposed done with display", { "done" }, "text", { { 0, "display" }, { 256, "qtObject" }, { 259, "done" } } },
        { "exposed names matching nothing", { "qtObject" }, {}, { { 256, "qtObject" } } },
    };
    for (const Case& c : cases) {
        const ivra::Ivra<Task> list(nullptr, c.exposed, c.display);
        EXPECT_EQ(list.roleNames(), c.expected) << c.name;
    }
}

TEST(IvraRoles, refusedNameIsWarnedAndLeavesItsNumberUnused)
{
    Trace trace;
    const ivra::Ivra<Blacklisted> all;
    EXPECT_EQ(trace.takeWarnings(), QStringList{ BLACKLIST_WARNING });
    // "model" would have been 258; the number stays unused, so "value" keeps 259 instead of moving
    // up.
    EXPECT_EQ(all.roleNames(), (RoleTable{ { 256, "qtObject" }, { 257, "objectName" }, { 259, "value" } }));
    EXPECT_EQ(all.roleForName("model"), -1);
    EXPECT_EQ(all.roleForName("value"), 259);

    // Naming the refused property among the exposed roles neither silences nor admits it.
    const ivra::Ivra<Blacklisted> exposed(nullptr, { "model", "value" });
    EXPECT_EQ(trace.takeWarnings(), QStringList{ BLACKLIST_WARNING });
    EXPECT_EQ(exposed.roleNames(), (RoleTable{ { 256, "qtObject" }, { 259, "value" } }));
}

// Items that are list models themselves bring the base's properties, three of them announced by one signal.
TEST(IvraRoles, listOfListsShowsTheCountsOfItsLists)
{
    ivra::Ivra<TaskList> lists;
    EXPECT_EQ(lists.roleNames(),
        (RoleTable{ { 256, "qtObject" }, { 257, "objectName" }, { 258, "count" }, { 259, "length" }, { 260, "size" },
            { 261, "defaultChildren" } }));
    auto* inner = new TaskList;
    lists.append(inner);
    QSignalSpy changes(&lists, &QAbstractItemModel::dataChanged);
    // One append changes count, length and size together, yet the outer list must announce a
    // single change naming all three.
    inner->append(new Task("a", nullptr));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(2).value<QVector<int>>(), (QVector<int>{ 258, 259, 260 }));
    EXPECT_EQ(lists.data(lists.index(0, 0), 259).toInt(), 1);
}

TEST(IvraRoles, roleForNameFindsEachNamedRole)
{
    const ivra::Ivra<Task> list(nullptr, {}, "text");
    EXPECT_EQ(list.roleForName("qtObject"), 256);
    EXPECT_EQ(list.roleForName("display"), 0);
    EXPECT_EQ(list.roleForName("done"), 259);
    // An unknown name gives -1, which can't be mistaken for the display role 0. The last check
    // shows that "display" is unknown too unless a display property was chosen.
    EXPECT_EQ(list.roleForName("id"), -1);
    EXPECT_EQ(ivra::Ivra<Task>().roleForName("display"), -1);
}

class IvraRowData : public testing::Test {
protected:
    IvraRowData()
    {
        for (const char* name : { "a", "b", "c" }) {
            auto* task = new Task(name, &owner);
            // The text is set before the item is listed, so it causes no change signal.
            task->setText(QStringLiteral("text of ") + name);
            list.append(task);
        }
        trace.take();
    }

    Trace trace;
    QObject owner;
    // Built with "text" as its display role, so that property is readable both as 258 and as 0.
    TaskList list{ nullptr, {}, "text" };
};

TEST_F(IvraRowData, dataReadsTheRolesOfARow)
{
    // Made without a range check, which is what lets the later cases pass rows that don't exist.
    const QModelIndex b = list.rowIndex(1);
    EXPECT_EQ(list.data(b, 258).toString(), "text of b");
    EXPECT_EQ(list.data(b, Qt::DisplayRole).toString(), "text of b");
    EXPECT_EQ(list.data(b, 257).toString(), "b");
    EXPECT_EQ(list.data(b, 256).value<QObject*>(), list.get(1));
    // An unknown role on a valid row gives an invalid value without a warning; only bad rows are
    // warned about.
    EXPECT_FALSE(list.data(b, 999).isValid());
    EXPECT_FALSE(TaskList().data(b, Qt::DisplayRole).isValid()) << "no display role";
    EXPECT_EQ(trace.take(), QStringList{ "warning: The index 1 is out of bound." }) << "only the empty list warns";

    for (int bad : { -1, 3 }) {
        EXPECT_FALSE(list.data(list.rowIndex(bad), 258).isValid());
        EXPECT_FALSE(list.setData(list.rowIndex(bad), "x", 258));
        const QString warning = QStringLiteral("The index %1 is out of bound.").arg(bad);
        // One warning comes from the read and one from the write.
        EXPECT_EQ(trace.takeWarnings(), (QStringList{ warning, warning }));
    }
}

TEST_F(IvraRowData, aRowOfADerivedClassReadsWhatItsClassCallsTheProperty)
{
    // Role 258 is numbered from Task, but the value must come from the property of that name in
    // the item's own class. Plain tasks in the same list must keep reading their own text, both
    // beside this item and after it has gone.
    auto* shadow = new ShadowTask("d", &owner);
    list.append(shadow);
    for (const int role : { 258, int(Qt::DisplayRole) })
        EXPECT_EQ(list.data(list.rowIndex(3), role).toString(), "shadow") << "role " << role;
    EXPECT_EQ(list.data(list.rowIndex(0), 258).toString(), "text of a");
    list.remove(shadow);
    EXPECT_EQ(list.data(list.rowIndex(0), 258).toString(), "text of a");
    EXPECT_TRUE(trace.takeWarnings().isEmpty());
}

TEST_F(IvraRowData, setDataWritesThePropertyAndTheRowFollowsItsSignal)
{
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(list.setData(list.rowIndex(2), "new", 258));
    EXPECT_EQ(list.get(2)->text(), "new");
    // The write itself announces nothing extra: the single change comes from the item's own
    // signal, and it covers the property's role followed by the display role.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(changes.at(0).at(2).value<QVector<int>>(), (QVector<int>{ 258, Qt::DisplayRole }));

    // The item role can't be written, and neither can an unknown role or a property without a
    // setter. A refused write returns false without a warning or a change.
    EXPECT_FALSE(list.setData(list.rowIndex(2), QVariant::fromValue<QObject*>(&owner), 256));
    EXPECT_FALSE(list.setData(list.rowIndex(2), "x", 999));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(trace.takeWarnings().isEmpty());

    ivra::Ivra<FileEntry> files;
    files.append(new FileEntry);
    EXPECT_FALSE(files.setData(files.index(0, 0), "2024", files.roleForName("date"))) << "read-only";
}

TEST_F(IvraRowData, eachChangeAnnouncesItsRowOnceWithItsRoles)
{
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    Task* c = list.get(2);
    // The list already watches the item since its append; a second connection would double the
    // count below.
    list.referenceItem(c);
    c->setDone(true);
    c->setDone(true);
    ASSERT_EQ(changes.size(), 1) << "a second reference adds no connection; an unsignalled write announces nothing";
    EXPECT_EQ(changes.at(0).at(2).value<QVector<int>>(), QVector<int>{ 259 });

    // The row stays right after edits in front of the item.
    list.remove(0, 1);
    // Removing the first row left b, c; this puts c at 0. A row remembered when the item was
    // connected would still say 2.
    list.move(1, 0);
    c->setText("moved");
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(list.get(0), c);
}

TEST(IvraChangeNotification, unexposedPropertiesAnnounceNothing)
{
    QObject owner;
    // The display property is deliberately not among the exposed ones: it can be read through role
    // 0, but its signal isn't followed.
    ivra::Ivra<Task> list(nullptr, { "done" }, "text");
    auto* task = new Task("a", &owner);
    list.append(task);
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    task->setText("not shown");
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(list.data(list.index(0, 0), Qt::DisplayRole).toString(), "not shown") << "role 0 still reads it";
    task->setDone(true);
    EXPECT_EQ(changes.size(), 1);
}

// One signal announcing several properties refreshes all of their roles, so no delegate goes stale.
TEST(IvraChangeNotification, sharedSignalAnnouncesEveryRoleBoundToIt)
{
    struct Case {
        QByteArray display;
        QVector<int> roles;
    };
    // FileEntry's date, category and label share one signal, while path has its own and stays out.
    // With "category" as display property, role 0 is listed right after 259, the role it mirrors.
    for (const Case& c : { Case{ {}, { 258, 259, 260 } }, Case{ "category", { 258, 259, Qt::DisplayRole, 260 } } }) {
        ivra::Ivra<FileEntry> list(nullptr, {}, c.display);
        auto* entry = new FileEntry;
        list.append(entry);
        QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
        entry->setDate("2024-05-01");
        // Three properties changed, but the row is announced once; one signal per property would
        // make views refresh it three times.
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes.at(0).at(2).value<QVector<int>>(), c.roles) << c.display.constData();
    }
}

} // namespace
