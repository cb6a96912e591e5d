#include "net/iface/AddressReference.h"
#include "net/iface/InterfaceList.h"
#include "net/iface/InterfaceReference.h"
#include "net/iface/tests/FakeSystem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace netiface {
namespace {

Address* insertAddress(AddressList& list, std::uint32_t uid, const QString& ip)
{
    return list.insert(uid, [&](Address* address) { address->setIp(ip); });
}

class AddressReferenceTest : public ::testing::Test {
protected:
    AddressList list;
    AddressReference reference;
};

TEST_F(AddressReferenceTest, PicksUpTheItemInsertedAtItsUidAndLetsGoOnRemoval)
{
    insertAddress(list, 1, "10.0.0.1");
    ASSERT_TRUE(reference.setListQtObject(&list));
    ASSERT_TRUE(reference.setRefIdQUInt32(3));
    EXPECT_EQ(reference.refQtObject(), nullptr);
    EXPECT_EQ(reference.modelIdInt(), -1);

    QSignalSpy refSpy(&reference, &netrep::model::BaseReference::refQtObjectChanged);
    QSignalSpy modelIdSpy(&reference, &netrep::model::BaseReference::modelIdChanged);
    Address* address = insertAddress(list, 3, "10.0.0.3");
    EXPECT_EQ(reference.refQtObject(), address);
    EXPECT_EQ(refSpy.count(), 1);
    EXPECT_EQ(modelIdSpy.count(), 1);
    EXPECT_EQ(reference.modelIdInt(), 1);

    ASSERT_TRUE(list.eraseImpl(3));
    EXPECT_EQ(reference.refQtObject(), nullptr);
    EXPECT_EQ(reference.refIdQUInt32(), 3u);
    EXPECT_EQ(reference.modelIdInt(), -1);
    EXPECT_FALSE(reference.getVariantPathFromRoot().isValid());

    Address* again = insertAddress(list, 3, "10.0.0.33");
    EXPECT_EQ(reference.refQtObject(), again);
}

TEST_F(AddressReferenceTest, FollowsItsItemThroughMovesAndSwaps)
{
    for (std::uint32_t uid : {1, 2, 3, 5})
        insertAddress(list, uid, QString("10.0.0.%1").arg(uid));
    Address* followed = list.item(3);
    reference.setListQtObject(&list);
    reference.setRefIdQUInt32(3);

    QSignalSpy uidSpy(&reference, &netrep::model::BaseReference::refIdQtUInt32Changed);
    ASSERT_TRUE(list.moveImpl(3, 7));
    EXPECT_EQ(reference.refQtObject(), followed);
    ASSERT_EQ(uidSpy.count(), 1);
    EXPECT_EQ(uidSpy.at(0).at(0).toUInt(), 7u);
    EXPECT_EQ(reference.modelIdInt(), 3);

    ASSERT_TRUE(list.moveImpl(7, 4));
    ASSERT_TRUE(list.swapImpl(4, 5));
    EXPECT_EQ(reference.refIdQUInt32(), 5u);
    EXPECT_EQ(reference.refQtObject(), followed);
}

TEST_F(AddressReferenceTest, RefusesWrongTypesAndMissingList)
{
    Address* address = insertAddress(list, 2, "10.0.0.2");
    Interface iface;
    InterfaceList interfaces;
    EXPECT_FALSE(reference.setRefQtObject(address)) << "no list yet";
    EXPECT_FALSE(reference.setListQtObject(&interfaces));
    EXPECT_EQ(reference.listQtObject(), nullptr);
    reference.setListQtObject(&list);
    EXPECT_FALSE(reference.setRefQtObject(&iface));
    EXPECT_TRUE(reference.setRefQtObject(address));
    EXPECT_EQ(reference.refIdQUInt32(), 2u);

    InterfaceReference ifaceReference;
    ifaceReference.setListQtObject(&interfaces);
    EXPECT_FALSE(ifaceReference.setRefQtObject(address));
    EXPECT_EQ(ifaceReference.refIdQUInt32(), 0u);
}

TEST_F(AddressReferenceTest, ClearingTheListKeepsTheUidAndSettingItBackResolves)
{
    Address* address = insertAddress(list, 2, "10.0.0.2");
    reference.setListQtObject(&list);
    reference.setRefIdQUInt32(2);
    QSignalSpy refSpy(&reference, &netrep::model::BaseReference::refQtObjectChanged);
    EXPECT_FALSE(reference.setRefIdQUInt32(2));
    EXPECT_EQ(refSpy.count(), 0);

    EXPECT_TRUE(reference.setListQtObject(nullptr));
    EXPECT_EQ(reference.refQtObject(), nullptr);
    EXPECT_EQ(reference.refIdQUInt32(), 2u);
    EXPECT_TRUE(reference.setListQtObject(&list));
    EXPECT_EQ(reference.refQtObject(), address);
}

TEST(AddressReferenceLifetimeTest, DestroyedListIsForgotten)
{
    AddressReference reference;
    {
        AddressList list;
        insertAddress(list, 1, "10.0.0.1");
        reference.setListQtObject(&list);
        reference.setRefIdQUInt32(1);
        ASSERT_NE(reference.refQtObject(), nullptr);
    }
    EXPECT_EQ(reference.refQtObject(), nullptr);
    EXPECT_EQ(reference.listQtObject(), nullptr);
    EXPECT_EQ(reference.modelIdInt(), -1);
}

TEST(InterfaceReferenceTest, FollowsItsInterfaceThroughFetches)
{
    test::FakeMachine machine;
    machine.interfaces() = {test::FakeInterface("lo"), test::FakeInterface("eth0"), test::FakeInterface("wlan0")};
    InterfaceList list;
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    InterfaceReference reference;
    reference.setListQtObject(&list);
    reference.setRefQtObject(list.interfaceFromName("eth0"));
    EXPECT_EQ(reference.refIdQUInt32(), 2u);
    EXPECT_EQ(reference.modelIdInt(), 1);
    EXPECT_EQ(reference.getVariantPathFromRoot(), QVariant(QVariantList{2u}));

    const auto saved = machine.interfaces();
    machine.interfaces().erase(machine.interfaces().begin() + 1);
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    EXPECT_EQ(reference.refQtObject(), nullptr);
    EXPECT_EQ(reference.refIdQUInt32(), 2u);

    machine.interfaces() = saved;
    ASSERT_TRUE(list.fetch(FetchPolicy::IncrementalClear));
    auto* back = qobject_cast<Interface*>(reference.refQtObject());
    ASSERT_NE(back, nullptr) << "the returning interface takes the freed uid 2";
    EXPECT_EQ(back->name(), "eth0");

    ASSERT_TRUE(list.fetch(FetchPolicy::Clear));
    back = qobject_cast<Interface*>(reference.refQtObject());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back, list.item(2));
}

} // namespace
} // namespace netiface
