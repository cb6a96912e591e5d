import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF

// The display switches of one log area, each change one undoable edit of its view state.
Column {
    id: settings

    // The area's Tesmir.AppLogView state; without one every switch reads off and edits nothing.
    property QtObject appLogView: null

    readonly property var _switches: [
        { text: qsTr("Timestamp Enabled"), caption: qsTr("Display milliseconds."), icon: C.Icons.clockOutline,
          flag: "timestampEnabled", action: "setAppLogViewTimestampEnabled" },
        { text: qsTr("Day Enabled"), caption: qsTr("Display day yyyy/mm/dd"), icon: C.Icons.calendarToday,
          flag: "dayEnabled", action: "setAppLogViewDayEnabled" },
        { text: qsTr("Category Enabled"), caption: qsTr("Show from where log is coming from."),
          icon: C.Icons.shapeOutline, flag: "categoryEnabled", action: "setAppLogViewCategoryEnabled" },
        { text: qsTr("Category Full Size"), caption: qsTr("Show non elide category."),
          icon: C.Icons.formatFloatLeft, flag: "categoryInLog", action: "setAppLogViewCategoryInLog",
          needsCategory: true },
        { text: qsTr("Auto Scroll"), caption: qsTr("Scroll down at every new log."), icon: "",
          flag: "autoScroll", action: "setAppLogViewAutoScroll" },
    ]

    function _flag(name) {
        return appLogView ? appLogView[name] : false
    }

    C.LabelSubtitle1 {
        text: qsTr("Display")
        leftPadding: C.Style.largeSpacing
    }
    Repeater {
        model: settings._switches

        TC.CheckDelegateWithCaption {
            required property var modelData

            objectName: modelData.flag
            width: settings.width
            text: modelData.text
            caption: modelData.caption
            icon.source: modelData.flag !== "autoScroll" ? modelData.icon
                : checked ? C.Icons.download : C.Icons.downloadLock
            enabled: settings.appLogView !== null && (!modelData.needsCategory || settings._flag("categoryEnabled"))
            checked: settings._flag(modelData.flag)
            onToggled: {
                const value = checked
                checked = Qt.binding(() => settings._flag(modelData.flag))
                Creator[modelData.action](settings.appLogView.path, value)
            }
        }
    }
    C.LabelSubtitle1 {
        text: qsTr("Category")
        leftPadding: C.Style.largeSpacing
    }
    PF.StringPropertyField {
        objectName: "categoryFilter"
        width: settings.width
        labelText: qsTr("Category Filter")
        value: settings.appLogView ? settings.appLogView.categoryFilter : ""
        enabled: false
    }
}
