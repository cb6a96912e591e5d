/*
 * Checks the three calibration lists and their references through two templates, each run once per
 * type, so the types have to keep the same rules. One template covers which uid a new item gets,
 * the other how a reference holds on to its item while the list changes around it. A last test
 * reads the role names that the lists give to QML.
 */
#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CalibrationMarkerReference.h"
#include "lumivex/CalibrationPointList.h"
#include "lumivex/CalibrationPointReference.h"
#include "lumivex/FundamentalStereoMatrixList.h"
#include "lumivex/FundamentalStereoMatrixReference.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

template <class List>
void expectUidReusedAfterErase()
{
    List list;
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(list.append(), nullptr);
    ASSERT_TRUE(list.eraseImpl(3));
    // Uids start at 1, so 1 and 4 remain. Erasing 3 before 2 shows that the smaller gap is filled
    // first, not the older one.
    ASSERT_TRUE(list.eraseImpl(2));
    EXPECT_EQ(list.append()->uid(), 2u);
    EXPECT_EQ(list.append()->uid(), 3u);
    // With no gap left, the uid goes past the highest, 4.
    EXPECT_EQ(list.append()->uid(), 5u);
}

TEST(Lists, AppendAfterEraseReusesTheSmallestUid)
{
    expectUidReusedAfterErase<CalibrationMarkerList>();
    expectUidReusedAfterErase<CalibrationPointList>();
    expectUidReusedAfterErase<FundamentalStereoMatrixList>();
}

template <class List, class Reference>
void expectReferenceFollows()
{
    List list;
    list.append();
    auto* followed = list.append();
    Reference reference;
    reference.setList(&list);
    reference.setRefId(2);
    ASSERT_EQ(reference.ref(), followed);

    ASSERT_TRUE(list.moveImpl(2, 7));
    EXPECT_EQ(reference.ref(), followed);
    EXPECT_EQ(reference.refId(), 7u);
    // A new item takes the uid the followed one had: the reference must stay with its item, not
    // with the number it was set to.
    list.insert(2);
    EXPECT_EQ(reference.ref(), followed);
    ASSERT_TRUE(list.eraseImpl(7));
    EXPECT_EQ(reference.ref(), nullptr);
}

TEST(References, FollowTheirItemUntilItGoes)
{
    expectReferenceFollows<CalibrationMarkerList, CalibrationMarkerReference>();
    expectReferenceFollows<CalibrationPointList, CalibrationPointReference>();
    expectReferenceFollows<FundamentalStereoMatrixList, FundamentalStereoMatrixReference>();
}

TEST(Lists, ShowEveryItemPropertyAsARole)
{
    CalibrationMarkerList markers;
    const auto roles = markers.roleNames().values();
    for (const char* role : {"qtObject", "uid", "position", "color"})
        EXPECT_TRUE(roles.contains(role)) << role;
    FundamentalStereoMatrixList pairs;
    EXPECT_TRUE(pairs.roleNames().values().contains("matrix"));
    // Role 0 is Qt::DisplayRole.
    EXPECT_FALSE(pairs.roleNames().contains(0)) << "no display role";
}

} // namespace
} // namespace lumivex
