#include "ListTestSupport.h"
#include "Things.h"

#include <gtest/gtest.h>

namespace netrep::test {
namespace {

TEST(ModelListBuildTest, Compiles)
{
    ThingList list;
    ThingReference reference;
    reference.setListQtObject(&list);
    list.append();
    EXPECT_EQ(list.rowCount(), 1);
}

} // namespace
} // namespace netrep::test
