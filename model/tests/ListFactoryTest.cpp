// The item factory of every replicated list of show objects.
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionScriptList.h"
#include "model/layout/AreaList.h"
#include "model/show/ImuBeaconList.h"
#include "model/show/ModuleList.h"
#include "model/show/TargetList.h"
#include "model/show/TimecodeReference.h"
#include "model/show/TrackerList.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserScreenList.h"
#include "model/show/UwbAnchorList.h"
#include "model/show/UwbReference.h"
#include "model/show/UwbTagList.h"
#include "model/testing/ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace tesmir {
namespace {

// The values a fresh item holds, its child lists and other objects left out (each item has its own).
std::map<std::string, QVariant> factoryValuesOf(const QObject& item)
{
    // Names of the pointer properties to leave out: two items own different children, so comparing
    // their addresses would fail for equal items.
    QSet<QByteArray> objects;
    const QMetaObject* meta = item.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        // A property whose type is not registered reports UnknownType; its flags are not queried
        // and the property stays in the comparison.
        const int type = meta->property(i).userType();
        if (type == QMetaType::QObjectStar
            || (type != QMetaType::UnknownType && QMetaType::typeFlags(type).testFlag(QMetaType::PointerToQObject)))
            objects.insert(meta->property(i).name());
    }
    return test::ownPropertiesOf(item, objects);
}

// Compares what the list's factory makes with a plainly constructed item. The item type is deduced
// from the return type of newObject in an unevaluated expression, so a new list needs no second
// template argument.
template <class List>
void expectFreshItems()
{
    using Item = std::remove_pointer_t<decltype(std::declval<List&>().newObject(0))>;
    SCOPED_TRACE(Item::staticMetaObject.className());
    const Item constructed;
    List list;
    // Zero, an ordinary uid and the largest 32-bit one: none may alter the values compared.
    for (const std::uint32_t uid : {0u, 7u, 0xFFFFFFFFu}) {
        // The factory returns a raw pointer that the caller owns here; the item is destroyed
        // before the list it came from.
        const std::unique_ptr<Item> item(list.newObject(uid));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(factoryValuesOf(*item), factoryValuesOf(constructed)) << "uid " << uid;
    }
}

TEST(ListFactory, EveryListMakesAnItemAtItsConstructorDefaultsWhateverTheUid)
{
    // Stays in place until the test ends, so it covers the items of all lists below.
    test::CheapPasswordHashing cheap;
    expectFreshItems<ActionScriptList>();
    expectFreshItems<TrackerList>();
    expectFreshItems<TargetList>();
    expectFreshItems<ActionAreaList>();
    expectFreshItems<UserList>();
    expectFreshItems<UserScreenList>();
    expectFreshItems<UserPageList>();
    expectFreshItems<AreaList>();
    expectFreshItems<ActionList>();
    expectFreshItems<ActionGroupList>();
    expectFreshItems<ActionParamList>();
    expectFreshItems<ModuleList>();
    expectFreshItems<ImuBeaconList>();
    expectFreshItems<UwbTagList>();
    expectFreshItems<UwbAnchorList>();
    expectFreshItems<TimecodeList>();
    expectFreshItems<UwbList>();
}

// Follows one reference through the life of its item. It names uid 2 while the list is empty, so
// it resolves to null; the appends take uids 1 and 2, and the second item resolves it at row 1.
// Moving the item to uid 9 carries the reference's id along.
template <class List, class Reference>
void expectAListAndAReferenceOfIt()
{
    SCOPED_TRACE(List::staticMetaObject.className());
    // Declared before the reference, so the reference goes away first and its list is still alive
    // at that moment.
    List list;
    Reference reference;
    ASSERT_TRUE(reference.setListQtObject(&list));
    ASSERT_TRUE(reference.setRefIdQUInt32(2));
    EXPECT_EQ(reference.refQtObject(), nullptr);
    // This item takes the uid before 2 and row 0, which shows that the reference waits for its own
    // uid and not for any insertion.
    list.append();
    auto* second = list.append();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(list.item(2), second);
    EXPECT_EQ(reference.refQtObject(), second) << "picked up when inserted at its uid";
    EXPECT_EQ(reference.modelIdInt(), 1);
    ASSERT_TRUE(list.moveImpl(2, 9));
    EXPECT_EQ(reference.refIdQUInt32(), 9u) << "follows its item";
    EXPECT_EQ(reference.refQtObject(), second);
    ASSERT_TRUE(list.eraseImpl(9));
    EXPECT_EQ(reference.refQtObject(), nullptr);
    // Erasing the item clears the object but keeps the id, so the reference still tells what it
    // pointed to.
    EXPECT_EQ(reference.refIdQUInt32(), 9u);
}

// The show holds one timecode and one UWB system as fixed children; their lists and references
// are the templates' all the same.
TEST(ListFactory, TheTimecodeAndUwbListsAndReferencesAreThePlainTemplates)
{
    expectAListAndAReferenceOfIt<TimecodeList, TimecodeReference>();
    expectAListAndAReferenceOfIt<UwbList, UwbReference>();
}

} // namespace
} // namespace tesmir
