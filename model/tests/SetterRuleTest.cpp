// Every setter of the show objects against one table of the group each property marks: a
// change is stored before its signal runs and marks its group only after the receivers; an
// equal value does nothing; a NaN is always a change; local properties never mark.
#include "model/Action.h"
#include "model/ActionAreaView.h"
#include "model/ActionEditorView.h"
#include "model/ActionGroup.h"
#include "model/ActionParam.h"
#include "model/ActionScript.h"
#include "model/ActionView.h"
#include "model/AppLogView.h"
#include "model/ImuBeacon.h"
#include "model/Module.h"
#include "model/ModuleView.h"
#include "model/SessionRecorder.h"
#include "model/Timecode.h"
#include "model/UserPage.h"
#include "model/UwbAnchor.h"
#include "model/UwbTag.h"
#include "model/tests/TestSupport.h"

#include <QColor>
#include <QDateTime>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <QVector3D>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tesmir {
namespace {

// One property of the table: its name, the group it marks (UNMARKED when local) and its setter.
struct SetterRow {
    const char* property;
    int group;
    std::function<bool(QObject&, const QVariant&)> set;
};

template <class C, class T>
SetterRow markingRow(const char* property, bool (C::*setter)(const T&), int group)
{
    return {property, group,
        [setter](QObject& object, const QVariant& value) { return (static_cast<C&>(object).*setter)(value.value<T>()); }};
}

template <class C, class T>
SetterRow localRow(const char* property, bool (C::*setter)(const T&))
{
    return markingRow(property, setter, test::UNMARKED);
}

// One class: how to make one, its rows, and the properties it has outside the table.
struct SetterTable {
    const char* className;
    std::function<std::unique_ptr<QObject>()> make;
    std::vector<SetterRow> rows;
    std::set<std::string> outside;
};

template <class C>
SetterTable setterTableOf(std::vector<SetterRow> rows, std::set<std::string> outside = {})
{
    return {C::staticMetaObject.className(), [] { return std::make_unique<C>(); }, std::move(rows), std::move(outside)};
}

// A value of the property's type unequal to `current`.
QVariant differentFrom(const QVariant& current, int type)
{
    switch (type) {
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        QVariant next = current.toLongLong() + 1;
        next.convert(type);
        return next;
    }
    case QMetaType::Double:
        return current.toDouble() + 1.5;
    case QMetaType::QString:
        return current.toString() + "x";
    case QMetaType::QStringList:
        return current.toStringList() << "x";
    case QMetaType::QColor:
        return current.value<QColor>() == QColor(Qt::red) ? QColor(Qt::blue) : QColor(Qt::red);
    case QMetaType::QDateTime: {
        const auto date = current.toDateTime();
        return date.isValid() ? date.addSecs(1) : QDateTime::fromMSecsSinceEpoch(5);
    }
    case QMetaType::QVector3D:
        return current.value<QVector3D>() + QVector3D(1, 2, 3);
    case QMetaType::QVariant:
        return QVariant(current.toInt() + 1);
    default:
        ADD_FAILURE() << "no different value for type " << QMetaType::typeName(type);
        return {};
    }
}

// A value holding a NaN, for the types that can.
QVariant notANumber(int type)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    if (type == QMetaType::Double)
        return std::nan("");
    if (type == QMetaType::QVector3D)
        return QVector3D(0, nan, 0);
    return {};
}

// What the receivers of a notify signal see: the stored value and whether the group is marked yet.
class NotifyProbe : public QObject {
    Q_OBJECT

public:
    NotifyProbe(QObject& object, const QMetaProperty& property, const netrep::obj::Object& replicated, int group)
        : _object(object)
        , _property(property)
        , _replicated(replicated)
        , _group(group)
    {
        const int slot = staticMetaObject.indexOfSlot("onNotify()");
        connect(&object, property.notifySignal(), this, staticMetaObject.method(slot));
    }

    QVariant seen;
    bool markedDuringSignal = false;

public slots:
    void onNotify()
    {
        seen = _property.read(&_object);
        markedDuringSignal = _group != test::UNMARKED && _replicated.hasReplicatedAttributeChanged(_group);
    }

private:
    QObject& _object;
    QMetaProperty _property;
    const netrep::obj::Object& _replicated;
    int _group;
};

std::uint64_t groupMask(int group)
{
    return group == test::UNMARKED ? 0 : std::uint64_t{1} << group;
}

void expectRule(QObject& object, netrep::obj::Object& replicated, const SetterRow& row)
{
    SCOPED_TRACE(row.property);
    const QMetaObject* meta = object.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(row.property));
    ASSERT_TRUE(property.isValid() && property.hasNotifySignal());
    NotifyProbe probe(object, property, replicated, row.group);
    QSignalSpy spy(&object, QByteArray("2" + property.notifySignal().methodSignature()).constData());
    const QVariant value = differentFrom(property.read(&object), property.userType());

    replicated.resetReplicatedAttributesChanged();
    EXPECT_TRUE(row.set(object, value));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0), property.read(&object)) << "the signal carries the stored value";
    EXPECT_EQ(probe.seen, value) << "stored before the signal";
    EXPECT_FALSE(probe.markedDuringSignal) << "marked only after the receivers";
    EXPECT_EQ(replicated.replicatedAttributesChanged(), groupMask(row.group));

    replicated.resetReplicatedAttributesChanged();
    EXPECT_FALSE(row.set(object, value));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(replicated.replicatedAttributesChanged(), 0u);

    const QVariant nan = notANumber(property.userType());
    for (int time = 0; nan.isValid() && time < 2; ++time) {
        replicated.resetReplicatedAttributesChanged();
        EXPECT_TRUE(row.set(object, nan)) << "a NaN is always a change";
        EXPECT_EQ(spy.count(), 2 + time);
        EXPECT_EQ(replicated.replicatedAttributesChanged(), groupMask(row.group));
    }
}

// The class's own notifying properties, past those of every replicated object.
std::set<std::string> notifyingPropertiesOf(const QMetaObject& meta)
{
    std::set<std::string> names;
    for (int i = netrep::model::Object::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        if (meta.property(i).hasNotifySignal())
            names.insert(meta.property(i).name());
    }
    return names;
}

std::vector<SetterTable> showTables()
{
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
                markingRow("type", &ActionParam::setType, 0),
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

TEST(SetterRule, EveryShowClassMarksTheGroupsOfItsTable)
{
    for (const SetterTable& table : showTables()) {
        SCOPED_TRACE(table.className);
        const std::unique_ptr<QObject> object = table.make();
        auto* replicated = dynamic_cast<netrep::obj::Object*>(object.get());
        ASSERT_NE(replicated, nullptr);

        std::set<std::string> listed = table.outside;
        for (const SetterRow& row : table.rows)
            listed.insert(row.property);
        EXPECT_EQ(notifyingPropertiesOf(*object->metaObject()), listed) << "every property is classified";

        for (const SetterRow& row : table.rows)
            expectRule(*object, *replicated, row);
    }
}

} // namespace
} // namespace tesmir

#include "SetterRuleTest.moc"
