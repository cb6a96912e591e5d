import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// Resizable panes with a slim handle whose grip grows while held.
T.SplitView {
    id: control

    property color handleBackgroundColor: Corvalite.Style.isDark ? "#24262A" : Corvalite.Style.disabledDividersColor()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)

    handle: Rectangle {
        id: handle

        readonly property bool horizontal: control.orientation === Qt.Horizontal
        property color handleColor: T.SplitHandle.pressed ? Corvalite.Style.primaryTextColor()
            : Qt.lighter(Corvalite.Style.secondaryTextColor(), T.SplitHandle.hovered ? 1.2 : 1.1)
        readonly property real _thickness: T.SplitHandle.pressed ? 3 : 1
        readonly property real _length: T.SplitHandle.pressed ? 3 : 8

        implicitWidth: horizontal ? 6 : control.width
        implicitHeight: horizontal ? control.height : 6
        color: control.handleBackgroundColor

        Rectangle {
            anchors.centerIn: parent
            width: handle.horizontal ? handle._thickness : handle._length
            height: handle.horizontal ? handle._length : handle._thickness
            radius: handle._thickness
            color: handle.handleColor
            Behavior on width { enabled: !handle.horizontal; NumberAnimation { duration: 100 } }
            Behavior on height { enabled: handle.horizontal; NumberAnimation { duration: 100 } }
        }
    }
}
