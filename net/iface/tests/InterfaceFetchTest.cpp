/*
 * Checks how InterfaceList and a single Interface follow a changing machine under the three fetch
 * policies. The tests share one pattern: fetch, edit the fake machine, fetch again, then compare
 * the rows, objects or signals. Clear rebuilds the list, Incremental keeps what is gone and marks
 * it absent, and IncrementalClear removes it. Interfaces are matched by name, and uids start at 1
 * in the order of arrival, which is why many expectations depend on the order of the machine's
 * records.
 */
#include "net/iface/InterfaceList.h"
#include "net/iface/tests/FakeSystem.h"
#include "net/iface/tests/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace netiface {
namespace {

using test::FakeInterface;

class InterfaceFetchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // On a first fetch this order gives lo uid 1, eth0 uid 2 and wlan0 uid 3. Only wlan0 has
        // two addresses, so its address uids are 1 and 2.
        machine.interfaces() = {FakeInterface("lo", {{"127.0.0.1", 8}}), FakeInterface("eth0", {{"192.168.1.20", 24}}),
            FakeInterface("wlan0", {{"10.0.0.7", 8}, {"fe80::7", 64}})};
        machine["lo"].type = 1;
        machine["lo"].isLoopBack = true;
    }

    // Names in uid order, each with its presence as "+name" or "-name".
    std::vector<std::string> listed() const
    {
        std::vector<std::string> all;
        for (const auto& row : list.rows())
            all.push_back((row.item->isPresent() ? "+" : "-") + row.item->name().toStdString());
        return all;
    }

    std::vector<Interface*> objects() const
    {
        std::vector<Interface*> all;
        for (const auto& row : list.rows())
            all.push_back(row.item);
        return all;
    }

    void vanish(const QString& name)
    {
        // Removes the record itself, unlike valid = false, which keeps the interface in the
        // report. A name that isn't there changes nothing.
        auto& all = machine.interfaces();
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto& i) { return i.name == name; }), all.end());
    }

    // The machine is declared before the list, so the fake provider is installed before the list
    // is built and is removed only after the list is destroyed.
    test::FakeMachine machine;
    InterfaceList list;
};

TEST_F(InterfaceFetchTest, UnknownPolicyIsRefusedAndDefaultIsIncrementalClear)
{
    {
        // The capture lives in its own block, so that it holds the line of the refused fetch and
        // nothing from the fetches below.
        test::LogCapture log;
        EXPECT_FALSE(list.fetch(5));
        EXPECT_EQ(log.onlyLineWithoutAddress(), "error Fail to fetch with unknown policy : 5");
        EXPECT_EQ(list.count(), 0);
    }
    ASSERT_TRUE(list.fetch(FetchPolicy::Incremental));
    vanish("eth0");
    // Without an argument the missing eth0 leaves the list. Under Incremental it would stay as
    // "-eth0", so the result tells the two policies apart.
    ASSERT_TRUE(list.fetch());
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "+wlan0"}));
}

TEST_F(InterfaceFetchTest, FetchFillsDescriptionStatusAndAddresses)
{
    machine["wlan0"].type = 4;
    machine["wlan0"].hardwareAddress = "aa:bb:cc:dd:ee:ff";
    machine["wlan0"].humanReadableName = "Wireless";
    machine["wlan0"].maximumTransmissionUnit = 1400;
    machine["wlan0"].canBroadcast = false;
    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "+eth0", "+wlan0"}));
    Interface* wlan = list.interfaceFromName("wlan0");
    ASSERT_NE(wlan, nullptr);
    EXPECT_EQ(wlan->uid(), 3u);
    EXPECT_EQ(wlan->type(), 4);
    EXPECT_EQ(wlan->hardwareAddress(), "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(wlan->humanReadableName(), "Wireless");
    EXPECT_EQ(wlan->maximumTransmissionUnit(), 1400u);
    EXPECT_TRUE(wlan->isUp());
    EXPECT_FALSE(wlan->canBroadcast());
    ASSERT_EQ(wlan->addresses()->count(), 2);
    // item() takes a uid and not a row: 2 is the second address reported, fe80::7.
    EXPECT_EQ(wlan->addresses()->item(2)->ip(), "fe80::7");
    EXPECT_EQ(wlan->addresses()->item(2)->iface(), wlan);
    EXPECT_TRUE(list.interfaceFromName("lo")->isLoopBack());
    EXPECT_EQ(list.interfaceFromName("eth1"), nullptr);
}

