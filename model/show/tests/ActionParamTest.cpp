/*
 * Checks how a parameter marks, converts and saves its value and settings, and how a list and a
 * reference expose it. The saving tests write a source parameter into bytes and read them into a
 * second one. Where a round trip could hide a mistake made the same way on both sides, they also
 * look into the raw sub-tables by field index.
 */
#include "model/show/ActionParamList.h"
#include "model/show/ActionParamReference.h"
#include "model/Logger.h"
#include "model/testing/ObjectTestSupport.h"
#include "model/testing/TestSupport.h"

#include "common/testing/LogCapture.h"

#include <QColor>
#include <QSignalSpy>
#include <QVector3D>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::only;
using test::slot;

TEST(ActionParam, SettersFollowTheSetterRule)
{
    ActionParam param;
    // One parameter serves all cases, so each has to bring a value that differs from what the
    // parameter holds by then. The NaN in `to` is unequal even to itself, hence its extra flag.
    const std::vector<test::SetterCase> cases = {
        {"name", [&] { return param.setName("speed"); }, ActionParam::DESCRIPTION_GROUP},
        {"category", [&] { return param.setCategory("motion"); }, ActionParam::DESCRIPTION_GROUP},
        {"type", [&] { return param.setType(fbs::ActionParamType::Double); }, ActionParam::DESCRIPTION_GROUP},
        {"enabled", [&] { return param.setEnabled(false); }, ActionParam::CONFIGURATION_GROUP},
        {"secret", [&] { return param.setSecret(true); }, ActionParam::CONFIGURATION_GROUP},
        {"unit", [&] { return param.setUnit("m/s"); }, ActionParam::CONFIGURATION_GROUP},
        {"to", [&] { return param.setTo(std::nan("")); }, ActionParam::CONFIGURATION_GROUP, true},
        {"enumValues", [&] { return param.setEnumValues({"a", "b"}); }, ActionParam::CONFIGURATION_GROUP},
        {"value", [&] { return param.setValue(QVector3D(1, 2, 3)); }, ActionParam::VALUE_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(param, param, c);
}

TEST(ActionParam, EqualValuesOfOtherNumericTypesChangeNothing)
{
    ActionParam param;
    ASSERT_TRUE(param.setValue(1));
    param.resetReplicatedAttributesChanged();
    QSignalSpy changed(&param, &ActionParam::valueChanged);
    // Values compare by number, not by type: 1.0 and 1u equal the stored int 1 and are dropped,
    // while 2.0 is taken.
    EXPECT_FALSE(param.setValue(1.0));
    EXPECT_FALSE(param.setValue(1u));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(param.replicatedAttributesChanged(), 0u);
    EXPECT_EQ(param.value().userType(), QMetaType::Int);
    EXPECT_TRUE(param.setValue(2.0));
}

TEST(ActionParam, TriggerSignalsANullValueAndKeepsTheStoredOne)
{
    ActionParam param;
    param.setType(fbs::ActionParamType::Trigger);
    param.setValue(5);
    // Clears the marks left by the two setters, so the last check sees the effect of the trigger
    // alone.
    param.resetReplicatedAttributesChanged();
    QSignalSpy changed(&param, &ActionParam::valueChanged);
    ASSERT_TRUE(QMetaObject::invokeMethod(&param, "trigger"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).value<QVariant>().isValid());
    EXPECT_EQ(param.value(), QVariant(5));
    EXPECT_EQ(param.replicatedAttributesChanged(), 0u);
}

TEST(ActionParam, HumanNameFollowsTheNameUntilSet)
{
    ActionParam param;
    QSignalSpy human(&param, &ActionParam::humanNameChanged);
    // With no human name set, the getter answers with the name, so a renaming has to signal both.
    param.setName("gain");
    EXPECT_EQ(param.humanName(), "gain");
    ASSERT_EQ(human.count(), 1);
    EXPECT_EQ(human.at(0).at(0).toString(), "gain");

    // From here the name set by hand wins: the count goes to 2 for this call and stays there
    // through the renaming.
    param.setHumanName("Gain (dB)");
    param.setName("level");
    EXPECT_EQ(param.humanName(), "Gain (dB)");
    EXPECT_EQ(human.count(), 2) << "renaming no longer touches the human name";

    // The reset signals again, because the answer falls back from "Gain (dB)" to the current name.
    param.resetHumanName();
    EXPECT_EQ(param.humanName(), "level");
    ASSERT_EQ(human.count(), 3);
    EXPECT_EQ(human.at(2).at(0).toString(), "level") << "the signal carries what the getter answers";
}

// The schema's default for `enabled` is false, the constructor's true: both come back.
TEST(ActionParam, SwitchesReadBackBothWays)
{
    struct Case {
        bool enabled;
        bool useSwitch;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.enabled) + std::to_string(c.useSwitch));
        ActionParam source;
        source.setEnabled(c.enabled);
        source.setUseSwitch(c.useSwitch);
        const Bytes bytes = finishedBuffer(source);
        const auto* configuration = test::subTable(bytes, slot(ActionParam::CONFIGURATION_GROUP));
        // A scalar at its schema default is not written: `enabled` is field 1 and present only
        // when true, `useSwitch` is field 0 and behaves alike.
        EXPECT_EQ(test::hasField(configuration, slot(1)), c.enabled);
        EXPECT_EQ(test::hasField(configuration, slot(0)), c.useSwitch);
        ActionParam read;
        // The reader starts with the opposite of both, so neither result can be left over from
        // before.
        read.setEnabled(!c.enabled);
        read.setUseSwitch(!c.useSwitch);
        ASSERT_TRUE(test::readBytes(read, bytes));
        EXPECT_EQ(read.enabled(), c.enabled);
        EXPECT_EQ(read.useSwitch(), c.useSwitch);
    }
}

