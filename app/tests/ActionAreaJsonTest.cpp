/*
 * Checks the JSON export of action areas at two levels: the exact text that toJson() gives and the
 * values in the objects that toJsonObject() builds. Both tests fill a list in memory through
 * insert() and its callback, without files or an application. They also cover the edge cases: an
 * unknown type, an empty list and null pointers.
 */
#include "app/ActionAreaJson.h"

#include "model/show/ActionAreaList.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

TEST(ActionAreaJson, WritesTheListInQtsIndentedLayout)
{
    ActionAreaList areas;
    areas.insert(4, [](ActionArea* a) {
        a->setType(3);
        a->setName("Exit");
        a->setPosition({1, 2, 0});
        a->setRotation({0, 0, 90});
        a->setScale({1, 1, 2.5});
    });
    // QJsonObject sorts its keys, so "name" comes first although the type was set first. Whole
    // numbers appear without decimals.
    const char* expected = R"([
    {
        "name": "Exit",
        "position": {
            "x": 1,
            "y": 2,
            "z": 0
        },
        "rotation": {
            "x": 0,
            "y": 0,
            "z": 90
        },
        "scale": {
            "x": 1,
            "y": 1,
            "z": 2.5
        },
        "type": "KillingArea",
        "uid": 4
    }
]
)";
    EXPECT_EQ(toJson(&areas).toStdString(), expected);
}

TEST(ActionAreaJson, WidensFloatsNamesTypesAndKeepsUidOrder)
{
    ActionAreaList areas;
    areas.insert(9, [](ActionArea* a) { a->setType(7); });
    // Inserted after uid 9 but expected first.
    areas.insert(2, [](ActionArea* a) {
        a->setType(1);
        a->setPosition({0.1f, 0, 0});
    });
    const QJsonArray array = toJsonObject(&areas);
    ASSERT_EQ(array.size(), 2);
    const QJsonObject first = array[0].toObject();
    EXPECT_EQ(first["uid"].toInt(), 2);
    EXPECT_EQ(first["type"].toString(), "SpawningArea");
    // 0.1f has no exact binary form; widened to double, it shows the float's rounding.
    EXPECT_EQ(first["position"].toObject()["x"].toDouble(), 0.10000000149011612);
    EXPECT_NE(toJson(&areas).indexOf("0.10000000149011612"), -1);
    EXPECT_EQ(array[1].toObject()["type"].toString(), "") << "type 7 is none of ActionAreaType";

    ActionAreaList empty;
    // The indented form of an empty array has a line break between its brackets, which
    // simplified() turns into one space.
    for (const ActionAreaList* list : {static_cast<const ActionAreaList*>(&empty), static_cast<const ActionAreaList*>(nullptr)})
        EXPECT_EQ(toJson(list).simplified().toStdString(), "[ ]");
    EXPECT_TRUE(toJsonObject(static_cast<const ActionArea*>(nullptr)).isEmpty());
}

} // namespace
} // namespace tesmir
