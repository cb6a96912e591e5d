/*
 * Checks how a table of model roles is built from the properties of a QObject class. Item supplies
 * the properties, among them one with a reserved name, one that is constant and one without a
 * notify signal. The parameterized test compares whole tables for different exposed names and
 * display properties, and the last test looks up roles by name and by signal.
 */
#include "common/qt/RoleTable.h"

#include <QObject>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace roletable {

// Property indexes: objectName 0, text 1, index 2, done 3, path 4, qtObject 5.
class Item : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
    Q_PROPERTY(int index MEMBER _index NOTIFY indexChanged)
    Q_PROPERTY(bool done MEMBER _done NOTIFY doneChanged)
    Q_PROPERTY(QString path MEMBER _text CONSTANT)
    Q_PROPERTY(int qtObject MEMBER _index)

signals:
    void textChanged();
    void indexChanged();
    void doneChanged();

private:
    // Backs both text and path, which still get a role of their own.
    QString _text;
    int _index = 0;
    bool _done = false;
};

} // namespace roletable

namespace {

using roletable::Item;
using Names = std::map<int, QByteArray>;

// One table to build and the roles expected from it. An empty list of exposed names exposes every
// property that is not reserved, and an empty display name gives no display role.
struct Case {
    const char* name;
    QList<QByteArray> exposed;
    QByteArray display;
    Names roles;
};

// GoogleTest finds this by argument lookup and prints the name instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RoleTables : public testing::TestWithParam<Case> { };

TEST_P(RoleTables, NumberPropertiesAfterTheObjectRoleAndRefuseReservedNames)
{
    const auto& c = GetParam();
    QList<QByteArray> reserved;
    const common::qt::RoleTable table(Item::staticMetaObject, c.exposed, c.display,
        [&reserved](const QByteArray& name) { reserved.append(name); });
    const auto& names = table.names();
    // Copied into an ordered map, so the order in which the table iterates does not matter.
    EXPECT_EQ(Names(names.keyValueBegin(), names.keyValueEnd()), c.roles);
    EXPECT_EQ(reserved, QList<QByteArray> { "index" }) << "reported whatever the exposed names";
}

// A property's role is 257 plus its index: text is 257 + 1 = 258 and done is 257 + 3 = 260. Role
// 259 would be that of index, and it stays empty because the numbers after a refused name do not
// move up. A name that matches no property, such as "missing", adds nothing.
INSTANTIATE_TEST_SUITE_P(, RoleTables,
    testing::Values(Case { "everyProperty", {}, {},
                        { { 256, "qtObject" }, { 257, "objectName" }, { 258, "text" }, { 260, "done" }, { 261, "path" },
                            { 262, "qtObject" } } },
        Case { "displayRole", {}, "text",
            { { 0, "display" }, { 256, "qtObject" }, { 257, "objectName" }, { 258, "text" }, { 260, "done" },
                { 261, "path" }, { 262, "qtObject" } } },
        Case { "exposedOnly", { "done", "index", "missing" }, {}, { { 256, "qtObject" }, { 260, "done" } } },
        Case { "displayIsNotFiltered", { "done" }, "text", { { 0, "display" }, { 256, "qtObject" }, { 260, "done" } } }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RoleTable, NamesFindTheirLowestRoleAndSignalsTheirRoles)
{
    const common::qt::RoleTable table(Item::staticMetaObject, {}, "text", [](const QByteArray&) { });
    EXPECT_EQ(table.roleForName("qtObject"), 256) << "the item, not the property of that name";
    EXPECT_EQ(table.roleForName("display"), 0);
    EXPECT_EQ(table.roleForName("done"), 260);
    // A refused name is answered like an unknown one, with -1.
    EXPECT_EQ(table.roleForName("index"), -1);

    const QMetaObject& meta = Item::staticMetaObject;
    std::map<int, int> notifying;
    for (const auto& entry : table.notifying())
        notifying[entry.signalIndex] = entry.role;
    EXPECT_EQ(notifying,
        (std::map<int, int> { { meta.indexOfSignal("objectNameChanged(QString)"), 257 },
            { meta.indexOfSignal("textChanged()"), 258 }, { meta.indexOfSignal("doneChanged()"), 260 } }))
        << "constant properties and unnotified ones have no signal; reserved names no role";
}

} // namespace

#include "RoleTableTest.moc"