TEST_F(InterfaceFetchTest, VanishedInterfaceUnderEachPolicy)
{
    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    vanish("eth0");
    // Two kinds of loss are set up at once: eth0 goes as a whole, while wlan0 stays but loses both
    // addresses. The policy has to reach the nested address lists as well.
    machine["wlan0"].addresses.clear();

    ASSERT_TRUE(list.fetch(FetchPolicy::Incremental));
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "-eth0", "+wlan0"}));
    Interface* eth = list.interfaceFromName("eth0");
    EXPECT_EQ(eth->maximumTransmissionUnit(), 1500u) << "a vanished interface keeps its last values";
    EXPECT_EQ(eth->addresses()->count(), 1);
    EXPECT_FALSE(list.interfaceFromName("wlan0")->addresses()->item(1)->isPresent());

    // What the Incremental fetch had only marked absent is now removed: eth0 from the list and
    // both addresses from wlan0.
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "+wlan0"}));
    EXPECT_EQ(list.interfaceFromName("wlan0")->addresses()->count(), 0);

    // The returning eth0 is appended after wlan0. Once lo has vanished, the machine holds wlan0
    // and then eth0, and Clear numbers the new objects in that order.
    machine.interfaces().push_back(FakeInterface("eth0", {{"192.168.1.20", 24}}));
    ASSERT_TRUE(list.fetch(FetchPolicy::Incremental));
    vanish("lo");
    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    EXPECT_EQ(listed(), (std::vector<std::string>{"+wlan0", "+eth0"}));
}

TEST_F(InterfaceFetchTest, IncrementalClearRevivesAnInterfaceMarkedAbsent)
{
    ASSERT_TRUE(list.fetch(FetchPolicy::Incremental));
    const auto saved = machine.interfaces();
    vanish("eth0");
    ASSERT_TRUE(list.fetch(FetchPolicy::Incremental));
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "-eth0", "+wlan0"}));
    // eth0 is back before the clearing fetch runs. Being absent in the list must not get it
    // removed; it returns to its old place between lo and wlan0.
    machine.interfaces() = saved;
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "+eth0", "+wlan0"}));
}

TEST_F(InterfaceFetchTest, InvalidReportedInterfaceIsNeverTakenButCountsAsPresent)
{
    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    // eth0 is already listed and turns invalid, while ghost is invalid from the start. The first
    // stays present with its old MTU of 1500 instead of 9000, and the second never gets a row.
    machine["eth0"].valid = false;
    machine["eth0"].maximumTransmissionUnit = 9000;
    machine.interfaces().push_back(FakeInterface("ghost", {}, false));
    for (int policy : {FetchPolicy::Incremental, FetchPolicy::IncrementalClear}) {
        ASSERT_TRUE(list.fetch(policy));
        EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "+eth0", "+wlan0"})) << policy;
        EXPECT_EQ(list.interfaceFromName("eth0")->maximumTransmissionUnit(), 1500u) << policy;
    }
}

TEST_F(InterfaceFetchTest, RenamedInterfaceIsOneGoneAndOneNew)
{
    ASSERT_TRUE(list.fetch(FetchPolicy::Incremental));
    machine["eth0"].name = "enp3s0";
    ASSERT_TRUE(list.fetch(FetchPolicy::Incremental));
    // eth0 still holds uid 2 as an absent row, so enp3s0 gets the next one, 4. It keeps that uid
    // when the following fetch removes eth0.
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "-eth0", "+wlan0", "+enp3s0"}));
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "+wlan0", "+enp3s0"}));
    EXPECT_EQ(list.interfaceFromName("enp3s0")->uid(), 4u);
}

