import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The library's own style settings: debug outlines, theme, density, the colour-reversal flags
// and the primary and accent colours, each applied to Style at once.
Dialog {
    id: control

    readonly property var _swatches: ["#f44336", "#E91E63", "#9C27B0", "#673AB7", "#3F51B5", "#2196F3",
        "#03A9F4", "#00BCD4", "#009688", "#4CAF50", "#8BC34A", "#CDDC39", "#FFEB3B", "#FFC107", "#FF9800",
        "#FF5722", "#303030", "#212121"]
    // Text and Style flag of each switch bound to one flag of Style.
    readonly property var _flags: [
        [QT_TR_NOOP("Reverse Color on Primary (Light)"), "foregroundReversedOnPrimaryLight"],
        [QT_TR_NOOP("Reverse Color on Primary (Dark)"), "foregroundReversedOnPrimaryDark"],
        [QT_TR_NOOP("Reverse Ripple on Primary (Light)"), "rippleReversedOnPrimaryLight"],
        [QT_TR_NOOP("Reverse Ripple on Primary (Dark)"), "rippleReversedOnPrimaryDark"],
        [QT_TR_NOOP("Reverse Color on Accent (Light)"), "foregroundReversedOnAccentLight"],
        [QT_TR_NOOP("Reverse Color on Accent (Dark)"), "foregroundReversedOnAccentDark"],
        [QT_TR_NOOP("Prefer Accent Color on Primary (Light)"), "preferAccentOnPrimaryLight"],
        [QT_TR_NOOP("Prefer Accent Color on Primary (Dark)"), "preferAccentOnPrimaryDark"]
    ]

    // A click on a swatch sets the Style colour named for the current theme.
    component Swatches: Flow {
        id: swatches

        property string lightColor
        property string darkColor

        spacing: 5

        Repeater {
            model: control._swatches
            Rectangle {
                width: 40
                height: 40
                radius: 3
                color: modelData
                TapHandler {
                    onTapped: Corvalite.Style[Corvalite.Style.isDark ? swatches.darkColor : swatches.lightColor] = modelData
                }
            }
        }
    }

    anchors.centerIn: parent
    leftPadding: 0
    rightPadding: 0
    modal: true
    focus: true
    title: qsTr("Settings")
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel
    drawSeparator: true

    contentItem: Flickable {
        implicitHeight: 400
        implicitWidth: 360
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: parent.width

            SwitchDelegate {
                width: parent.width
                text: qsTr("Debug Icon Label")
                checked: Corvalite.Style.debug.drawDebugIconLabel
                onToggled: Corvalite.Style.debug.drawDebugIconLabel = checked
            }
            SwitchDelegate {
                width: parent.width
                text: qsTr("Debug Buttons")
                checked: Corvalite.Style.debug.drawDebugButton
                onToggled: Corvalite.Style.debug.drawDebugButton = checked
            }
            SwitchDelegate {
                width: parent.width
                text: qsTr("Debug Delegates")
                checked: Corvalite.Style.debug.drawDebugDelegate
                onToggled: Corvalite.Style.debug.drawDebugDelegate = checked
            }
            SwitchDelegate {
                width: parent.width
                text: checked ? qsTr("Dark") : qsTr("Light")
                checked: Corvalite.Style.isDark
                onToggled: Corvalite.Style.theme = checked ? Corvalite.Style.Theme.Dark : Corvalite.Style.Theme.Light
            }
            SwitchDelegate {
                width: parent.width
                text: checked ? qsTr("Dense") : qsTr("Normal")
                onToggled: Corvalite.Style.dense = checked
            }
            Repeater {
                model: control._flags
                SwitchDelegate {
                    width: column.width
                    text: qsTr(modelData[0])
                    checked: Corvalite.Style[modelData[1]]
                    onToggled: Corvalite.Style[modelData[1]] = checked
                }
            }

            LabelSubtitle1 {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Primary Color")
            }
            Swatches { width: parent.width; lightColor: "primaryColorLight"; darkColor: "primaryColorDark" }

            LabelSubtitle1 {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Accent Color")
            }
            Swatches { width: parent.width; lightColor: "accentColorLight"; darkColor: "accentColorDark" }
        }
    }
}
