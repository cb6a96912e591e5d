import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A tinted icon and a label, placed beside or under each other by the native positioner.
Corvalite.IconLabelImpl {
    id: root

    enum Display { IconOnly, TextOnly, TextBesideIcon, TextUnderIcon }

    property string text
    property color color: enabled ? Corvalite.Style.primaryTextColor() : Corvalite.Style.disabledTextColor()
    property font font: Corvalite.Style.textTheme.body2
    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap
    property int maximumLineCount: 2147483647

    horizontalAlignment: Qt.AlignHCenter
    verticalAlignment: Qt.AlignVCenter
    display: IconLabel.TextBesideIcon
    spacing: 8
    icon.color: color

    iconItem: Icon {
        icon: root.icon.source
        color: root.icon.color
        cached: root.icon.cache
        implicitWidth: root.icon.source.toString() !== "" ? root.icon.width : 0
        implicitHeight: root.icon.source.toString() !== "" ? root.icon.height : 0
    }

    labelItem: Label {
        text: root.text
        font: root.font
        color: root.color
        elide: root.elide
        wrapMode: root.wrapMode
        maximumLineCount: root.maximumLineCount
    }
}
