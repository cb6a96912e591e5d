/*
 * Pins down how a module stores, replicates and names itself, and who owns its parameters.
 * Properties fall into groups, each group has its own change flag, and a buffer can be written for
 * chosen groups only. That lets the tests check where each group lands in the FlatBuffer and what
 * a reader does when a group is absent. Configuration and status are kept apart, so status can be
 * reset while the configuration stays. The last tests cover module names, which must stay distinct
 * in their OSC form, and the destruction of a list with everything in it.
 */
#include "model/show/ModuleList.h"
#include "model/show/ModuleReference.h"
#include "model/testing/ObjectTestSupport.h"
#include "model/testing/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;

using test::only;
using test::slot;

// Every status property away from what a new module shows.
void fillStatus(Module& module)
{
    // `ResetStatusLeavesOnlyTheConfiguration` depends on this being complete: a status property
    // missing here would already have its starting value, and a reset that forgot it would go
    // unnoticed.
    module.setConnectionAvailable(true);
    module.setRxAvailable(true);
    module.setTxAvailable(true);
    module.setScriptErrorName("TypeError");
    module.setScriptErrorMessage("x is undefined");
    module.setScriptErrorLineNumber(12);
    module.setScriptErrorStack("at main");
    module.setConnectionState(3);
    module.setRxBytesPerSeconds(1);
    module.setTxBytesPerSeconds(2);
    module.setRxBytesTotal(3);
    // All eight bytes differ, so the layout test can see both their order and whether one is lost.
    module.setTxBytesTotal(0x1122334455667788ull);
    module.setPacketSentCount(5);
    module.setPacketReceivedCount(6);
    module.setInfoType(3);
    module.setInfoMessage("lost");
}

TEST(Module, StartsEnabledBuiltInAtInfoWithItsParameterList)
{
    const Module module;
    EXPECT_TRUE(module.enabled());
    EXPECT_TRUE(module.pluginBuiltIn());
    // A new module starts at 1 although the stored field's default is 0. Writing and reading have
    // to allow for that difference, as the schema default cases below check.
    EXPECT_EQ(module.infoType(), 1);
    EXPECT_EQ(module.pluginUid(), 0u);
    EXPECT_EQ(module.connectionState(), 0);
    ASSERT_NE(module.properties(), nullptr);
    EXPECT_EQ(module.properties()->objectName(), "properties");
    // The same list is reached through the getter, as a replicated child and as a Qt property. All
    // three must give one object, or edits made through one would be missed by the others.
    EXPECT_EQ(module.getReplicatedChild(Module::PROPERTIES_UID), module.properties());
    EXPECT_EQ(module.property("properties").value<QObject*>(), module.properties());
}

