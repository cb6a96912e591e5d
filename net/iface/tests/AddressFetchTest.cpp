/*
 * Exercises how an address list is brought in line with what a fake machine reports for one
 * interface. The tests edit the fake's addresses between calls to fetch and compare uid, text,
 * mask and presence of the rows, or the object pointers where identity matters. Later tests check
 * the link between a list, its addresses and the interface that owns them.
 */
#include "net/iface/AddressList.h"
#include "net/iface/Interface.h"
#include "net/iface/tests/FakeSystem.h"
#include "net/iface/tests/LogCapture.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace netiface {
namespace {

using test::FakeInterface;

// One listed address as the test compares it.
struct Listed {
    std::uint32_t uid;
    QString ip;
    int mask;
    bool present;
    bool operator==(const Listed& o) const
    {
        return uid == o.uid && ip == o.ip && mask == o.mask && present == o.present;
    }
};

void PrintTo(const Listed& l, std::ostream* os)
{
    *os << "{" << l.uid << " " << l.ip.toStdString() << "/" << l.mask << (l.present ? " present}" : " absent}");
}

// The fake is declared before the list, so it is built first and destroyed last.
class AddressFetchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        machine.interfaces().push_back(FakeInterface("eth0", {{"192.168.1.20", 24}, {"10.0.0.5", 8}, {"fe80::1", 64}}));
    }

    std::vector<Listed> listed() const
    {
        std::vector<Listed> all;
        for (const auto& row : list.rows())
            all.push_back({row.uid, row.item->ip(), row.item->mask(), row.item->isPresent()});
        return all;
    }

    // Pointers rather than values, so that a test can tell an updated row from one that was
    // replaced by an equal object.
    std::vector<Address*> objects() const
    {
        std::vector<Address*> all;
        for (const auto& row : list.rows())
            all.push_back(row.item);
        return all;
    }

    test::FakeMachine machine;
    AddressList list;
};

TEST_F(AddressFetchTest, UnknownPolicyIsRefusedWithOneErrorLine)
{
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Clear));
    // A filled list is needed here: a refused fetch that still cleared or marked rows would go
    // unnoticed on an empty one.
    const auto before = listed();
    // The two nearest values outside the valid range 0 to 2.
    for (int policy : {3, -1}) {
        // A new capture for each policy, because the check expects a single line.
        test::LogCapture log;
        EXPECT_FALSE(list.fetch("eth0", policy));
        EXPECT_EQ(log.onlyLineWithoutAddress(), "error Fail to fetch with unknown policy : " + std::to_string(policy));
        EXPECT_EQ(listed(), before);
    }
}

TEST_F(AddressFetchTest, EveryPolicyFillsAnEmptyListInSystemOrder)
{
    for (int policy : {0, 1, 2}) {
        SCOPED_TRACE(policy);
        // A new list per policy; a list filled by the previous round would test merging instead of
        // filling.
        AddressList fresh;
        ASSERT_TRUE(fresh.fetch("eth0", policy));
        ASSERT_EQ(fresh.count(), 3);
        // item() takes a uid, and uids start at 1, unlike the positions in the fake's address
        // vector.
        EXPECT_EQ(fresh.item(1)->ip(), "192.168.1.20");
        EXPECT_EQ(fresh.item(2)->mask(), 8);
        EXPECT_EQ(fresh.item(3)->ip(), "fe80::1");
        EXPECT_TRUE(fresh.item(3)->isPresent());
    }
}

