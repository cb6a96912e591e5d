/*
 * Checks the flat model that shows the addresses of several interfaces as one sequence of rows.
 * The tests change the interfaces or their addresses, by fetching from a fake machine or by
 * calling setters, and then look at the rows and at the signals the model and its rows emit. They
 * also cover lookups, switching to another list, and the destruction of the followed list.
 */
#include "net/iface/AddressModelList.h"
#include "net/iface/InterfaceList.h"
#include "net/iface/tests/FakeSystem.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace netiface {
namespace {

using test::FakeInterface;

// Starts each test with three addresses on two interfaces: row 0 belongs to lo, rows 1 and 2 to
// eth0.
class AddressModelListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        machine.interfaces() = {FakeInterface("lo", {{"127.0.0.1", 8}}),
            FakeInterface("eth0", {{"192.168.1.20", 24}, {"fe80::1", 64}})};
        ASSERT_TRUE(interfaces.fetch(FetchPolicy::IncrementalClear));
    }

    // Each row as "name ip".
    static QStringList rows(const AddressModelList& model)
    {
        QStringList all;
        // Rows count from 0, whereas the lists behind them hand out uids from 1.
        for (int row = 0; row < model.count(); ++row)
            all.append(model.get(row)->name() + " " + model.get(row)->ip());
        return all;
    }

    test::FakeMachine machine;
    InterfaceList interfaces;
};

TEST_F(AddressModelListTest, FollowsTheInterfacesItIsGiven)
{
    AddressModelList model;
    EXPECT_EQ(model.count(), 0);
    qRegisterMetaType<InterfaceList*>();
    QSignalSpy changed(&model, &AddressModelList::interfacesChanged);
    EXPECT_TRUE(model.setInterfaces(&interfaces));
    // Setting the same list again reports no change, which is why the signal count stays at 1.
    EXPECT_FALSE(model.setInterfaces(&interfaces));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(rows(model), (QStringList{"lo 127.0.0.1", "eth0 192.168.1.20", "eth0 fe80::1"}));
    model.resetInterfaces();
    EXPECT_EQ(model.count(), 0);
}

TEST_F(AddressModelListTest, KeepsStepWithAddressesAndInterfaces)
{
    AddressModelList model(&interfaces);
    // One fetch carries three kinds of change: an address added to a known interface, one removed,
    // and a whole new interface.
    machine["lo"].addresses.push_back({"::1", 128});
    machine["eth0"].addresses.erase(machine["eth0"].addresses.begin());
    machine.interfaces().push_back(FakeInterface("wlan0", {{"10.0.0.7", 8}}));
    ASSERT_TRUE(interfaces.fetch(FetchPolicy::IncrementalClear));
    // The row for ::1 lands after eth0's row, not next to the other lo row: rows are not grouped
    // by interface once the model follows changes.
    EXPECT_EQ(rows(model), (QStringList{"lo 127.0.0.1", "eth0 fe80::1", "lo ::1", "wlan0 10.0.0.7"}))
        << "later rows go to the end";

    // Removes lo, which by now has two rows that are not adjacent; both must go.
    machine.interfaces().erase(machine.interfaces().begin());
    ASSERT_TRUE(interfaces.fetch(FetchPolicy::IncrementalClear));
    EXPECT_EQ(rows(model), (QStringList{"eth0 fe80::1", "wlan0 10.0.0.7"}));

    // Clear starts from an emptied list, yet the rows must come out the same and without leftovers
    // or doubles.
    ASSERT_TRUE(interfaces.fetch(FetchPolicy::Clear));
    EXPECT_EQ(rows(model), (QStringList{"eth0 fe80::1", "wlan0 10.0.0.7"}));
}

TEST_F(AddressModelListTest, SecondListReplacesTheFirstEntirely)
{
    InterfaceList other;
    machine.interfaces() = {FakeInterface("wlan0", {{"10.0.0.7", 8}})};
    // The fixture's list is not fetched again, so it still holds lo and eth0 while the other list
    // holds wlan0.
    ASSERT_TRUE(other.fetch(FetchPolicy::Clear));
    AddressModelList model(&interfaces);
    model.setInterfaces(&other);
    EXPECT_EQ(rows(model), (QStringList{"wlan0 10.0.0.7"}));

    // Edits of the first list, its interfaces' addresses included, reach no row.
    interfaces.interfaceFromName("eth0")->addresses()->eraseImpl(1);
    // If the model were still connected to the first list, this append would show up as a second
    // row.
    interfaces.interfaceFromName("lo")->addresses()->append([](Address* a) { a->setIp("::1"); });
    ASSERT_TRUE(interfaces.eraseImpl(1));
    EXPECT_EQ(rows(model), (QStringList{"wlan0 10.0.0.7"}));
}