TEST(Module, SettersFollowTheSetterRule)
{
    Module module;
    // The cases share one module and run in order. The unusual values are deliberate: -1 is an
    // accepted line number, and a list holding one empty string is not the same as an empty list.
    const std::vector<test::SetterCase> cases = {
        {"name", [&] { return module.setName("osc"); }, Module::DESCRIPTION_GROUP},
        {"pluginUid", [&] { return module.setPluginUid(104); }, Module::CONFIGURATION_GROUP},
        {"rxAvailable", [&] { return module.setRxAvailable(true); }, Module::AVAILABILITY_GROUP},
        {"scriptErrorLineNumber", [&] { return module.setScriptErrorLineNumber(-1); }, Module::SCRIPT_STATUS_GROUP},
        {"txBytesTotal", [&] { return module.setTxBytesTotal(9); }, Module::CONNECTION_STATUS_GROUP},
        {"packetReceivedCount", [&] { return module.setPacketReceivedCount(9); }, Module::PACKET_STATUS_GROUP},
        {"infoType", [&] { return module.setInfoType(2); }, Module::INFO_STATUS_GROUP},
        {"functionNames", [&] { return module.setFunctionNames({"send", "open"}); }, Module::FUNCTION_NAMES_GROUP},
        {"callbackNames", [&] { return module.setCallbackNames({""}); }, Module::CALLBACK_NAMES_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(module, module, c);
}

// Scalars at their schema default are left out; the constructor defaults differ for infoType.
TEST(Module, SchemaDefaultsAreOmittedAndReadBackBothWays)
{
    // `set` prepares the module that is written. `root` is the index of the group's table in the
    // root, `field` the index inside that table, and `written` says whether the field should be
    // there. `other` moves the reader away from the expected value first, so that a field left out
    // must be read as its default and not just skipped.
    struct Case {
        const char* name;
        std::function<void(Module&)> set;
        int root;
        int field;
        bool written;
        std::function<void(Module&)> other;
    };
    // Take "info type debug": 0 is the schema default, so nothing is written, and the reader,
    // which starts at 1, must still end at 0. It needs no `other` step for that reason. "info type
    // info" is the reverse: 1 is written even though every new module has it.
    const Case cases[] = {
        {"enabled true", [](Module& m) { m.setEnabled(true); }, 1, 2, false, [](Module& m) { m.setEnabled(false); }},
        {"enabled false", [](Module& m) { m.setEnabled(false); }, 1, 2, true, [](Module& m) { m.setEnabled(true); }},
        {"built in", [](Module& m) { m.setPluginBuiltIn(true); }, 1, 1, false,
            [](Module& m) { m.setPluginBuiltIn(false); }},
        {"not built in", [](Module& m) { m.setPluginBuiltIn(false); }, 1, 1, true,
            [](Module& m) { m.setPluginBuiltIn(true); }},
        {"info type debug", [](Module& m) { m.setInfoType(0); }, 6, 0, false, [](Module&) {}},
        {"info type info", [](Module& m) { m.setInfoType(1); }, 6, 0, true, [](Module& m) { m.setInfoType(0); }},
        {"log incoming", [](Module& m) { m.setLogIncoming(true); }, 1, 3, true, [](Module&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module source;
        c.set(source);
        const Bytes bytes = finishedBuffer(source);
        EXPECT_EQ(test::hasField(test::subTable(bytes, slot(c.root)), slot(c.field)), c.written);
        Module read;
        c.other(read);
        ASSERT_TRUE(test::readBytes(read, bytes));
        // Compares the other properties as well, so a read that disturbs one of them fails. The
        // parameter list is named because it is a pointer to a child object, which differs between
        // two modules.
        EXPECT_EQ(test::ownPropertiesOf(read, {"properties"}), test::ownPropertiesOf(source, {"properties"}));
    }
}

TEST(Module, CountersAreStructsAtFixedOffsets)
{
    Module module;
    fillStatus(module);
    // 259 is 0x103 and the stored state has one byte, so 3 is what remains and what the reader
    // gets below.
    module.setConnectionState(259);
    const Bytes bytes = finishedBuffer(module);
    const auto* root = test::rootTable(bytes);
    // The pointer leads into `bytes` and is null when the field is absent, which is why it is
    // asserted before any byte is read.
    const auto* connection = root->GetStruct<const std::uint8_t*>(slot(4));
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(Bytes(connection, connection + 8), (Bytes{3, 0, 0, 0, 0, 0, 0, 0})) << "low byte, zero padding";
    // FlatBuffers stores numbers with the lowest byte first, so 0x1122334455667788 starts with
    // 0x88. A moved or resized member ahead of this one would shift it away from offset 32.
    EXPECT_EQ(Bytes(connection + 32, connection + 40), (Bytes{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));
    const auto* packets = root->GetStruct<const std::uint8_t*>(slot(5));
    ASSERT_NE(packets, nullptr);
    EXPECT_EQ(Bytes(packets, packets + 16), (Bytes{5, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}));

    Module read;
    ASSERT_TRUE(test::readBytes(read, bytes));
    EXPECT_EQ(read.connectionState(), 3);
    EXPECT_EQ(read.txBytesTotal(), 0x1122334455667788ull);
    EXPECT_EQ(read.packetReceivedCount(), 6u);

    // FlatBuffers structs have no default to be left out against, unlike the scalars in the test
    // above. A reader can therefore tell counters that are zero from counters that were not sent.
    const Bytes zeros = finishedBuffer(Module(), only(Module::CONNECTION_STATUS_GROUP) | only(Module::PACKET_STATUS_GROUP));
    EXPECT_TRUE(test::hasField(zeros, slot(4)) && test::hasField(zeros, slot(5))) << "written also when all zero";
}

TEST(Module, AvailabilityAndScriptStatusTradeSlots)
{
    Module module;
    fillStatus(module);
    // Pairs each group with the root field that holds its table. Availability is in 3 and script
    // status in 2, so a group's field has to be looked up and not counted off from the order of
    // the groups.
    const std::pair<std::uint8_t, int> cases[] = {
        {Module::AVAILABILITY_GROUP, 3}, {Module::SCRIPT_STATUS_GROUP, 2}, {Module::INFO_STATUS_GROUP, 6}};
    for (const auto& [group, root] : cases) {
        SCOPED_TRACE(int(group));
        // Writes a single group, so exactly one of the root fields 0 to 8 may be present. A group
        // written to the wrong place fails twice, once for the missing field and once for the
        // extra one.
        const Bytes bytes = finishedBuffer(module, only(group));
        for (int other = 0; other <= 8; ++other)
            EXPECT_EQ(test::hasField(bytes, slot(other)), other == root);
    }
    const Bytes availabilityBytes = finishedBuffer(module, only(Module::AVAILABILITY_GROUP));
    const auto* availability = test::subTable(availabilityBytes, slot(3));
    for (int field = 0; field < 3; ++field)
        EXPECT_TRUE(test::hasField(availability, slot(field)));
}

TEST(Module, NameListsEmptyAreWrittenAndAbsentAreLeftAlone)
{
    Module empty;
    // Both lists are empty here, yet the field must exist. It is how a sender says that the names
    // are gone.
    const Bytes bytes = finishedBuffer(empty);
    ASSERT_TRUE(test::hasField(bytes, slot(7)));
    Module named;
    named.setFunctionNames({"send"});
    named.setCallbackNames({"received"});
    // Reading the empty lists clears the names that were set, where a merge would have kept them.
    ASSERT_TRUE(test::readBytes(named, bytes));
    EXPECT_TRUE(named.functionNames().isEmpty());
    EXPECT_TRUE(named.callbackNames().isEmpty());

    named.setFunctionNames({"send"});
    // This buffer carries only the description group, so it says nothing about function names and
    // the reader keeps its own.
    ASSERT_TRUE(test::readBytes(named, finishedBuffer(empty, only(Module::DESCRIPTION_GROUP))));
    EXPECT_EQ(named.functionNames(), QStringList{"send"});
}

TEST(Module, BuiltInKindIsSeenBuiltInByItsListeners)
{
    Module module;
    std::vector<std::string> heard;
    QObject::connect(&module, &Module::pluginUidChanged,
        [&](quint32 uid) { heard.push_back("uid " + std::to_string(uid) + (module.pluginBuiltIn() ? " built in" : "")); });
    QObject::connect(&module, &Module::pluginBuiltInChanged, [&](bool on) { heard.push_back(on ? "built in" : "not"); });
    // The module is already built in, so only the uid changes and one signal is heard. The
    // listener looks at `pluginBuiltIn()` during that signal and must find it true, or it would
    // take 103 for the uid of an external plugin.
    module.setPluginUidBuiltIn(fbs::ModuleBuiltInUid::Psn);
    EXPECT_EQ(heard, std::vector<std::string>{"uid 103 built in"});
    EXPECT_EQ(module.replicatedAttributesChanged(), only(Module::CONFIGURATION_GROUP));

    // Now the uid is already right and only the flag differs, so only the flag's signal may
    // follow. This preparing call is itself heard and marks the group, so both records are cleared
    // before the call under test.
    module.setPluginBuiltIn(false);
    module.resetReplicatedAttributesChanged();
    heard.clear();
    module.setPluginUidBuiltIn(fbs::ModuleBuiltInUid::Psn);
    EXPECT_EQ(heard, std::vector<std::string>{"built in"});
    EXPECT_EQ(module.replicatedAttributesChanged(), only(Module::CONFIGURATION_GROUP));
}

TEST(Module, PropertyLookupIsExactAndTakesTheLowestUid)
{
    Module module;
    auto* params = module.properties();
    // The uids are inserted as 5, 2, 3, and "port" is used by 5 and 3. The lookup must return 3,
    // so the uid decides and not the order of insertion. "Host" is there to show that case
    // matters.
    params->insert(5, [](ActionParam* p) { p->setName("port"); });
    params->insert(2, [](ActionParam* p) { p->setName("Host"); });
    auto* first = params->insert(3, [](ActionParam* p) { p->setName("port"); });
    EXPECT_EQ(module.getProperty("port"), first);
    EXPECT_EQ(module.getProperty("host"), nullptr);
    EXPECT_EQ(module.getProperty(""), nullptr);
}

TEST(Module, ResetStatusLeavesOnlyTheConfiguration)
{
    Module module;
    module.setName("psn");
    module.setEnabled(false);
    module.setFunctionNames({"send"});
    fillStatus(module);
    // Starts from a new module's values and changes only the three configuration properties set
    // above. Every other property must therefore return to its starting value, including an
    // `infoType` of 1.
    auto expected = test::ownPropertiesOf(Module(), {"properties"});
    expected["name"] = QString("psn");
    expected["enabled"] = false;
    expected["functionNames"] = QStringList{"send"};
    // Clears the marks left by the setters, so that the flags checked at the end come from
    // `resetStatus` alone.
    module.resetReplicatedAttributesChanged();
    module.resetStatus();
    EXPECT_EQ(test::ownPropertiesOf(module, {"properties"}), expected);
    netrep::Flags status = 0;
    // Counts through the group constants, which works while the status groups are numbered without
    // a gap from availability to info. A status group added outside that range would need to be
    // added here too.
    for (std::uint8_t group = Module::AVAILABILITY_GROUP; group <= Module::INFO_STATUS_GROUP; ++group)
        status |= only(group);
    // An exact match, so it also shows that the name, enabled and function name groups were not
    // marked.
    EXPECT_EQ(module.replicatedAttributesChanged(), status) << "status still replicates";
}

// The names of one OSC form are one address: a module may not take one another module has,
// in a rename or when it is created, nor a blank one, which has no address, nor one holding
// U+0000, at which every reader of a stored name ends it: "PosiStageNet" U+0000 "2" would come
// back as a second "PosiStageNet". (QStringLiteral keeps an embedded zero.)
TEST(Module, ANameInUseUnderItsOscFormOrBlankIsRefused)
{
    ModuleList modules;
    modules.insert(1, [](Module* m) { m->setName(QStringLiteral("Tesmir OSC")); });
    Module* psn = modules.insert(2, [](Module* m) { m->setName(QStringLiteral("PosiStageNet")); });
    const QString tesmirOsc = QStringLiteral("Module \"Tesmir OSC\" already answers to the OSC name tesmir_osc");
    const QString blank = QStringLiteral("A module name needs a letter, a digit or a sign besides blanks");
    const QString nul = QStringLiteral("U+0000 cannot be in a module name");
    // An empty second string means the name is accepted. The OSC form ignores case, drops outer
    // blanks and joins words with one underscore, so " tesmir osc " and "Tesmir  OSC" both become
    // tesmir_osc. U+0000 is reported ahead of blankness, as " \0 " shows. The literal before "2"
    // is split because "\02" would be read as a single octal escape.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Tesmir OSC"), tesmirOsc},
        {QStringLiteral("Tesmir  OSC"), tesmirOsc},
        {QStringLiteral("Tesmir_OSC"), tesmirOsc},
        {QStringLiteral(" tesmir osc "), tesmirOsc},
        {QStringLiteral("posistagenet"), QStringLiteral("Module \"PosiStageNet\" already answers to the OSC name posistagenet")},
        {QString(), blank},
        {QStringLiteral(" \t "), blank},
        {QStringLiteral("\0Desk"), nul},
        {QStringLiteral("PosiStageNet\0" "2"), nul},
        {QStringLiteral("Desk\0"), nul},
        {QStringLiteral("\0"), nul},
        {QStringLiteral(" \0 "), nul},
        {QStringLiteral("Tesmir OSC 2"), QString()},
    };
    for (const auto& [name, refusal] : cases)
        EXPECT_EQ(Module::nameRefusal(name, &modules, 0), refusal) << name.toStdString();
    // Asking through the module leaves its own name out of the comparison: "posistagenet" is
    // refused in the table above, while `psn` may change the case of its own name. The names of
    // other modules still count.
    EXPECT_EQ(psn->renameRefusal(QStringLiteral("Tesmir_OSC")), tesmirOsc);
    EXPECT_EQ(psn->renameRefusal(QStringLiteral("POSISTAGENET")), QString()) << "its own name in another case";
    EXPECT_EQ(psn->renameRefusal(QString()), blank);
    // The exception for its own name does not cover U+0000, which is refused even here.
    EXPECT_EQ(psn->renameRefusal(QStringLiteral("PosiStageNet\0")), nul) << "its own name and U+0000";
}

TEST(ModuleList, ModulesAndTheirParametersDieWithTheList)
{
    auto list = std::make_unique<ModuleList>();
    auto* module = list->append();
    auto* param = module->properties()->append();
    // Watches the parameter list, which is destroyed along with its module. The count checked
    // after the reset shows that the removal was still announced on the way down.
    QSignalSpy removed(module->properties(), &ActionParamList::objectRemoved);
    ModuleReference reference;
    reference.setList(list.get());
    reference.setRefId(module->uid());
    EXPECT_EQ(reference.ref(), module);
    // Called through `QObject`, `parent()` gives the Qt owner, so the parameter belongs to the
    // module's list.
    QObject* paramObject = param;
    EXPECT_EQ(paramObject->parent(), module->properties());
    // From here on `module` and `param` point to destroyed objects and must not be used. The
    // reference outlives the list and has to answer null instead of following its old pointer.
    list.reset();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reference.ref(), nullptr);
}

} // namespace
} // namespace tesmir