TEST_F(AddressFetchTest, ClearMakesNewObjectsOthersKeepThem)
{
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Clear));
    const auto first = objects();
    for (int policy : {FetchPolicy::Incremental, FetchPolicy::IncrementalClear}) {
        ASSERT_TRUE(list.fetch("eth0", policy));
        EXPECT_EQ(objects(), first) << policy;
    }
    QSignalSpy removed(&list, &netrep::model::BaseList::objectRemoved);
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Clear));
    EXPECT_EQ(removed.count(), 3);
    const auto second = objects();
    ASSERT_EQ(second.size(), 3u);
    // Compares pointers with those of the removed objects. This relies on the old objects not
    // being freed during the fetch, since a new one could otherwise land at the same memory
    // address.
    for (Address* address : second)
        EXPECT_EQ(std::count(first.begin(), first.end(), address), 0);
    // The contents match the first fetch, uids included: numbering starts at 1 again after Clear.
    EXPECT_EQ(listed(), (std::vector<Listed>{{1, "192.168.1.20", 24, true}, {2, "10.0.0.5", 8, true}, {3, "fe80::1", 64, true}}));
}

TEST_F(AddressFetchTest, IncrementalMarksVanishedAddressesAndRevivesThem)
{
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Incremental));
    machine["eth0"].addresses.erase(machine["eth0"].addresses.begin() + 1);
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Incremental));
    EXPECT_EQ(listed(), (std::vector<Listed>{{1, "192.168.1.20", 24, true}, {2, "10.0.0.5", 8, false}, {3, "fe80::1", 64, true}}));

    // The address returns at the end of the report and with another mask. The row is matched by
    // its text, so it keeps uid 2 and its place while the mask goes from 8 to 16.
    machine["eth0"].addresses.push_back({"10.0.0.5", 16});
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Incremental));
    EXPECT_EQ(listed(), (std::vector<Listed>{{1, "192.168.1.20", 24, true}, {2, "10.0.0.5", 16, true}, {3, "fe80::1", 64, true}}));
}

TEST_F(AddressFetchTest, IncrementalClearRemovesVanishedAndKeepsPresenceOfOthers)
{
    // Three fetches set up the case: the first lists uids 1 to 3, the second marks fe80::1 absent,
    // and the third sees fe80::1 again but no longer 192.168.1.20.
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Incremental));
    auto saved = machine["eth0"].addresses;
    machine["eth0"].addresses.pop_back();
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Incremental));
    machine["eth0"].addresses = saved;
    machine["eth0"].addresses.erase(machine["eth0"].addresses.begin());

    // fe80::1 was marked absent and is reported again: IncrementalClear keeps the mark.
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::IncrementalClear));
    // Uid 1 is gone rather than marked absent, and uid 3 is still absent although the machine
    // reports it.
    EXPECT_EQ(listed(), (std::vector<Listed>{{2, "10.0.0.5", 8, true}, {3, "fe80::1", 64, false}}));

    machine["eth0"].addresses.push_back({"172.16.0.1", 12});
    ASSERT_TRUE(list.fetch("eth0"));
    EXPECT_EQ(listed(),
        (std::vector<Listed>{{1, "172.16.0.1", 12, true}, {2, "10.0.0.5", 8, true}, {3, "fe80::1", 64, false}}))
        << "the default policy is IncrementalClear, and the freed uid 1 is handed out again";
}

TEST_F(AddressFetchTest, MaskChangeKeepsObjectAndSignalsOnlyMask)
{
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::IncrementalClear));
    Address* address = list.item(1);
    // Drops the marks left by creating the address, so the last check sees just what the later
    // fetches changed.
    address->resetReplicatedAttributesChanged();
    QSignalSpy mask(address, &IAddress::maskChanged);
    QSignalSpy ip(address, &IAddress::ipChanged);
    QSignalSpy present(address, &IAddress::isPresentChanged);
    // Only the mask differs from the listed row; the text that identifies the address stays the
    // same.
    machine["eth0"].addresses[0].second = 16;
    for (int policy : {1, 2}) {
        ASSERT_TRUE(list.fetch("eth0", policy));
        EXPECT_EQ(list.item(1), address);
    }
    // Two fetches but one signal: the first stores 16, the second finds 16 already there and stays
    // silent.
    EXPECT_EQ(mask.count(), 1);
    EXPECT_EQ(ip.count() + present.count(), 0);
    EXPECT_EQ(address->replicatedAttributesChanged(), 1u << IAddress::ADDRESS_GROUP);
}

