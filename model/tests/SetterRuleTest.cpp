// Every setter of the show objects against one table of the group each property marks: a
// change is stored before its signal runs and marks its group only after the receivers; an
// equal value does nothing; a NaN is always a change; local properties never mark.
#include "model/show/Action.h"
#include "model/layout/ActionAreaView.h"
#include "model/layout/ActionEditorView.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionScript.h"
#include "model/layout/ActionView.h"
#include "model/layout/AppLogView.h"
#include "model/show/ImuBeacon.h"
#include "model/show/Module.h"
#include "model/layout/ModuleView.h"
#include "model/show/SessionRecorder.h"
#include "model/show/Timecode.h"
#include "model/layout/UserPage.h"
#include "model/show/UwbAnchor.h"
#include "model/show/UwbTag.h"
#include "model/testing/TestSupport.h"

#include "common/testing/SetterRule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tesmir {
namespace {

using common::testing::SetterRow;

// Row of a property whose change marks a replication group. Class and argument type are deduced
// from the setter, which must be a non-const member returning bool. Where the template arguments
// are written out, as for ActionParam::setType, they fix the signature, so the setter taking a
// const int& is the one chosen.
template <class C, class Arg>
SetterRow markingRow(const char* property, bool (C::*setter)(Arg), int group)
{
    // The group is passed as its number, not as a bit mask: Module's rows use 0 to 8.
    return common::testing::setterRow(property, setter, group);
}

// Row of a property that takes part in the setter rule but marks no group. Timecode shows the
// difference: its fps marks group 0, while hours, minutes, seconds and frames are local. Turning a
// local property into a replicated one means changing its row to markingRow with the group.
template <class C, class Arg>
SetterRow localRow(const char* property, bool (C::*setter)(Arg))
{
    // Leaving the group out is what makes the row local.
    return common::testing::setterRow(property, setter);
}

// One class: how to make one, its rows, and the properties it has outside the table.
struct SetterTable {
    // Points into the class's static meta-object, which lives as long as the program, so the table
    // does not own it.
    const char* className;
    // Returns the object as a QObject so that tables of unrelated classes fit into one vector; the
    // test recovers the replicated side with a cast.
    std::function<std::unique_ptr<QObject>()> make;
    // Run in this order on one and the same object, so a later row starts from an object that
    // earlier setters have already been called on.
    std::vector<SetterRow> rows;
    // These names count for the completeness check, but no setter is called for them.
    std::set<std::string> outside;
};

// Builds the table of class C, which must be named explicitly because no parameter mentions it. C
// needs a Qt meta-object and a default constructor. Leaving the second argument out claims that
// every notifying property of the class has a row.
template <class C>
SetterTable setterTableOf(std::vector<SetterRow> rows, std::set<std::string> outside = {})
{
    // The values follow the field order of SetterTable. The lambda captures nothing and makes a
    // new object at each call; the unique_ptr to C converts to one to QObject, whose virtual
    // destructor deletes the whole object.
    return {C::staticMetaObject.className(), [] { return std::make_unique<C>(); }, std::move(rows), std::move(outside)};
}

// The expected grouping, written out by hand so that it does not depend on the classes under test.
// A new property with a change signal needs a row here or a name in the outside set, or the
// completeness check fails. Moving a property to another group in its class needs the same change
// here. For example, Action's name belongs to group 0, its enabled to group 1 and its four script
// error fields to group 2.
std::vector<SetterTable> showTables()
{
    // The braces form an initializer list, whose elements are copied into the vector, so tables
    // and rows must stay copyable. This works because a table holds a function that makes its
    // object, not the object itself. The order of rows does not matter to the completeness check,
    // which compares sets. Four classes name properties outside their rows: ActionParam,
    // SessionRecorder, UserPage and ActionView. UserPage has the most, with eleven names beside
    // its single row.
    return {
        setterTableOf<Action>({
            markingRow("name", &Action::setName, 0),
            markingRow("description", &Action::setDescription, 0),
            markingRow("enabled", &Action::setEnabled, 1),
            markingRow("scriptUid", &Action::setScriptUid, 1),
            markingRow("scriptBuiltIn", &Action::setScriptBuiltIn, 1),
            markingRow("scriptErrorName", &Action::setScriptErrorName, 2),
            markingRow("scriptErrorMessage", &Action::setScriptErrorMessage, 2),
            markingRow("scriptErrorLineNumber", &Action::setScriptErrorLineNumber, 2),
            markingRow("scriptErrorStack", &Action::setScriptErrorStack, 2),
        }),
        setterTableOf<ActionGroup>({
            markingRow("name", &ActionGroup::setName, 0),
            markingRow("enabled", &ActionGroup::setEnabled, 1),
        }),
        setterTableOf<ActionParam>(
            {
                markingRow("name", &ActionParam::setName, 0),
                markingRow("humanName", &ActionParam::setHumanName, 0),
                markingRow("description", &ActionParam::setDescription, 0),
                markingRow("category", &ActionParam::setCategory, 0),
                markingRow<ActionParam, const int&>("type", &ActionParam::setType, 0),
                markingRow("enabled", &ActionParam::setEnabled, 1),
                markingRow("useSwitch", &ActionParam::setUseSwitch, 1),
                markingRow("regexValidator", &ActionParam::setRegexValidator, 1),
                markingRow("useIntValidator", &ActionParam::setUseIntValidator, 1),
                markingRow("from", &ActionParam::setFrom, 1),
                markingRow("to", &ActionParam::setTo, 1),
                markingRow("decimalCount", &ActionParam::setDecimalCount, 1),
                markingRow("unit", &ActionParam::setUnit, 1),
                markingRow("enumValues", &ActionParam::setEnumValues, 1),
                markingRow("value", &ActionParam::setValue, 2),
            },
            {"secret"}),
        setterTableOf<ActionScript>({
            markingRow("name", &ActionScript::setName, 0),
            markingRow("category", &ActionScript::setCategory, 0),
            markingRow("description", &ActionScript::setDescription, 0),
            localRow("builtIn", &ActionScript::setBuiltIn),
            markingRow("script", &ActionScript::setScript, 1),
            markingRow("liveTestEnabled", &ActionScript::setLiveTestEnabled, 2),
        }),
        setterTableOf<Module>({
            markingRow("name", &Module::setName, 0),
            markingRow("description", &Module::setDescription, 0),
            markingRow("enabled", &Module::setEnabled, 1),
            markingRow("logIncoming", &Module::setLogIncoming, 1),
            markingRow("logOutgoing", &Module::setLogOutgoing, 1),
            markingRow("pluginUid", &Module::setPluginUid, 1),
            markingRow("pluginBuiltIn", &Module::setPluginBuiltIn, 1),
            markingRow("connectionAvailable", &Module::setConnectionAvailable, 2),
            markingRow("rxAvailable", &Module::setRxAvailable, 2),
            markingRow("txAvailable", &Module::setTxAvailable, 2),
            markingRow("scriptErrorName", &Module::setScriptErrorName, 3),
            markingRow("scriptErrorMessage", &Module::setScriptErrorMessage, 3),
            markingRow("scriptErrorLineNumber", &Module::setScriptErrorLineNumber, 3),
            markingRow("scriptErrorStack", &Module::setScriptErrorStack, 3),
            markingRow("connectionState", &Module::setConnectionState, 4),
            markingRow("rxBytesPerSeconds", &Module::setRxBytesPerSeconds, 4),
            markingRow("txBytesPerSeconds", &Module::setTxBytesPerSeconds, 4),
            markingRow("rxBytesTotal", &Module::setRxBytesTotal, 4),
            markingRow("txBytesTotal", &Module::setTxBytesTotal, 4),
            markingRow("packetSentCount", &Module::setPacketSentCount, 5),
            markingRow("packetReceivedCount", &Module::setPacketReceivedCount, 5),
            markingRow("infoType", &Module::setInfoType, 6),
            markingRow("infoMessage", &Module::setInfoMessage, 6),
            markingRow("functionNames", &Module::setFunctionNames, 7),
            markingRow("callbackNames", &Module::setCallbackNames, 8),
        }),
        setterTableOf<ImuBeacon>({
            markingRow("name", &ImuBeacon::setName, 0),
            markingRow("identifier", &ImuBeacon::setIdentifier, 0),
            markingRow("discovered", &ImuBeacon::setDiscovered, 0),
            markingRow("lastMessageDate", &ImuBeacon::setLastMessageDate, 1),
            markingRow("accelerometer", &ImuBeacon::setAccelerometer, 1),
            markingRow("gravity", &ImuBeacon::setGravity, 1),
            markingRow("gyroscope", &ImuBeacon::setGyroscope, 1),
            markingRow("linearAcceleration", &ImuBeacon::setLinearAcceleration, 1),
            markingRow("rotationVector", &ImuBeacon::setRotationVector, 1),
        }),
        setterTableOf<Timecode>({
            markingRow("enabled", &Timecode::setEnabled, 0),
            markingRow("fps", &Timecode::setFps, 0),
            markingRow("recorderEnabled", &Timecode::setRecorderEnabled, 0),
            markingRow("playbackEnabled", &Timecode::setPlaybackEnabled, 0),
            localRow("hours", &Timecode::setHours),
            localRow("minutes", &Timecode::setMinutes),
            localRow("seconds", &Timecode::setSeconds),
            localRow("frames", &Timecode::setFrames),
            localRow("reversed", &Timecode::setReversed),
            localRow("connected", &Timecode::setConnected),
            localRow("inputError", &Timecode::setInputError),
        }),
        setterTableOf<UwbTag>({
            markingRow("name", &UwbTag::setName, 0),
            markingRow("serial", &UwbTag::setSerial, 0),
            markingRow("avatarPath", &UwbTag::setAvatarPath, 0),
            markingRow("color", &UwbTag::setColor, 0),
            localRow("connected", &UwbTag::setConnected),
            localRow("information", &UwbTag::setInformation),
            markingRow("kitName", &UwbTag::setKitName, 0),
            markingRow("measureReceivedOnce", &UwbTag::setMeasureReceivedOnce, 1),
            markingRow("sequenceNumber", &UwbTag::setSequenceNumber, 1),
            markingRow("position", &UwbTag::setPosition, 1),
            markingRow("standardDeviation", &UwbTag::setStandardDeviation, 1),
            markingRow("timecodeSequenceNumber", &UwbTag::setTimecodeSequenceNumber, 1),
            markingRow("connectedTimecode", &UwbTag::setConnectedTimecode, 1),
            markingRow("positionTimecode", &UwbTag::setPositionTimecode, 1),
            markingRow("standardDeviationTimecode", &UwbTag::setStandardDeviationTimecode, 1),
            markingRow("battery", &UwbTag::setBattery, 1),
            markingRow("trackUid", &UwbTag::setTrackUid, 1),
            localRow("elikoAnchorIpAddress", &UwbTag::setElikoAnchorIpAddress),
        }),
        setterTableOf<UwbAnchor>({
            markingRow("name", &UwbAnchor::setName, 0),
            markingRow("position", &UwbAnchor::setPosition, 0),
            localRow("connected", &UwbAnchor::setConnected),
        }),
        setterTableOf<SessionRecorder>(
            {
                markingRow("recording", &SessionRecorder::setRecording, 0),
                markingRow("opened", &SessionRecorder::setOpened, 0),
                markingRow("fileName", &SessionRecorder::setFileName, 0),
                markingRow("fileSize", &SessionRecorder::setFileSize, 0),
                markingRow("duration", &SessionRecorder::setDuration, 0),
                markingRow("maxDuration", &SessionRecorder::setMaxDuration, 0),
            },
            {"droppedFrames"}),
        setterTableOf<UserPage>({markingRow("actionGroupUid", &UserPage::setActionGroupUid, 1)},
            {"name", "color", "useIconAsThumbnail", "iconThumbnail", "previewThumbnail", "actionScriptUid", "moduleUid",
                "actionAreaUid", "actionUid", "deviceUid", "cameraUid"}),
        setterTableOf<ActionEditorView>({
            markingRow("displayActionScriptList", &ActionEditorView::setDisplayActionScriptList, 0),
            markingRow("displayTextEditor", &ActionEditorView::setDisplayTextEditor, 0),
            markingRow("displayConfiguration", &ActionEditorView::setDisplayConfiguration, 0),
            markingRow("displayPreview", &ActionEditorView::setDisplayPreview, 0),
            markingRow("displayConsole", &ActionEditorView::setDisplayConsole, 0),
            markingRow("displayDocumentation", &ActionEditorView::setDisplayDocumentation, 0),
            markingRow("useGlobalActionScriptUid", &ActionEditorView::setUseGlobalActionScriptUid, 1),
            markingRow("actionScriptUid", &ActionEditorView::setActionScriptUid, 1),
            markingRow("currentToolUid", &ActionEditorView::setCurrentToolUid, 1),
            markingRow("debugActionEnabled", &ActionEditorView::setDebugActionEnabled, 1),
        }),
        setterTableOf<ModuleView>({
            markingRow("useGlobalModuleUid", &ModuleView::setUseGlobalModuleUid, 0),
            markingRow("moduleUid", &ModuleView::setModuleUid, 0),
        }),
        setterTableOf<ActionView>(
            {
                markingRow("actionGroupExpanded", &ActionView::setActionGroupExpanded, 0),
                markingRow("useGlobalActionUid", &ActionView::setUseGlobalActionUid, 1),
                markingRow("actionGroupUid", &ActionView::setActionGroupUid, 1),
            },
            {"actionUid"}),
        setterTableOf<ActionAreaView>({
            markingRow("useGlobalActionAreaUid", &ActionAreaView::setUseGlobalActionAreaUid, 0),
            markingRow("actionAreaUid", &ActionAreaView::setActionAreaUid, 0),
        }),
        setterTableOf<AppLogView>({
            markingRow("timestampEnabled", &AppLogView::setTimestampEnabled, 0),
            markingRow("dayEnabled", &AppLogView::setDayEnabled, 0),
            markingRow("categoryEnabled", &AppLogView::setCategoryEnabled, 0),
            markingRow("categoryInLog", &AppLogView::setCategoryInLog, 0),
            markingRow("autoScroll", &AppLogView::setAutoScroll, 0),
            markingRow("categoryFilter", &AppLogView::setCategoryFilter, 0),
        }),
    };
}

// Takes each class through two steps: first its table must account for the notifying properties,
// then each row is run against the setter rule. The first step is what keeps the second honest,
// since a property without a row would otherwise go untested without notice.
TEST(SetterRule, EveryShowClassMarksTheGroupsOfItsTable)
{
    // The loop keeps the returned vector alive until it ends, so references to tables and rows
    // stay valid inside the body.
    for (const SetterTable& table : showTables()) {
        SCOPED_TRACE(table.className);
        // Owns the object for this round. The raw pointer and the mask below refer to it and are
        // declared later, so they go out of scope first.
        const std::unique_ptr<QObject> object = table.make();
        // The table gives out a plain QObject, so the replicated base has to be found at run time;
        // a class without it yields null.
        auto* replicated = dynamic_cast<netrep::obj::ObjectNode*>(object.get());
        // A failure here leaves the whole test, so the classes after it are not checked in that
        // run.
        ASSERT_NE(replicated, nullptr);
        // Gives the shared helper a way to read and to clear the marked groups without knowing the
        // replication types. Clearing matters because the object is reused: a mark left by one row
        // would otherwise still be set when the next row is judged. Both lambdas hold a copy of
        // the pointer.
        const common::testing::GroupMask mask{[replicated] { return replicated->replicatedAttributesChanged(); },
            [replicated] { replicated->resetReplicatedAttributesChanged(); }};

        // A copy, as the table is const and the names of the rows are added to it. SessionRecorder
        // starts with droppedFrames and gains six names, so seven are expected.
        std::set<std::string> listed = table.outside;
        for (const SetterRow& row : table.rows)
            listed.insert(row.property);
        // Qt numbers inherited properties first, so the base's property count is the index of the
        // first property that netrep::model::Object does not have. The sets must be equal, so an
        // unlisted property fails and so does a listed name that the class no longer has or no
        // longer notifies for.
        EXPECT_EQ(common::testing::notifyingProperties(*object, netrep::model::Object::staticMetaObject.propertyCount()),
            listed)
            << "every property is classified";

        // Reached even if the classification failed, because that check does not stop the test;
        // one run thus reports missing rows and broken setters together.
        for (const SetterRow& row : table.rows)
            common::testing::expectSetterRule(*object, row, mask);
    }
}

} // namespace
} // namespace tesmir
