/*
 * Checks the lists as Qt models, the way views and QML use them: role numbers and names, the row
 * and role reported by a change, access by role, and appending from a JavaScript object. Role
 * numbers follow the order of the names, so a property added in the middle shifts all roles behind
 * it and breaks the literal numbers used here, such as 262 for ip. Uids start at 1 and rows at 0,
 * so item(2) sits in row 1.
 */
#include "net/iface/AddressModelList.h"
#include "net/iface/InterfaceList.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

namespace netiface {
namespace {

QStringList roleTable(const QAbstractItemModel& model)
{
    const auto roles = model.roleNames();
    // roleNames() returns a hash without a fixed order, so the numbers are sorted to make the
    // table comparable.
    QList<int> numbers = roles.keys();
    std::sort(numbers.begin(), numbers.end());
    QStringList table;
    for (int role : numbers)
        table.append(QString::number(role) + " " + QString::fromLatin1(roles.value(role)));
    return table;
}

QStringList numbered(int first, const QStringList& names)
{
    // 256 is Qt::UserRole, which carries the object itself; the named properties begin at the
    // number passed as first.
    QStringList table{"256 qtObject"};
    for (int i = 0; i < names.size(); ++i)
        table.append(QString::number(first + i) + " " + names.at(i));
    return table;
}

TEST(ListRolesTest, InterfaceListRoles)
{
    InterfaceList list;
    EXPECT_EQ(roleTable(list),
        numbered(257,
            {"objectName", "uid", "path", "jsonError", "type", "name", "hardwareAddress", "humanReadableName",
                "maximumTransmissionUnit", "isUp", "isRunning", "canBroadcast", "isLoopBack", "isPointToPoint",
                "canMulticast", "isPresent", "addresses"}));
}

TEST(ListRolesTest, AddressListRoles)
{
    AddressList list;
    EXPECT_EQ(roleTable(list),
        numbered(257,
            {"objectName", "uid", "path", "jsonError", "isPresent", "ip", "mask", "isIpv4", "isIpv6", "isValid",
                "isLoopback", "isMulticast", "iface"}));
}

TEST(ListRolesTest, AddressModelListRoles)
{
    // Each row joins an address with its interface, so isLoopBack of the interface and isLoopback
    // of the address stand side by side and differ only in case.
    AddressModelList list;
    EXPECT_EQ(roleTable(list),
        numbered(257,
            {"objectName", "address", "interface", "type", "name", "hardwareAddress", "humanReadableName",
                "maximumTransmissionUnit", "isUp", "isRunning", "canBroadcast", "isLoopBack", "isPointToPoint",
                "canMulticast", "isPresent", "ip", "mask", "isIpv4", "isIpv6", "isValid", "isLoopback",
                "isMulticast"}));
}

class AddressListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The addresses get uids 1 and 2 and stand in rows 0 and 1.
        for (const char* ip : {"10.0.0.1", "10.0.0.2"}) {
            list.append([ip](Address* address) { address->setIp(ip); });
        }
    }

    // The roles of every dataChanged, one entry per emission, with its first row.
    std::vector<std::pair<int, QVector<int>>> changes(const QSignalSpy& spy) const
    {
        std::vector<std::pair<int, QVector<int>>> all;
        for (const auto& arguments : spy)
            all.emplace_back(arguments.at(0).toModelIndex().row(), arguments.at(2).value<QVector<int>>());
        return all;
    }

    AddressList list;
};

TEST_F(AddressListModelTest, EachChangeReportsItsOwnRowAndRole)
{
    // The spy starts after SetUp has appended the rows, so it sees just the three changes below.
    QSignalSpy spy(&list, &QAbstractItemModel::dataChanged);
    list.item(2)->setMask(24);
    list.item(2)->setPresent(true);
    list.item(1)->setIp("fe80::1");
    using Change = std::pair<int, QVector<int>>;
    // Uid 2 is row 1: its mask is role 263 and its presence 261. Uid 1 is row 0.
    EXPECT_EQ(changes(spy), (std::vector<Change>{{1, {263}}, {1, {261}}, {0, {268}}}))
        << "ipChanged names six roles and reports the last, isMulticast";
    for (const auto& arguments : spy)
        EXPECT_EQ(arguments.at(0).toModelIndex(), arguments.at(1).toModelIndex());
}

TEST_F(AddressListModelTest, DataAndSetDataByRole)
{
    Address* first = list.item(1);
    EXPECT_EQ(list.data(list.index(0), 256).value<Address*>(), first);
    EXPECT_EQ(list.data(list.index(0), 262).toString(), "10.0.0.1");
    EXPECT_EQ(list.data(list.index(0), 264).toBool(), true);
    // The list's own index() refuses rows outside; another model hands them out.
    const QStringListModel wide({"a", "b", "c", "d", "e"});
    // Row 2 is the first one past the two addresses, the next index is invalid, and 999 is no
    // role. An address text would convert to true, so false here means that no value came back.
    for (const auto& [index, role] : {std::pair{wide.index(2), 262}, std::pair{QModelIndex(), 262},
             std::pair{list.index(0), 999}}) {
        EXPECT_FALSE(list.data(index, role).toBool()) << index.row() << " " << role;
    }
    EXPECT_FALSE(list.setData(list.index(0), "10.9.9.9", 262)) << "ip is read-only";
    EXPECT_TRUE(list.setData(list.index(0), "named", 257));
    EXPECT_EQ(first->objectName(), "named");
}

TEST(ListJsonItemTest, AppendedAddressTakesItsJsonAndTheListInterface)
{
    QJSEngine engine;
    Interface owner;
    AddressList* list = owner.addresses();
    // The outer parentheses make the script an expression; bare braces would be parsed as a block.
    // The new item takes its values from the "object" key, and the unknown "colour" is skipped.
    const QJSValue parameters = engine.evaluate(
        R"(({object: {ip: "10.0.0.1", mask: 8, isPresent: true, colour: "blue"}}))");
    auto* address = qobject_cast<Address*>(list->append(parameters));
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->uid(), 1u);
    EXPECT_EQ(address->ip(), "10.0.0.1");
    EXPECT_EQ(address->mask(), 8);
    EXPECT_TRUE(address->isPresent());
    EXPECT_EQ(address->iface(), &owner);
}

TEST(ListJsonItemTest, AppendedInterfaceTakesItsNameAndOwnsAnEmptyAddressList)
{
    QJSEngine engine;
    InterfaceList list;
    // An interface keeps its name inside the "description" group, as in its JSON text, while the
    // values of an address sit at the top level.
    const QJSValue parameters = engine.evaluate(R"(({object: {description: {name: "eth0"}}}))");
    auto* iface = qobject_cast<Interface*>(list.append(parameters));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->name(), "eth0");
    ASSERT_NE(iface->addresses(), nullptr);
    EXPECT_EQ(iface->addresses()->count(), 0);
    EXPECT_EQ(iface->getReplicatedChild(1), static_cast<netrep::obj::ObjectNode*>(iface->addresses()));
    EXPECT_FALSE(list.setData(list.index(0), "eth1", 262));
    // An Address can't be an item of this list, so it has no id there. Having no parent, it
    // belongs to the JavaScript engine, which deletes it.
    EXPECT_EQ(list.getModelId(engine.newQObject(new Address)), -1);
}

} // namespace
} // namespace netiface
