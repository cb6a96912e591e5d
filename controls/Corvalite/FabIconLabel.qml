import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// An icon box and a clipped label laid out in QML, for the extended floating button; `icon` may be
// a button's own icon group.
Item {
    id: root

    property var icon: ({ width: 24, height: 24, source: "" })
    property alias text: label.text
    property color color
    property bool mirrored: false
    property real spacing: 0
    property int elide: Text.ElideNone
    property font font: Corvalite.Style.textTheme.button
    property int display: IconLabel.TextBesideIcon
    readonly property bool iconVisible: display !== IconLabel.TextOnly
    readonly property bool labelVisible: display !== IconLabel.IconOnly

    implicitWidth: (iconVisible ? icon.width : 0) + (labelVisible ? label.implicitWidth + spacing : 0)
    implicitHeight: Math.max(iconVisible ? icon.height : 0, labelVisible ? label.implicitHeight : 0)

    Item {
        id: iconBox
        width: root.icon.width
        height: root.icon.height
        x: root.mirrored ? root.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: root.iconVisible

        ColorIcon {
            anchors.centerIn: parent
            source: root.icon.source
            iconSize: root.icon.width
            color: root.color
        }
    }

    Label {
        id: label
        x: root.mirrored ? 0 : iconBox.width + root.spacing
        width: root.width - iconBox.width - root.spacing
        anchors.verticalCenter: parent.verticalCenter
        visible: root.labelVisible && width > 0
        clip: true
        color: root.color
        font: root.font
        elide: root.elide
    }

    DebugRectangle {
        anchors.fill: parent
        visible: Corvalite.Style.debug.drawDebugIconLabel
        border.color: "green"
    }
    DebugRectangle {
        anchors.fill: iconBox
        visible: Corvalite.Style.debug.drawDebugIconLabel
        border.color: "red"
    }
    DebugRectangle {
        anchors.fill: label
        visible: Corvalite.Style.debug.drawDebugIconLabel
        border.color: "red"
    }
}
