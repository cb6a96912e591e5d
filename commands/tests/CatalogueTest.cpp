/*
 * Checks the generated command tables against a live show. One test compares the keys with
 * checksums of the class names and counts the families; two parameterised suites then run a case
 * for each property row and each list row, with a new CatalogueShow every time. sample() and
 * expectedText() work from the row and a value, so a new property row is tested without new code
 * unless its type needs a sample of its own.
 */
#include "CatalogueRows.h"
#include "CatalogueShow.h"

#include "model/layout/PasswordHasher.h"
#include "commands/tests/ZlibCrc.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace tesmir::command::test {
namespace {

TEST(Catalogue, HoldsEachFamilyWholeUnderDistinctKeys)
{
    std::map<std::string, int> families;
    int twins = 0;
    // Holds the first name seen for each key, to find two names that collide.
    std::map<std::uint32_t, std::string> owners;
    std::map<std::string_view, std::uint32_t> keys;
    for (const auto& key : SHOW_COMMAND_KEYS.entries)
        keys[key.name] = key.key;
    for (const CatalogueClass& entry : CATALOGUE_CLASSES) {
        ++families[entry.family];
        twins += entry.twin ? 1 : 0;
        // A class that answers with another's key is checked against the checksum of that other
        // name.
        const std::string keyName = *entry.keyOf ? entry.keyOf : entry.name;
        const std::uint32_t key = keys.at(entry.name);
        EXPECT_EQ(key, zlibCrc(keyName)) << entry.name;
        // As an int, 0xFFFFFFFF is -1, the id with which a Qt undo command says that it does not
        // merge.
        EXPECT_NE(static_cast<int>(key), -1) << entry.name;
        // emplace keeps the first owner, so a repeated key passes only when it comes from the same
        // key name.
        const auto [owner, fresh] = owners.emplace(key, keyName);
        EXPECT_TRUE(fresh || owner->second == keyName) << entry.name << " shares the key of " << owner->second;
    }
    // That makes 372 classes; adding or removing one means changing these counts.
    EXPECT_EQ(families, (std::map<std::string, int>{{"property", 267}, {"list", 90}, {"method", 9}, {"mask", 2}, {"area", 4}}));
    EXPECT_EQ(twins, 81);
    EXPECT_EQ(SHOW_COMMAND_KEYS.entries.size(), std::size(CATALOGUE_CLASSES));
    // Each generated class answers with its own row's key.
    for (const PropertyRow& row : PROPERTY_ROWS)
        EXPECT_EQ(row.key, zlibCrc(row.name)) << row.name;
    EXPECT_EQ(TargetListAppend::KEY, 0x6A770199u);
    EXPECT_EQ(ActionAreaListClear::KEY, 0x00766393u);
    EXPECT_EQ(ActionParamTriggerCommand::KEY, 0x74FEF0DDu);
    EXPECT_EQ(ActionListDuplicateActionCommand::KEY, 0x60E89F69u);
}

// A value of the row's type other than `current`; `step` tells two samples apart.
QVariant sample(const PropertyRow& row, const QVariant& current, int step)
{
    const std::string_view type = row.type;
    // Asked before the type, or a secret held as a QString would get plain text in place of a
    // hash.
    if (std::string_view(row.flag) == "secret")
        return PasswordHasher::hash(QStringLiteral("sample %1").arg(step));
    // There are just two values, so the step is ignored, and a second sample taken from the first
    // is the starting value again.
    if (type == "bool")
        return !current.toBool();
    // From 10, step 1 gives 17, and step 2 on top of that gives 31.
    if (type == "int" || type == "ushort")
        return current.toInt() + 7 * step;
    if (type == "uint")
        return current.toUInt() + 7u * static_cast<unsigned>(step);
    if (type == "double")
        return current.toDouble() + 1.5 * step;
    if (type == "float")
        return float(current.toDouble() + 1.5 * step);
    if (type == "QString")
        return QStringLiteral("Intro \u2603 %1").arg(step);
    if (type == "QStringList")
        return QStringList{QStringLiteral("tag \u2603 %1").arg(step), QStringLiteral("tag 2")};
    if (type == "QColor")
        return QColor(255, 128, 10 * step);
    if (type == "QVector2D")
        return current.value<QVector2D>() + QVector2D(0.25f, 0.5f) * float(step);
    if (type == "QVector3D")
        return current.value<QVector3D>() + QVector3D(1, 2, 3) * float(step);
    // These are width and height, not corners: 500 by 900 for step 1, then 500 by 800.
    if (type == "QRect")
        return QRect(0, 0, 500, 1000 - 100 * step);
    if (type == "QImage") {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 10 * step));
        return image;
    }
    return QVariant(QStringLiteral("value %1").arg(step));
}

QString expectedText(const PropertyRow& row, const QVariant& value)
{
    // A secret's value must not appear in the command's text, so the label stands alone, without a
    // trailing blank.
    if (std::string_view(row.flag) == "secret")
        return QString::fromUtf8(row.label);
    return QString::fromUtf8(row.label) + QLatin1Char(' ') + value.toString();
}

class PropertyRowTest : public ::testing::TestWithParam<PropertyRow> {
protected:
    CatalogueShow fixture;
};