TEST_F(InterfaceFetchTest, ClearMakesNewObjectsOthersKeepObjectsAndUids)
{
    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    // These pointers are used only for comparing identity. They must not be dereferenced after the
    // Clear fetch below, which replaces the objects.
    const auto first = objects();
    const auto firstAddresses = list.item(2)->addresses()->item(1);
    for (int policy : {FetchPolicy::Incremental, FetchPolicy::IncrementalClear}) {
        ASSERT_TRUE(list.fetch(policy));
        EXPECT_EQ(objects(), first) << policy;
        EXPECT_EQ(list.item(2)->addresses()->item(1), firstAddresses) << policy;
    }
    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    for (Interface* iface : objects())
        EXPECT_EQ(std::count(first.begin(), first.end(), iface), 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{"+lo", "+eth0", "+wlan0"}));
}

TEST_F(InterfaceFetchTest, AddressChangesReachTheAddressListsOfListedInterfaces)
{
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    AddressList* addresses = list.interfaceFromName("wlan0")->addresses();
    machine["wlan0"].addresses = {{"fe80::7", 64}, {"10.0.0.8", 24}};
    QSignalSpy inserted(addresses, &netrep::model::BaseList::objectInserted);
    QSignalSpy removed(addresses, &netrep::model::BaseList::objectRemoved);
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(addresses->item(1)->ip(), "10.0.0.8") << "the freed uid 1 is handed out again";
    EXPECT_EQ(addresses->item(2)->ip(), "fe80::7");
}

TEST_F(InterfaceFetchTest, NewInterfaceIsCompleteWhenAnnounced)
{
    std::vector<std::string> seen;
    // The lambda runs inside the emission, so it records the state a listener sees at that moment.
    // If addresses or presence were filled in after the insertion, the entries would read "lo 0
    // absent".
    QObject::connect(&list, &netrep::model::BaseList::objectInserted, [&](QObject* object) {
        auto* iface = qobject_cast<Interface*>(object);
        seen.push_back(iface->name().toStdString() + " " + std::to_string(iface->addresses()->count())
            + (iface->isPresent() ? " present" : " absent"));
    });
    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    EXPECT_EQ(seen, (std::vector<std::string>{"lo 1 present", "eth0 1 present", "wlan0 2 present"}));
}

TEST(InterfaceObjectFetchTest, UnknownNameResetsEverythingButPresenceWithAWarning)
{
    test::FakeMachine machine;
    machine.interfaces().push_back(FakeInterface("eth0", {{"192.168.1.20", 24}}));
    machine["eth0"].hardwareAddress = "00:11:22:33:44:55";
    machine["eth0"].humanReadableName = "Wired";
    machine["eth0"].isPointToPoint = true;
    Interface iface;
    ASSERT_TRUE(iface.fetch("eth0", FetchPolicy::IncrementalClear));
    // Presence is set by hand, so that the check below can show that the failing fetch leaves it
    // alone.
    iface.setPresent(true);

    test::LogCapture log;
    // The result is true although the name is unknown: the policy is valid, and the failure shows
    // only in the warning and the reset values.
    EXPECT_TRUE(iface.fetch("eth9", FetchPolicy::IncrementalClear));
    EXPECT_EQ(log.onlyLineWithoutAddress(), "warning Fail to fetch from invalid network interface");
    EXPECT_EQ(iface.type(), 0);
    EXPECT_TRUE(iface.name().isEmpty());
    EXPECT_TRUE(iface.hardwareAddress().isEmpty());
    EXPECT_TRUE(iface.humanReadableName().isEmpty());
    EXPECT_EQ(iface.maximumTransmissionUnit(), 0u);
    EXPECT_FALSE(iface.isUp() || iface.isRunning() || iface.canBroadcast() || iface.isLoopBack()
        || iface.isPointToPoint() || iface.canMulticast());
    EXPECT_TRUE(iface.isPresent());
    EXPECT_EQ(iface.addresses()->count(), 1) << "the addresses stay as they are";

    // A refused policy returns false before anything is read, so the name stays empty even though
    // eth0 exists.
    EXPECT_FALSE(iface.fetch("eth0", 3));
    EXPECT_TRUE(iface.name().isEmpty());
}

} // namespace
} // namespace netiface