TEST_F(AddressModelListTest, LookUpsByNameAndAddress)
{
    AddressModelList model(&interfaces);
    // Uid 2 of eth0 is fe80::1, the model's row 2.
    Address* address = interfaces.interfaceFromName("eth0")->addresses()->item(2);
    AddressModel* row = model.getFromAddress(address);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->address(), address);
    EXPECT_EQ(row->iface(), interfaces.interfaceFromName("eth0"));
    EXPECT_EQ(model.getFromNameAndAddress("eth0", "fe80::1"), row);
    // The address exists, but on lo: name and address have to match in the same row.
    EXPECT_EQ(model.getFromNameAndAddress("eth0", "127.0.0.1"), nullptr);
    EXPECT_EQ(model.getFromAddress(nullptr), nullptr);
}

TEST_F(AddressModelListTest, InterfaceChangeRefreshesEveryRowOfThatInterface)
{
    AddressModelList model(&interfaces);
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    // Watches row 1 alone, so one signal is expected there although two rows change.
    QSignalSpy upChanged(model.get(1), &AddressModel::isUpChanged);
    interfaces.interfaceFromName("eth0")->setIsUp(false);
    EXPECT_EQ(upChanged.count(), 1);
    // One announcement for each eth0 row.
    ASSERT_EQ(dataChanged.count(), 2);
    // The third argument of dataChanged is the list of changed roles. Naming just one role spares
    // views from reading the whole row again.
    for (const auto& arguments : dataChanged)
        EXPECT_EQ(arguments.at(2).value<QVector<int>>(), QVector<int>{265});
    EXPECT_FALSE(model.data(model.index(1), 265).toBool());
    // Row 0 belongs to lo and must be untouched.
    EXPECT_TRUE(model.data(model.index(0), 265).toBool());

    // A QSignalSpy is a list of recorded signals, so clearing it restarts the count.
    dataChanged.clear();
    interfaces.interfaceFromName("eth0")->setPresent(false);
    EXPECT_EQ(dataChanged.count(), 0) << "a row's presence is its address's";
}

TEST_F(AddressModelListTest, AddressIpChangeCoversItsDerivedRoles)
{
    AddressModelList model(&interfaces);
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy ipChanged(model.get(0), &AddressModel::ipChanged);
    interfaces.interfaceFromName("lo")->addresses()->item(1)->setIp("::1");
    EXPECT_EQ(ipChanged.count(), 1);
    // One announcement carries the six roles below, and the comparison depends on their order as
    // well.
    ASSERT_EQ(dataChanged.count(), 1);
    // The object list model announces every role bound to a shared notify signal.
    EXPECT_EQ(dataChanged.at(0).at(2).value<QVector<int>>(), (QVector<int>{272, 274, 275, 276, 277, 278}));
    EXPECT_TRUE(model.data(model.index(0), 275).toBool());
}

// The list dies in the inner scope while the model still follows it. The model has to drop its
// rows and its pointer by itself, and remain usable with another list.
TEST(AddressModelListLifetimeTest, OutlivesTheListItFollows)
{
    test::FakeMachine machine;
    machine.interfaces() = {FakeInterface("eth0", {{"192.168.1.20", 24}, {"fe80::1", 64}})};
    AddressModelList model;
    {
        InterfaceList interfaces;
        ASSERT_TRUE(interfaces.fetch(FetchPolicy::Clear));
        model.setInterfaces(&interfaces);
        ASSERT_EQ(model.count(), 2);
    }
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.interfaces(), nullptr);
    // Carries out pending deleteLater requests now instead of waiting for an event loop, so that
    // the model is then used with those objects really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InterfaceList next;
    EXPECT_TRUE(model.setInterfaces(&next));
    EXPECT_EQ(model.count(), 0);
}

TEST(AddressModelTest, WithoutInterfaceReadsDefaults)
{
    Address address;
    address.setIp("10.0.0.1");
    address.setPresent(true);
    // A row may have no interface. Values taken from the interface fall back to defaults, while
    // those of the address still come through, as do its change signals.
    AddressModel row(nullptr, &address);
    EXPECT_EQ(row.name(), "");
    EXPECT_EQ(row.type(), 0);
    EXPECT_FALSE(row.isUp());
    EXPECT_TRUE(row.isPresent());
    EXPECT_TRUE(row.isIpv4());
    QSignalSpy mask(&row, &AddressModel::maskChanged);
    address.setMask(8);
    EXPECT_EQ(mask.count(), 1);
}

} // namespace
} // namespace netiface