TEST_P(PropertyRowTest, SetsItsPropertyMarksItsGroupUndoesAndMergesOnlyAsATwin)
{
    const PropertyRow& row = GetParam();
    netrep::obj::ObjectNode* object = fixture.object(row.object);
    ASSERT_NE(object, nullptr);
    const QVariant before = row.get(object);
    ASSERT_TRUE(before.isValid()) << "the fixture's " << row.object << " is of the row's class";
    const QVariant first = sample(row, before, 1);
    ASSERT_NE(first, before);

    // Clears the marks left by building the show, so the check below sees the command's own.
    object->resetReplicatedAttributesChanged();
    auto* command = row.make(fixture.path(row.object), first);
    EXPECT_EQ(command->text(), expectedText(row, first));
    EXPECT_EQ(command->key(), row.key);
    command->mergeable = row.twin;
    fixture.stack.push(command);
    ASSERT_EQ(fixture.stack.count(), 1);
    EXPECT_EQ(row.get(object), first);
    // Equality and not a bit test, so a second marked group fails too. Group 3 gives 8, and the
    // 64-bit 1 allows groups from 32 up.
    EXPECT_EQ(object->replicatedAttributesChanged(), std::uint64_t{1} << row.group);

    // A second edit as the controller makes it: a twin drags on in one step, a plain edit stands alone.
    const QVariant second = sample(row, first, 2);
    auto* next = row.make(fixture.path(row.object), second);
    next->mergeable = row.twin;
    fixture.stack.push(next);
    EXPECT_EQ(row.get(object), second);
    EXPECT_EQ(fixture.stack.count(), row.twin ? 1 : 2);

    // Undoes one step for a twin and two otherwise; both ways must end at the value before the
    // first edit.
    while (fixture.stack.canUndo())
        fixture.stack.undo();
    EXPECT_EQ(row.get(object), before);
}

// GoogleTest wants these names unique and made of letters, digits and underscores, which the rows'
// names therefore have to be.
INSTANTIATE_TEST_SUITE_P(Catalogue, PropertyRowTest, ::testing::ValuesIn(PROPERTY_ROWS),
    [](const ::testing::TestParamInfo<PropertyRow>& row) { return row.param.name; });

class ListRowTest : public ::testing::TestWithParam<ListRow> {
protected:
    netrep::obj::ObjectNode* item(std::uint32_t uid) { return list()->getReplicatedChild(uid); }
    netrep::obj::ObjectNode* list() { return fixture.object(GetParam().name); }
    int count() { return GetParam().count(list()); }

    // Pushes the command, checks it did `done`, then undo, redo and undo again.
    void roundTrip(Command* command, const char* verb, const std::function<void()>& done)
    {
        SCOPED_TRACE(verb);
        const int before = count();
        EXPECT_EQ(command->text(), QString::fromLatin1(verb) + QLatin1Char(' ') + QString::fromUtf8(GetParam().element));
        fixture.stack.push(command);
        // Holds only if the stack was empty before the push, which is why the clear at the end is
        // needed for the next call.
        ASSERT_EQ(fixture.stack.count(), 1);
        done();
        fixture.stack.undo();
        EXPECT_EQ(count(), before);
        fixture.stack.redo();
        done();
        fixture.stack.undo();
        EXPECT_EQ(count(), before);
        fixture.stack.clear();
    }

    CatalogueShow fixture;
};

TEST_P(ListRowTest, EachOperationRoundTrips)
{
    const ListRow& row = GetParam();
    const Path path = fixture.path(row.name);
    ASSERT_EQ(count(), 1);
    netrep::obj::ObjectNode* first = item(1);

    roundTrip(row.append(path, {}), "Append", [&] { EXPECT_NE(item(2), nullptr); });
    roundTrip(row.insert(path, 50, QStringLiteral("{}")), "Insert", [&] { EXPECT_NE(item(50), nullptr); });
    roundTrip(row.move(path, 1, 60), "Move", [&] {
        EXPECT_EQ(item(1), nullptr);
        // The same object must answer under the new uid: a move does not make a copy.
        EXPECT_EQ(item(60), first);
    });
    EXPECT_EQ(item(1), first);
    // Puts in a second item that stays: clearing the stack drops the step but not its effect, and
    // leaves the stack empty for the next round trip.
    fixture.stack.push(row.insert(path, 50, {}));
    fixture.stack.clear();
    netrep::obj::ObjectNode* other = item(50);
    roundTrip(row.swap(path, 1, 50), "Swap", [&] {
        EXPECT_EQ(item(1), other);
        EXPECT_EQ(item(50), first);
    });
    // From here on uids and the count are checked and no longer pointers, so an undo may bring an
    // item back as another object.
    roundTrip(row.erase(path, 50), "Erase", [&] { EXPECT_EQ(item(50), nullptr); });
    roundTrip(row.clear(path), "Clear", [&] { EXPECT_EQ(count(), 0); });
    EXPECT_NE(item(1), nullptr);
    EXPECT_NE(item(50), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ListRowTest, ::testing::ValuesIn(LIST_ROWS),
    [](const ::testing::TestParamInfo<ListRow>& row) { return row.param.name; });

} // namespace
} // namespace tesmir::command::test