TEST_F(AddressFetchTest, SameNewAddressReportedTwiceIsAppendedTwice)
{
    // Neither entry is in the list yet, and a repeat within one report is not merged, so they
    // become uids 1 and 2.
    machine["eth0"].addresses = {{"10.1.1.1", 8}, {"10.1.1.1", 8}};
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::IncrementalClear));
    EXPECT_EQ(listed(), (std::vector<Listed>{{1, "10.1.1.1", 8, true}, {2, "10.1.1.1", 8, true}}));
}

TEST_F(AddressFetchTest, UnknownInterfaceEmptiesOnlyUnderClear)
{
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Clear));
    const auto before = listed();
    for (int policy : {FetchPolicy::Incremental, FetchPolicy::IncrementalClear}) {
        // The call succeeds even though the machine has no such interface. Because the snapshot
        // holds presence too, the comparison also shows that no row was marked absent.
        EXPECT_TRUE(list.fetch("wlan9", policy));
        EXPECT_EQ(listed(), before) << policy;
    }
    EXPECT_TRUE(list.fetch("wlan9", FetchPolicy::Clear));
    EXPECT_EQ(list.count(), 0);
}

TEST_F(AddressFetchTest, NewAddressIsCompleteWhenAnnounced)
{
    Interface owner;
    list.setIface(&owner);
    std::vector<Listed> announced;
    std::vector<Interface*> ifaces;
    // The slot runs inside the fetch, at the moment of insertion. Were an address filled in after
    // being inserted, the values recorded here would be empty and differ from the final list.
    QObject::connect(&list, &netrep::model::BaseList::objectInserted, [&](QObject* object) {
        auto* address = qobject_cast<Address*>(object);
        announced.push_back({address->uid(), address->ip(), address->mask(), address->isPresent()});
        ifaces.push_back(address->iface());
    });
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Clear));
    EXPECT_EQ(announced, listed());
    EXPECT_EQ(ifaces, std::vector<Interface*>(3, &owner));
}

TEST_F(AddressFetchTest, ListedAddressesFollowTheListInterface)
{
    Interface first;
    Interface second;
    list.setIface(&first);
    ASSERT_TRUE(list.fetch("eth0", FetchPolicy::Clear));
    Address* address = list.item(2);
    EXPECT_EQ(address->iface(), &first);

    // QSignalSpy can record an Interface* argument only if the type is registered with Qt.
    qRegisterMetaType<Interface*>();
    QSignalSpy ifaceSpy(address, &Address::ifaceChanged);
    EXPECT_TRUE(list.setIface(&second));
    for (const auto& row : list.rows())
        EXPECT_EQ(row.item->iface(), &second);
    ASSERT_EQ(ifaceSpy.count(), 1);

    QSignalSpy removed(&list, &netrep::model::BaseList::objectRemoved);
    // The address is read again below, so this test depends on erasing a row without deleting its
    // object on the spot.
    ASSERT_TRUE(list.eraseImpl(2));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(address->iface(), nullptr) << "a removed address lets go of the interface";
}

TEST(InterfaceAddressesTest, NewInterfaceOwnsItsAddressListAtUidOne)
{
    // Lives outside the inner scope to observe the destruction: a QPointer turns null when its
    // object dies, which shows that the list goes with its interface.
    QPointer<AddressList> addresses;
    {
        Interface iface;
        addresses = iface.addresses();
        ASSERT_NE(addresses, nullptr);
        EXPECT_EQ(addresses->iface(), &iface);
        EXPECT_EQ(addresses->parent(), &iface);
        EXPECT_EQ(iface.getReplicatedChild(Interface::ADDRESSES_UID), static_cast<netrep::obj::ObjectNode*>(addresses.data()));
        EXPECT_TRUE(iface.isPersistentChild(Interface::ADDRESSES_UID));
    }
    EXPECT_TRUE(addresses.isNull());
}

} // namespace
} // namespace netiface