// A secret's value stays out of what is written into a file, and only there: a peer or an undo
// step still gets it. The flag itself is saved.
TEST(ActionParam, ASecretsValueStaysOutOfFiles)
{
    // Writes all attributes with the given flags, which tell a file from a peer. flatbuffersWrite
    // returns a bare position, so it is wrapped in an Offset for Finish.
    const auto written = [](const ActionParam& param, netrep::Flags flags) {
        flatbuffers::FlatBufferBuilder builder;
        builder.Finish(flatbuffers::Offset<void>(param.flatbuffersWrite(builder, netrep::ALL_ATTRIBUTES, flags)),
            param.flatbuffersIdentifier());
        return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    };
    struct Case {
        const char* name;
        bool secret;
        netrep::Flags flags;
        QVariant read;
    };
    // An invalid QVariant in the last column means that no value may come back.
    const Case cases[] = {
        {"secret into a file", true, netrep::FILE_FLAG, QVariant()},
        {"secret to a peer", true, 0, QString("s3cret")},
        {"plain into a file", false, netrep::FILE_FLAG | netrep::JSON_FLAG, QString("s3cret")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionParam source;
        source.setType(fbs::ActionParamType::String);
        source.setSecret(c.secret);
        source.setValue(QString("s3cret"));
        const Bytes bytes = written(source, c.flags);
        // Looks for the text anywhere in the bytes, so a value stored in an unexpected field would
        // be found too. The -1 drops the literal's terminating zero.
        EXPECT_EQ(std::search(bytes.begin(), bytes.end(), std::begin("s3cret"), std::end("s3cret") - 1) != bytes.end(),
            c.read.isValid());
        ActionParam read;
        ASSERT_TRUE(test::readBytes(read, bytes));
        EXPECT_EQ(read.secret(), c.secret);
        EXPECT_EQ(read.value(), c.read);
    }
}

TEST(ActionParam, DescriptionKeepsCategoryBeforeDescription)
{
    ActionParam source;
    source.setName("n");
    source.setCategory("c");
    source.setDescription("d");
    const Bytes bytes = finishedBuffer(source, only(ActionParam::DESCRIPTION_GROUP));
    const auto* table = test::subTable(bytes, slot(ActionParam::DESCRIPTION_GROUP));
    // Field 1 is the category and field 2 the description. If writer and reader both swapped them,
    // a plain round trip would still succeed.
    EXPECT_STREQ(table->GetPointer<const flatbuffers::String*>(slot(1))->c_str(), "c");
    EXPECT_STREQ(table->GetPointer<const flatbuffers::String*>(slot(2))->c_str(), "d");
    EXPECT_FALSE(test::hasField(table, slot(3))) << "type 0 left out";
}

// A value comes back in the form its parameter's type wants: an Int parameter's negative int
// survives, other types keep the member's unsigned form.
TEST(ActionParam, ValueComesBackByTheParameterType)
{
    struct Case {
        const char* name;
        fbs::ActionParamType type;
        QVariant written;
        QVariant read;
    };
    // As an unsigned 32-bit number -5 is 2^32 - 5 = 4294967291, which an Int parameter turns back
    // into -5. The 64-bit -1 comes back as 2^64 - 1 even on an Int parameter: the sign is not
    // restored at that width.
    const Case cases[] = {
        {"int on an int parameter", fbs::ActionParamType::Int, -5, -5},
        {"int on a double parameter", fbs::ActionParamType::Double, -5, 4294967291u},
        {"long long", fbs::ActionParamType::Int, qlonglong{-1}, qulonglong{0xFFFFFFFFFFFFFFFFull}},
        {"double", fbs::ActionParamType::Double, 0.25, 0.25},
        {"colour", fbs::ActionParamType::Color, QColor(1, 2, 3), QColor(1, 2, 3)},
        {"string", fbs::ActionParamType::String, QString("x"), QString("x")},
        {"no value", fbs::ActionParamType::Trigger, QVariant(), QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActionParam source;
        source.setType(c.type);
        source.setValue(c.written);
        ActionParam read;
        ASSERT_TRUE(test::readBytes(read, finishedBuffer(source)));
        // Variants of different numeric types can compare equal, so the type is checked
        // separately.
        EXPECT_EQ(read.value().userType(), c.read.userType());
        EXPECT_EQ(read.value(), c.read);
        // A second round trip starts from the converted value, so the unsigned forms must be
        // writable too. Without a value there is nothing to repeat.
        if (c.read.isValid()) {
            ActionParam again;
            ASSERT_TRUE(test::readBytes(again, finishedBuffer(read)));
            EXPECT_EQ(again.value(), c.read) << "what was read is written again";
        }
    }
}

TEST(ActionParam, UnhandledValueIsLoggedAndLeavesTheReaderAlone)
{
    // Has to exist before the buffer is written, which is when the message is logged.
    common::testing::LogCapture<Logger> log;
    ActionParam source;
    source.setValue(QStringList{"a", "b"});
    const Bytes bytes = finishedBuffer(source);
    EXPECT_EQ(log.lines(),
        std::vector<std::string>{"error Unhandled variant type 11. FIX IN NOW in netrep::command::PropertyCommand"});
    // The group is still written, as a table with neither field 0 nor field 1. Reading it succeeds
    // and counts as no value at all, so the reader keeps its 7.
    const auto* value = test::subTable(bytes, slot(ActionParam::VALUE_GROUP));
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(test::hasField(value, slot(0)) || test::hasField(value, slot(1))) << "an empty value table";
    ActionParam read;
    read.setValue(7);
    ASSERT_TRUE(test::readBytes(read, bytes));
    EXPECT_EQ(read.value(), QVariant(7));
}

TEST(ActionParam, EditorHintsAreNotSaved)
{
    ActionParam source;
    source.setHumanName("Speed");
    source.setRegexValidator("[0-9]+");
    source.setUseIntValidator(true);
    source.setFrom(-1);
    source.setTo(10);
    source.setDecimalCount(0);
    source.setUnit("m");
    source.setEnumValues({"slow"});
    source.setName("speed");
    ActionParam read;
    ASSERT_TRUE(test::readBytes(read, finishedBuffer(source)));
    // Everything set above except the name is expected at its initial value. The human name reads
    // "speed", not "Speed": the one set by hand is gone and the getter falls back to the name.
    auto expected = test::ownPropertiesOf(ActionParam());
    expected["name"] = QString("speed");
    expected["humanName"] = QString("speed");
    EXPECT_EQ(test::ownPropertiesOf(read), expected);
}

TEST(ActionParamList, HasOneRolePerPropertyAndTypeAmongThem)
{
    ActionParamList list;
    const auto roles = test::rolesOf(list);
    // Role 0 is Qt::DisplayRole; 256 is Qt::UserRole, where an application's own roles start.
    EXPECT_EQ(roles.count(0), 0u) << "no display role";
    EXPECT_EQ(roles.at(256), "qtObject");
    std::set<std::string> names;
    for (const auto& [role, name] : roles)
        names.insert(name);
    for (const char* name : {"name", "humanName", "type", "enabled", "value", "enumValues", "uid"})
        EXPECT_EQ(names.count(name), 1u) << name;

    auto* param = list.append([](ActionParam* p) { p->setType(fbs::ActionParamType::Int); });
    // The role is looked up by name, so the test does not depend on its number. The enumerator Int
    // reads as 2 through the model.
    const auto typeRole = std::find_if(roles.begin(), roles.end(), [](const auto& r) { return r.second == "type"; });
    EXPECT_EQ(list.data(list.index(0), typeRole->first).toInt(), 2);
    ActionParamReference reference;
    reference.setList(&list);
    reference.setRefId(param->uid());
    EXPECT_EQ(reference.property("ref").value<QObject*>(), param);
}

} // namespace
} // namespace tesmir
