import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// A status text tinted by its level, with a stripe of the level's colour along its start.
Pane {
    id: control

    property string text
    property int level: Tesmir.MessageLevel.Debug
    property color debugColor: C.Colors.blue
    property color logColor: C.Colors.green
    property color warnColor: C.Colors.orange
    property color errorColor: C.Colors.red
    readonly property color color: !enabled ? C.Style.colorTheme.disabledText
        : level === Tesmir.MessageLevel.Debug ? debugColor
        : level === Tesmir.MessageLevel.Info ? logColor
        : level === Tesmir.MessageLevel.Warning ? warnColor
        : level === Tesmir.MessageLevel.Error ? errorColor : "transparent"

    padding: C.Style.smallSpacing
    leftInset: C.Style.smallSpacing
    rightInset: C.Style.smallSpacing
    topInset: C.Style.smallSpacing
    bottomInset: C.Style.smallSpacing
    palette.base: C.Style.colorTheme.background8

    // Plain text: the status may quote a peer's words.
    contentItem: C.Label {
        text: control.text
        textFormat: Text.PlainText
        topPadding: C.Style.smallSpacing
        bottomPadding: C.Style.smallSpacing
        leftPadding: C.Style.largeSpacing
        rightPadding: C.Style.largeSpacing
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        implicitWidth: 256
        implicitHeight: 32
        radius: 4
        color: Qt.tint(control.palette.base, Qt.rgba(control.color.r, control.color.g, control.color.b, control.color.a * 0.07))

        Rectangle {
            width: 4
            height: parent.height
            radius: 4
            color: control.color
        }

        // Squares the stripe's inner edge.
        Rectangle {
            x: 2
            width: 2
            height: parent.height
            color: control.color
        }
    }
}
